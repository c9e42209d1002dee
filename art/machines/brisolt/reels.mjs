// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  box,
  capsule,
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
  svg,
  THEME,
  times,
  topSymbol,
  tube,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { dolphin, lifeRing, SAILOR, sailorCap } from "./cast.mjs";
import { CRAB_RED, palm, sandbank, SEA } from "./lagoon.mjs";

function scallop(g) {
  const pink = "#ff8ab8";
  solid(g, svg("M-24 44L-18 22H18L24 44Z"), darken(pink, 0.15), { depth: 3 });
  for (const degrees of [-48, 48, -32, 32, -16, 16, 0]) {
    const tip = polar(0, 36, 68 - Math.abs(degrees) * 0.3, degrees);
    solid(g, capsule(0, 36, 3, ...tip, 11), ["#ffe0ec", pink, "#e0508c"], {
      depth: 3,
      outline: "#a02c60",
      outlineWidth: 0.7,
    });
  }
}

function reefFish(g) {
  const fins = "#8a4ce0";
  const stripes = () => [-6, 16].forEach((x) => stroke(g, svg(`M${x} -36q10 36 0 72`), fins, 9));
  solid(g, svg("M28 0L52-24Q45 0 52 24Z"), fins, { depth: 3 });
  solid(g, svg("M-20-24Q0-52 26-40Q20-28 24-14ZM-10 26Q6 46 22 38Q18 26 22 16Z"), fins, { depth: 3 });
  solid(g, svg("M-50 2Q-34-32-4-31Q24-28 36 0Q24 30-4 31Q-34 32-50 2Z"), "#ffd020", { texture: stripes });
  solid(g, svg("M-12 6Q2 0 8 8Q0 20-12 6Z"), "#ff9a1c", { depth: 2 });
  solid(g, circle(-27, -7, 8.5), "#ffffff", { depth: 0 });
  fill(g, circle(-28.5, -7, 4.8), "#12203a");
  fill(g, circle(-30, -9, 1.7), "#ffffff");
  stroke(g, svg("M-46 8Q-38 15-31 10"), "#7a3a06", 2);
}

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
  at(g, 0, 7, { scale: 0.74, rotate: wave(t) * 9 }, () => {
    SAILOR.head(g, { mood: t > 0.3 && t < 0.8 ? "wink" : "grin" });
    at(g, 0, -hump(t) * 3, sailorCap);
  });
}

function islet(g, t) {
  fill(g, box(-62, 16, 124, 50), [lighten(SEA, 0.2), darken(SEA, 0.3)]);
  sandbank(g, 0, 24, 40, 16);
  palm(g, -16, 20, 34, { lean: -0.3, sway: -wave(t) * 9 });
  palm(g, 4, 22, 45 + hump(t) * 2, { lean: 0.24, sway: wave(t) * 12 });
}

export const SYMBOLS = {
  1: plainSymbol(scallop),
  2: plainSymbol("crab", { size: 100, filter: CRAB_RED }),
  3: plainSymbol(reefFish),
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
