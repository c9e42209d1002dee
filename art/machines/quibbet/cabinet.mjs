// The cabinet and the risk table.
import { cabinet, gem, riskTable, sparkle, title } from "../../kit/machine/index.mjs";
import { RUBY } from "./gear.mjs";
import { LOOK, RISK_LOOK } from "./mine.mjs";

function drawLogo(g) {
  title(g, "QUIBBET", 672, 590, { size: 62, rim: "#bff4ff" });
  gem(g, 560, 566, 11, RUBY, { rotate: -20 });
  sparkle(g, 778, 568, 14);
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawLogo });
  riskTable(art, RISK_LOOK);
}
