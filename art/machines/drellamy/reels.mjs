// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  capsule,
  circle,
  fill,
  leaf,
  oval,
  plainSymbol,
  radial,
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

function drawButterfly(g) {
  const edge = "#232a8c";
  const wing = (shape, colours, spots) => {
    const markings = () => {
      stroke(g, shape, edge, 8);
      for (const spot of spots) fill(g, circle(...spot), "#ffffff");
    };
    solid(g, shape, radial(colours, { x: 0, reach: 1 }), { texture: markings, depth: 0 });
  };
  for (const flip of [false, true])
    at(g, 0, 0, { flip }, () => {
      wing(svg("M2 4Q46-4 42 28Q38 50 18 44Q4 34 2 4Z"), ["#e8b8ff", "#9a58f0"], [[25, 27, 6]]);
      wing(
        svg("M2 0Q12-42 42-44Q58-42 51-20Q44 12 2 8Z"),
        ["#c8f8ff", "#38b8ff", "#1870e8"],
        [
          [38, -28, 6],
          [34, -12, 3.6],
        ],
      );
      stroke(g, svg("M2-26Q4-42 14-47"), edge, 3);
      fill(g, circle(14, -47, 3.4), edge);
    });
  solid(g, capsule(0, -12, 7, 0, 28, 4), "#4a3888");
  solid(g, circle(0, -22, 8.5), "#4a3888");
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
  1: plainSymbol("four-leaf-clover", { size: 104 }),
  2: plainSymbol(drawRaspberry),
  3: plainSymbol(drawButterfly, { rotate: 12 }),
  4: plainSymbol(drawLadybird),
  5: plainSymbol((g) => sunflowerHead(g, 0, 0, 53)),
  6: plainSymbol((g) => honeyJar(g, 0, 52, 104)),
  7: bearSymbol({ mood: "grin" }, THEME.blue),
  33: wildSymbol((g) => queenBee(g, 4, 3, 92)),
  77: bonusSymbol(drawHive, { colour: "#1fa040" }),
};

/** The top symbol as it flashes in a win. */
export const LAUGHING_BEAR = bearSymbol({ mood: "happy", sticky: true }, THEME.orange);
