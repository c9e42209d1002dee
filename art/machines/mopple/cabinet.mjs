// The cabinet and the risk table.
import { cabinet, riskTable, title } from "../../kit/machine/index.mjs";
import { bun } from "./cast.mjs";
import { LOOK } from "./cottage.mjs";

function drawLogo(g) {
  title(g, "M", 606, 594, { size: 66, rim: "#fff6d8" });
  title(g, "PPLE", 756, 594, { size: 66, rim: "#fff6d8" });
  bun(g, 662, 594, 31, { tilt: 10 });
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawLogo });
  riskTable(art, LOOK);
}
