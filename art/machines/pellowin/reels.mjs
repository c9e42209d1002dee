// What is on the reels, by symbol code.
import { at, bonusSymbol, hump, plainSymbol, topSymbol, wave, wildSymbol } from "../../kit/machine/index.mjs";
import { iceCube, strawberry } from "./fruit-folk.mjs";
import { sundae } from "./treats.mjs";

const bouncingBerry = (g, t) =>
  at(g, 0, 3 - hump(t) * 4, { scale: [0.7 - wave(t, 2) * 0.03, 0.7 + wave(t, 2) * 0.03], rotate: wave(t) * 13 }, () =>
    strawberry(g, { mood: t > 0.2 && t < 0.8 ? "happy" : "grin" }),
  );

export const SYMBOLS = {
  1: plainSymbol("cherries"),
  2: plainSymbol("lemon", { size: 94 }),
  3: plainSymbol("pear", { size: 100, rotate: 12, filter: "hue-rotate(26deg) saturate(1.15) brightness(0.94)" }),
  4: plainSymbol("grapes"),
  5: plainSymbol("watermelon", { size: 102 }),
  6: plainSymbol("doughnut", { size: 102 }),
  7: topSymbol((g) => at(g, 0, 53, { scale: 0.9 }, sundae), { shape: "burst", colour: "#f0287c" }),
  33: wildSymbol((g) => at(g, 0, -2, { scale: 0.86, rotate: -8 }, () => iceCube(g, { mood: "wink" })), {
    shape: "octagon",
    colour: "#6a48e8",
  }),
  77: bonusSymbol(bouncingBerry, { colour: "#12b89a" }),
};
