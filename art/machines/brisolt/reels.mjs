// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  box,
  circle,
  darken,
  fill,
  GOLD,
  hump,
  lighten,
  oval,
  plainSymbol,
  polar,
  polyline,
  solid,
  stroke,
  subtract,
  THEME,
  times,
  topSymbol,
  tube,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { dolphin, lifeRing, SAILOR, sailorCap } from "./cast.mjs";
import { palm, sandbank, SEA } from "./lagoon.mjs";

function shipsWheel(g) {
  times(8, (spoke) => {
    tube(g, polyline([[0, 0], polar(0, 0, 40, spoke * 45)]), "#b8702c", 5);
    solid(g, oval(...polar(0, 0, 45, spoke * 45), 5, 8, spoke * 45), "#d8903c", { depth: 2 });
  });
  solid(g, subtract(circle(0, 0, 37), circle(0, 0, 26)), "#a85a22", { depth: 3 });
  stroke(g, circle(0, 0, 31.5), GOLD, 2.4);
  solid(g, circle(0, 0, 11), GOLD, { depth: 3 });
}

function winkingSailor(g, t) {
  at(g, 0, 8, { scale: 0.84, rotate: wave(t) * 9 }, () => {
    SAILOR.head(g, { mood: t > 0.3 && t < 0.8 ? "wink" : "grin" });
    at(g, 0, -hump(t) * 5, sailorCap);
  });
}

function islet(g, t) {
  fill(g, box(-62, 16, 124, 50), [lighten(SEA, 0.2), darken(SEA, 0.3)]);
  sandbank(g, 0, 24, 40, 16);
  palm(g, -16, 20, 34, { lean: -0.3, sway: -wave(t) * 9 });
  palm(g, 4, 22, 45 + hump(t) * 2, { lean: 0.24, sway: wave(t) * 12 });
}

export const SYMBOLS = {
  1: plainSymbol("spiral-shell", { size: 92, filter: "sepia(0.6) hue-rotate(290deg) saturate(3)" }),
  2: plainSymbol("crab", { size: 100, filter: "hue-rotate(40deg) brightness(1.1)" }),
  3: plainSymbol("tropical-fish", { size: 102 }),
  4: plainSymbol("anchor"),
  5: plainSymbol(lifeRing),
  6: plainSymbol(shipsWheel),
  7: topSymbol((g) => at(g, 2, 2, { scale: 0.62, rotate: -22 }, () => dolphin(g)), {
    shape: "burst",
    colour: THEME.pink,
  }),
  33: wildSymbol(winkingSailor, { shape: "round", colour: THEME.blue }),
  77: bonusSymbol(islet, { shape: "arch", colour: THEME.orange, inside: true }),
};
