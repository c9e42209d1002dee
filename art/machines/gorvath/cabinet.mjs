// The cabinet and the risk table.
import { box, cabinet, groundShadow, planks, riskTable, solid, svg, tube } from "../../kit/machine/index.mjs";
import { LOOK } from "./ship.mjs";

/** The mortar stands higher at the risk table than at the reels, so it gets a crate. */
function drawCrate(g) {
  const crate = [850, 587, 92, 60];
  groundShadow(g, 896, 646, 64);
  solid(g, box(...crate, 3), "#a86a34", { texture: () => planks(g, crate, { size: 15 }) });
  tube(g, svg("M856 593H936V641H856ZM856 641L936 593"), "#8a4e24", 8);
}

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, { ...LOOK, riskForeground: drawCrate });
}
