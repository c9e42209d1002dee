// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  emoji,
  hump,
  plainSymbol,
  puff,
  puppet,
  topSymbol,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { COOK } from "./cast.mjs";
import { bottle, cap, roastChicken } from "./tableware.mjs";

function wine(g) {
  at(g, -16, 54, { scale: [1.25, 1] }, () => bottle(g, 0, 0, 108, "#2c9a48"));
  emoji(g, "wine-glass", 22, 55, 74, { anchor: [0.5, 1], filter: "saturate(1.4)" });
}

function rattlingCap(g, t) {
  at(g, 0, 0, { scale: 0.72 }, () => cap(g, hump(t) * 0.55));
  for (const side of [-1, 1]) puff(g, side * (22 + t * 18), -t * 34, 8 + t * 8, { opacity: hump(t) });
}

export const SYMBOLS = {
  1: plainSymbol("lemon", { size: 92 }),
  2: plainSymbol("croissant", { size: 98 }),
  3: plainSymbol("fish", { size: 104 }),
  4: plainSymbol("shortcake", { size: 96 }),
  5: plainSymbol(wine),
  6: plainSymbol("lobster", { size: 108 }),
  7: topSymbol((g) => at(g, -2, 30, { scale: 0.64 }, roastChicken), { colour: "#2478e0" }),
  33: wildSymbol((g) => puppet(g, COOK, { mood: "wink" }, 0, 107, 124, { layers: ["head", "hat"] }), {
    colour: "#c42848",
  }),
  77: bonusSymbol(rattlingCap, { colour: "#9a3ce8" }),
};
