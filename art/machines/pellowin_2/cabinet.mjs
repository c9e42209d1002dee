// The cabinet and the risk table.
import { cabinet, riskTable } from "../../kit/machine/index.mjs";
import { crowd, LOOK } from "./rooftop.mjs";

export default function (art) {
  cabinet(art, { ...LOOK, foreground: crowd });
  riskTable(art, { ...LOOK, riskForeground: crowd });
}
