// The disco's crowd: the strawberry who plays the records, and the fruit who dance to them.
import {
  at,
  box,
  circle,
  fill,
  leaf,
  oval,
  polyline,
  radial,
  SILVER,
  solid,
  star,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { berryBody, fruitFace, fruitPerson } from "../pellowin/fruit-folk.mjs";
import { NEON } from "./neon.mjs";

export function deejay(g, pose = {}) {
  tube(g, svg("M-56-14Q-62-58 0-58Q62-58 56-14"), "#30285a", 8);
  berryBody(g);
  fruitFace(g, pose);
  for (const side of [-1, 1]) {
    solid(g, box(side * 53 - 7, -34, 14, 42, 7), "#30285a", { depth: 3 });
    solid(g, box(side * 62 - 6, -28, 12, 30, 6), NEON.cyan, { depth: 3 });
  }
}

function starGlasses(g) {
  stroke(
    g,
    polyline([
      [-44, -11],
      [44, -11],
    ]),
    NEON.pink,
    4,
  );
  for (const side of [-1, 1])
    solid(g, star(side * 20, -8, 22, { inner: 0.62, rotate: side * 8 }), ["#1a1048", "#7a3cd8"], {
      outline: NEON.pink,
      outlineWidth: 3,
      depth: 0,
      gloss: 0.45,
    });
}

export function pineapple(g, pose) {
  const lattice = () =>
    times(9, (line) => {
      for (const slope of [-1, 1])
        stroke(
          g,
          polyline([
            [-60, line * 24 - 96 - slope * 50],
            [60, line * 24 - 96 + slope * 50],
          ]),
          "#b8641080",
          2.2,
        );
    });
  for (const [degrees, length] of [
    [-62, 44],
    [62, 44],
    [-36, 56],
    [36, 56],
    [-14, 66],
    [14, 66],
    [0, 48],
  ])
    leaf(g, degrees / 6, -46, length, degrees, length > 60 ? "#1f9a48" : "#3cc04a");
  solid(g, box(-50, -54, 100, 112, 46), radial(["#ffe45c", "#ffb81e", "#e8860c"], { x: 0.4, y: 0.4, reach: 0.65 }), {
    texture: lattice,
    outline: "#6a3406",
    depth: 9,
  });
  fruitFace(g, pose, "#ffb81e");
  starGlasses(g);
}

export function orange(g, pose) {
  leaf(g, 0, -48, 36, 52, "#3cc04a");
  solid(g, circle(0, 2, 53), radial(["#ffc060", "#ff8a14", "#e85c08"], { x: 0.38, y: 0.34, reach: 0.7 }), {
    outline: "#6a2806",
    depth: 9,
  });
  solid(g, svg("M-47-24Q0-40 47-24L40-36Q0-50-40-36Z"), NEON.cyan, { depth: 2 });
  at(g, 0, 6, () => fruitFace(g, pose, "#ff8a14"));
}

export function plum(g, pose) {
  tube(g, svg("M0-48Q2-62 10-66"), "#7a4a26", 6);
  leaf(g, 2, -54, 32, -64, "#3cc04a");
  solid(g, oval(0, 2, 51, 55), radial(["#d898ff", "#9a48e8", "#5c20b0"], { x: 0.38, y: 0.34, reach: 0.7 }), {
    outline: "#240858",
    depth: 9,
  });
  fill(g, oval(-32, -26, 6, 13, 34), "#ffffff80", { blur: 1.2 });
  fruitFace(g, pose, "#9a48e8");
}

export function record(g, x, y, radius, label = NEON.pink) {
  solid(g, circle(x, y, radius), "#1c1830", { outline: "#8a84c0", outlineWidth: 0.8, depth: 0 });
  times(4, (groove) => stroke(g, circle(x, y, radius * (0.5 + groove * 0.13)), "#ffffff30", radius * 0.02));
  fill(g, circle(x, y, radius * 0.36), label);
  fill(g, circle(x, y, radius * 0.07), SILVER);
}

export const DANCES = {
  point: {
    mood: "grin",
    tilt: 9,
    hands: [
      [-60, -20],
      [68, -62],
    ],
    feet: [
      [-34, 0],
      [26, 0],
    ],
  },
  kick: {
    mood: "happy",
    tilt: -11,
    hands: [
      [-72, -40],
      [76, -18],
    ],
    feet: [
      [-10, 0],
      [48, -22],
    ],
  },
  cheer: {
    mood: "happy",
    tilt: 5,
    hands: [
      [-70, -44],
      [70, -48],
    ],
    feet: [
      [-44, -16],
      [14, 0],
    ],
  },
  spin: {
    mood: "wink",
    tilt: -6,
    hands: [
      [-84, -34],
      [62, -52],
    ],
    feet: [
      [-26, 0],
      [30, 0],
    ],
    props: [(g) => record(g, -2, -24, 25)],
  },
};

export const dancer = (g, body, dance, x, y, scale, shoes = NEON.pink) =>
  fruitPerson(g, body, dance, x, y, { scale, shoes });
