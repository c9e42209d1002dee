// The cabinet and the risk table.
import { at, cabinet, riskTable } from "../../kit/machine/index.mjs";
import { LOOK, picnic } from "./lagoon.mjs";

export default function (art) {
  cabinet(art, { ...LOOK, foreground: picnic });
  riskTable(art, { ...LOOK, riskForeground: (g) => at(g, 230, -6, picnic) });
}
