// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  circle,
  fill,
  leaf,
  oval,
  plainSymbol,
  solid,
  stroke,
  svg,
  THEME,
  times,
  topSymbol,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { DAY_BEAR, portrait } from "./bear.mjs";
import { skep, sunflowerHead } from "./garden.mjs";
import { hexagon, honeyJar } from "./honey.mjs";
import { littleBee, queenBee } from "./insects.mjs";

function drawRaspberry(g) {
  at(g, 0, 4, { rotate: 14 }, () => {
    for (const degrees of [-62, 62, -20, 24]) leaf(g, 0, -24, 34, degrees);
    [
      [1, 36],
      [3, 24],
      [4, 9],
      [4, -7],
      [3, -20],
    ].forEach(([count, y]) =>
      times(count, (index) => {
        const along = index - (count - 1) / 2;
        const [x, level] = [along * 17.5, y - along ** 2 * 1.6];
        solid(g, circle(x, level, 11.5), "#ee2a6c", { depth: 4 });
        fill(g, oval(x - 3.5, level - 4.5, 3, 2, -30), "#ffffffc0");
      }),
    );
  });
}

function drawLadybird(g) {
  const spots = () => {
    stroke(g, svg("M0-26V48"), "#2a1420", 2.4);
    for (const side of [-1, 1])
      [
        [15, -4, 7],
        [30, 14, 6.5],
        [13, 27, 7.5],
      ].forEach(([x, y, radius]) => fill(g, circle(side * x, y, radius), "#2a1420"));
  };
  at(g, 0, 3, { rotate: -22 }, () => {
    for (const flip of [false, true])
      at(g, 0, 0, { flip }, () => {
        stroke(g, svg("M30-8L44-17M36 10L49 10M30 28L41 38M8-40Q10-50 19-51"), "#2a1420", 4);
        fill(g, circle(19, -51, 3.6), "#2a1420");
      });
    solid(g, oval(0, -26, 23, 19), "#3c2a38");
    for (const side of [-1, 1]) {
      fill(g, oval(side * 9, -33, 6, 6.6), "#ffffff");
      fill(g, circle(side * 8, -33, 3.2), "#140a10");
    }
    solid(g, oval(0, 11, 39, 36), "#f0281e", { texture: spots });
    fill(g, oval(-20, -10, 9, 4, -40), "#ffffff90");
  });
}

function drawHive(g) {
  at(g, 0, 42, { scale: 0.58 }, skep);
  littleBee(g, 39, -26, 20, { flip: true, rotate: 14 });
  littleBee(g, -41, -8, 18, { rotate: -20 });
}

const bearSymbol = (pose, colour) =>
  topSymbol((g) => portrait(g, DAY_BEAR, pose, 0, 7, 82), { shape: hexagon(0, 0, 62), colour });

export const SYMBOLS = {
  1: plainSymbol("four-leaf-clover", { size: 92 }),
  2: plainSymbol(drawRaspberry),
  3: plainSymbol("butterfly", { size: 98, rotate: 10, filter: "hue-rotate(215deg) saturate(1.3) brightness(1.35)" }),
  4: plainSymbol(drawLadybird),
  5: plainSymbol((g) => sunflowerHead(g, 0, 0, 53)),
  6: plainSymbol((g) => honeyJar(g, 0, 52, 104)),
  7: bearSymbol({ mood: "grin" }, THEME.blue),
  33: wildSymbol((g) => queenBee(g, 4, 3, 92)),
  77: bonusSymbol(drawHive, { colour: "#1fa040" }),
};

/** The top symbol as it flashes in a win. */
export const LAUGHING_BEAR = bearSymbol({ mood: "happy", sticky: true }, THEME.orange);
