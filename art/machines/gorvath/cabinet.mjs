// The cabinet and the risk table.
import {
  box,
  cabinet,
  centreOf,
  groundShadow,
  planks,
  riskTable,
  solid,
  svg,
  text,
  THEME,
  tube,
} from "../../kit/machine/index.mjs";
import { cargo, LOOK, paintedBand } from "./ship.mjs";

/** The captain and the chests would cut across plaques, so the game's texts get the whole bulwark instead. */
function drawForedeck(g, { bets }) {
  paintedBand(g);
  for (const [x, y] of bets.map(centreOf)) text(g, "PER LINE", x, y + 21, { size: 13, fill: THEME.cream });
  cargo(g);
}

/** The mortar stands higher at the risk table than at the reels, so it gets a crate. */
function drawCargoAndCrate(g) {
  const crate = [850, 587, 92, 60];
  cargo(g);
  groundShadow(g, 896, 646, 64);
  solid(g, box(...crate, 3), "#a86a34", { texture: () => planks(g, crate, { size: 15 }) });
  tube(g, svg("M856 593H936V641H856ZM856 641L936 593"), "#8a4e24", 8);
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawForedeck });
  riskTable(art, { ...LOOK, riskForeground: drawCargoAndCrate });
}
