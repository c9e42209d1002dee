// What is on the reels, by symbol code.
import { at, bonusSymbol, hump, plainSymbol, puppet, topSymbol, wildSymbol } from "../../kit/machine/index.mjs";
import { bun, catHead, GRANNY } from "./cast.mjs";
import { stove } from "./cottage.mjs";

export const SYMBOLS = {
  1: plainSymbol("blueberries", { size: 94 }),
  2: plainSymbol("mushroom", { size: 94 }),
  3: plainSymbol("pretzel", { size: 104 }),
  4: plainSymbol("honey-pot"),
  5: plainSymbol("teapot", { size: 108, filter: "hue-rotate(240deg) saturate(0.8) brightness(1.2)" }),
  6: plainSymbol((g) => at(g, 0, 9, { scale: 1.1 }, () => catHead(g, { mood: "grin" }))),
  7: topSymbol((g) => bun(g, 0, 0, 42, { tilt: -8 }), { shape: "burst" }),
  33: wildSymbol((g) => puppet(g, GRANNY, { mood: "wink" }, 0, 121, 154, { layers: ["head", "hat"] })),
  77: bonusSymbol((g, t) => stove(g, 0, 50, 0.39 + hump(t) * 0.03, { t, chimney: 62 })),
};
