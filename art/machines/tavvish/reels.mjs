// What is on the reels, by symbol code.
import {
  at,
  barrel,
  bonusSymbol,
  circle,
  leaf,
  plainSymbol,
  puppet,
  solid,
  stroke,
  svg,
  topSymbol,
  tube,
} from "../../kit/machine/index.mjs";
import { ALIK, DEVIL } from "./cast.mjs";
import { hopCone, sausage, stove, tankard } from "./wares.mjs";

function hops(g) {
  for (const degrees of [-78, 62]) leaf(g, 0, -34, 48, degrees, "#2e9a34");
  tube(g, svg("M0-34Q0-48 10-52"), "#4a8420", 4);
  hopCone(g, 0, -38, 88, 6);
}

function sausages(g) {
  sausage(g, svg("M-42-6Q-10 44 42 24"), 27);
  sausage(g, svg("M-30-38Q4 8 44-12"), 27);
  stroke(g, svg("M-24-32q10-6 8 6t10 4t10 5t11 2t12-1"), "#ffd428", 4.5);
}

function cellarKey(g) {
  at(g, 0, 0, { rotate: 42 }, () => {
    const steel = "#7cb4e0";
    solid(g, svg("M0 26H22V35H13V42H22V52H0Z"), steel, { depth: 2 });
    tube(g, svg("M0-18V54M-9-10H9"), steel, 10);
    for (const [x, y] of [
      [0, -48],
      [-14, -30],
      [14, -30],
    ])
      tube(g, circle(x, y, 11), steel, 7);
  });
}

const head = (character, mood, y, height) => (g) =>
  puppet(g, character, { mood }, 0, y, height, { layers: ["head", "hat"] });

export const SYMBOLS = {
  1: plainSymbol(hops),
  2: plainSymbol("cheese-wedge", { size: 100 }),
  3: plainSymbol(sausages),
  4: plainSymbol("lobster", { size: 98, rotate: -20 }),
  5: plainSymbol((g) => barrel(g, 0, 50, 100)),
  6: plainSymbol((g) => tankard(g, -8, 50, 100), { halo: "#ffb040" }),
  7: topSymbol(head(ALIK, "happy", 143, 168), { colour: "#2c9ad8" }),
  8: topSymbol(head(DEVIL, "sly", 134, 164), { shape: "burst", colour: "#ffb014" }),
  9: plainSymbol(cellarKey),
  77: bonusSymbol((g) => stove(g, 0, 40, 90, { pipe: 14 }), { colour: "#2cb444" }),
};
