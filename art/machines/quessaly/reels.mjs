// What is on the reels, by symbol code.
import { at, bonusSymbol, plainSymbol, THEME, topSymbol, wildSymbol } from "../../kit/machine/index.mjs";
import { dragonfly, FROG, gatorHead, jug, lily, lilyPad } from "./cast.mjs";

const OUTLINE = { outline: "#14301c" };

function drawLilyOnPad(g) {
  lilyPad(g, 0, 28, 48);
  lily(g, 0, 26, 108);
}

function drawJugOnPad(g) {
  lilyPad(g, 0, 26, 42, { flatness: 0.32 });
  jug(g, -2, 30, 70);
}

export const SYMBOLS = {
  1: plainSymbol("snail", OUTLINE),
  2: plainSymbol("lady-beetle", { ...OUTLINE, size: 92 }),
  3: plainSymbol((g) => at(g, 0, 0, { rotate: 24 }, () => dragonfly(g)), OUTLINE),
  4: plainSymbol(drawLilyOnPad, OUTLINE),
  5: plainSymbol("duck", { ...OUTLINE, size: 102 }),
  6: plainSymbol("banjo", { ...OUTLINE, size: 108 }),
  7: topSymbol((g) => at(g, -24, 16, { scale: 0.6, rotate: -4 }, () => gatorHead(g, 0.6)), {
    shape: "burst",
    colour: THEME.orange,
  }),
  33: wildSymbol((g) => at(g, 0, 4, { scale: 0.88 }, () => FROG.head(g, { mood: "grin" }))),
  77: bonusSymbol(drawJugOnPad, { shape: "arch", colour: THEME.blue }),
};
