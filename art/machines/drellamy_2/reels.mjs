// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  box,
  circle,
  face,
  fill,
  glow,
  GOLD,
  plainSymbol,
  radial,
  solid,
  stroke,
  svg,
  THEME,
  times,
  topSymbol,
  tube,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { NIGHT_BEAR, portrait } from "../drellamy/bear.mjs";
import { littleBee } from "../drellamy/insects.mjs";
import { hiveHouse, mapleLeaf, owl, pumpkin, toadstool } from "./orchard.mjs";

/** A pale edge lifts the symbols off the dark reels. */
const MOONLIT = { outline: "#fff4dc" };

function drawAcorn(g) {
  const scales = () =>
    times(4, (row) =>
      times(7, (column) =>
        stroke(g, svg(`M${column * 12 - 42 + (row % 2) * 6} ${row * 9 - 36}q6 9 12 0`), "#4a2810", 1.4),
      ),
    );
  at(g, 0, 0, { rotate: 22 }, () => {
    tube(g, svg("M0-34Q0-46 8-50"), "#7a4a26", 7);
    solid(g, svg("M-30-10Q-36 34-5 44L0 51L5 44Q36 34 30-10Z"), "#8ccc34");
    stroke(g, svg("M-19 6Q-19 22-11 30"), "#ffffff90", 4);
    solid(g, svg("M-38-8Q-38-38 0-38Q38-38 38-8Q38 0 0 0Q-38 0-38-8Z"), "#a86c34", { texture: scales });
  });
}

function drawFireflyJar(g) {
  const glass = svg("M-22-34Q-38-26-38-6V34Q-38 50-22 50H22Q38 50 38 34V-6Q38-26 22-34Z");
  const swarm = () =>
    [
      [-15, -8],
      [16, 2],
      [-8, 22],
      [18, 33],
      [-22, 38],
    ].forEach(([x, y]) => {
      glow(g, x, y, 20, "#f4ff70");
      fill(g, circle(x, y, 4), "#ffffff");
    });
  solid(g, glass, radial(["#8ae85a", "#22a878", "#12607c"], { y: 0.6, reach: 0.6 }), { texture: swarm, depth: 4 });
  stroke(g, svg("M-29-10V24"), "#ffffffa0", 4);
  solid(g, box(-28, -48, 56, 17, 5), GOLD, { depth: 2 });
}

function drawMoon(g) {
  solid(g, circle(0, -2, 38), radial(["#fffef0", "#ffee9c", "#f5c84c"], { x: 0.4, y: 0.36, reach: 0.7 }), { depth: 4 });
  for (const side of [-1, 1]) glow(g, side * 23, 8, 12, "#ff6a7a", 0.8);
  at(g, 0, -4, { scale: 0.86 }, () => face(g, { mood: "wink" }, { iris: "#4a60e0", brow: "#a87818", mouthY: 14 }));
}

/** The bees fly once round their house as t runs from 0 to 1. */
function drawHive(g, t) {
  at(g, 0, 44, { scale: [0.58 + wave(t, 2) * 0.02, 0.58 - wave(t, 2) * 0.02] }, hiveHouse);
  for (const offset of [0.2, 0.7]) {
    const [along, depth] = [wave(t, 1, offset), wave(t, 1, offset + 0.25)];
    littleBee(g, along * 43, -14 + depth * 16 - along * 10, 18, { flip: depth < 0, beat: wave(t, 4, 0.25) });
  }
}

const bearSymbol = (pose, colour) =>
  topSymbol((g) => portrait(g, NIGHT_BEAR, pose, -1, 10, 82), { shape: "burst", colour });

export const SYMBOLS = {
  1: plainSymbol(drawAcorn, MOONLIT),
  2: plainSymbol((g) => mapleLeaf(g, 0, 2, 104, -14, "#f03c24"), MOONLIT),
  3: plainSymbol((g) => toadstool(g, 0, 46, 94, "#30c8f0"), MOONLIT),
  4: plainSymbol((g) => pumpkin(g, 0, 46, 106), MOONLIT),
  5: plainSymbol(drawFireflyJar, { ...MOONLIT, halo: "#c8ff6a" }),
  6: plainSymbol(owl, MOONLIT),
  7: bearSymbol({ mood: "grin" }, THEME.teal),
  33: wildSymbol(drawMoon, { colour: THEME.pink }),
  77: bonusSymbol(drawHive, { colour: THEME.orange }),
};

/** The top symbol as it flashes in a win. */
export const LAUGHING_BEAR = bearSymbol({ mood: "happy", sticky: true }, THEME.yellow);
