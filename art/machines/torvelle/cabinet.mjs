// The cabinet, the risk table, and the key counter of the message panel.
import { at, cabinet, glow, GOLD_TEXT, riskTable, solid, svg, text } from "../../kit/machine/index.mjs";
import { superKey } from "./tools.mjs";
import { LOOK } from "./workshop.mjs";

function declareKeyCounter(sheet) {
  const chevron = svg("M1 2H8L15 13L8 24H1L8 13Z");
  sheet.frame("Torvelle_bonus_strelka_white_black.png", 16, 26, (g) =>
    solid(g, chevron, "#22484e", { outline: "#7aa8ac", outlineWidth: 0.6, depth: 0 }),
  );
  sheet.frame("Torvelle_bonus_strelka_yellow.png", 16, 26, (g) =>
    solid(g, chevron, GOLD_TEXT, { outlineWidth: 0.6, depth: 0 }),
  );
  // The game centres this on the row of arrows, so its words stand above and below them.
  sheet.frame("Torvelle_bonus_SUPER_KEYS.png", 120, 64, (g, width) => {
    text(g, "SUPER", width / 2 + 4, 11, { size: 17, fill: GOLD_TEXT });
    text(g, "KEY", width / 2 + 4, 54, { size: 17, fill: GOLD_TEXT });
  });
  sheet.frame("Torvelle_bonus_kluch.png", 64, 64, (g) => {
    glow(g, 32, 32, 32, "#ffe066", 0.7);
    at(g, 32, 32, { rotate: 45, scale: 0.6 }, superKey);
  });
}

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, LOOK);
  declareKeyCounter(art.cabinet);
}
