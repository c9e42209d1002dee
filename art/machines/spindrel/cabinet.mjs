// The cabinet and the risk table.
import { cabinet, riskTable } from "../../kit/machine/index.mjs";
import { LOOK } from "./camp.mjs";

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, LOOK);
}
