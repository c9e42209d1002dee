// The cabinet, and the risk table that covers its reels.
import { cabinet, riskTable } from "../../kit/machine/index.mjs";
import { LOOK } from "./cellar.mjs";

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, { ...LOOK, frame: { ...LOOK.frame, decorate: undefined } });
}
