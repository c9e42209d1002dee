// What is on the reels, by symbol code.
import { at, bonusSymbol, hump, plainSymbol, puppet, topSymbol, wave, wildSymbol } from "../../kit/machine/index.mjs";
import { robotHead, TINKERER } from "./cast.mjs";
import { cog, COPPER, oilCan, padlock, spanner, toolBox } from "./tools.mjs";

function drawCogs(g) {
  cog(g, 28, -27, 26, { colour: "#9aa8bc", teeth: 8, rotate: 10 });
  cog(g, -13, 12, 40, { colour: COPPER });
}

function drawPeepingBox(g, t) {
  const contents = () => at(g, 0, -hump(t) * 26, { scale: 0.9, rotate: wave(t) * 10 }, spanner);
  at(g, 0, 2, { scale: 0.66 }, () => toolBox(g, { open: hump(t) * 0.8, contents }));
}

export const SYMBOLS = {
  1: plainSymbol(drawCogs),
  2: plainSymbol((g) => at(g, 0, 0, { rotate: 45, scale: 1.2 }, spanner)),
  3: plainSymbol((g) => at(g, 4, 0, oilCan)),
  4: plainSymbol("magnet", { size: 90, rotate: -20 }),
  5: plainSymbol("light-bulb", { size: 104, halo: "#ffd23c" }),
  6: topSymbol((g) => at(g, 0, 7, { scale: 0.88 }, robotHead), { shape: "burst", colour: "#1450b8" }),
  33: wildSymbol((g) => puppet(g, TINKERER, { mood: "grin" }, 0, 117, 146, { layers: ["head", "hat"] })),
  76: bonusSymbol((g, t) => at(g, 0, 0, { scale: 0.88, rotate: wave(t) * 8 }, () => padlock(g, hump(t))), {
    shape: "octagon",
    colour: "#12a050",
  }),
  77: bonusSymbol(drawPeepingBox),
};
