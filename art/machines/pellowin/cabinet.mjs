// The cabinet and the risk table.
import { cabinet, CABINET_AREA, riskTable } from "../../kit/machine/index.mjs";
import { PARTS, seatedBody } from "./hostess.mjs";
import { LOOK } from "./parlour.mjs";

export default function (art) {
  cabinet(art, { ...LOOK, foreground: (g) => seatedBody(g, CABINET_AREA, PARTS.face.cabinet) });
  riskTable(art, { ...LOOK, riskForeground: (g, { table }) => seatedBody(g, table, PARTS.face.risk) });
}
