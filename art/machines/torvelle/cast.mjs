// The tinkerer, his cat, his brass robot, and the policeman.
import {
  animalHead,
  at,
  box,
  circle,
  curve,
  darken,
  fill,
  GOLD,
  goldStar,
  humanHead,
  lamp,
  lighten,
  oval,
  polyline,
  solid,
  stroke,
  svg,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { BRASS, cog } from "./tools.mjs";

const APRON = "#9a5426";

function drawGoggles(g, { turn }) {
  stroke(g, svg("M-39-22Q0-36 39-22"), "#4a2a18", 8);
  for (const side of [-1, 1]) {
    solid(g, circle(turn * 6 + side * 14, -33, 13), GOLD, { depth: 2 });
    solid(g, circle(turn * 6 + side * 14, -33, 8.5), "#4fd8f0", { depth: 3, gloss: 0.6 });
  }
}

function drawApron(g) {
  stroke(g, svg("M-14-104L-17-121M14-104L17-121"), darken(APRON, 0.3), 5);
  solid(g, svg("M-17-107H17Q20-86 31-80L29-38Q0-31-29-38L-31-80Q-20-86-17-107Z"), APRON, { depth: 4 });
  tube(g, svg("M-6-70L-9-84"), "#e02f2b", 4);
  tube(g, svg("M5-70L8-87"), "#ffd23c", 3);
  solid(g, box(-15, -73, 30, 20, [2, 2, 8, 8]), lighten(APRON, 0.12), { depth: 2 });
}

export const TINKERER = {
  head: humanHead({ hair: "#f0eef4", hairStyle: "spiky", moustache: true, iris: "#2c9a58", nose: 1.3 }),
  hat: drawGoggles,
  outfit: drawApron,
  shirt: "#ffd23c",
  shortSleeves: true,
  trousers: "#3a4a8c",
  headSize: 1.05,
};

function drawPeakedCap(g) {
  solid(g, svg("M-36-24L-48-44Q0-68 48-44L36-24Z"), "#2c4cb8", { depth: 4 });
  stroke(g, svg("M-35-27Q0-35 35-27"), "#ffffff", 6);
  solid(g, svg("M-38-22Q0-33 38-22Q0-9-38-22Z"), "#22202c", { depth: 2 });
  goldStar(g, 0, -45, 9);
}

export const POLICEMAN = {
  head: humanHead({ skin: "#f2b088", hair: "#3a2418", moustache: true, nose: 1.4 }),
  hat: drawPeakedCap,
  shirt: "#2c4cb8",
  trousers: "#2c4cb8",
  buttons: BRASS,
  collar: "#dfe8ff",
  belt: "#ffffff",
  gloves: "#ffffff",
  girth: 1.2,
};

export function robotHead(g) {
  tube(g, svg("M0-32V-48"), "#9aa4b4", 4);
  lamp(g, 0, -50, 6.5, 1, "#ff4a3a");
  for (const side of [-1, 1]) solid(g, box(side * 41 - 7, -13, 14, 28, 5), "#9aa4b4", { depth: 2 });
  solid(g, box(-39, -35, 78, 70, 20), GOLD, { depth: 6 });
  solid(g, box(-31, -22, 62, 30, 15), "#182440", { depth: 0 });
  for (const side of [-1, 1]) lamp(g, side * 15, -7, 8.5, 1, "#3ce0ff");
  solid(g, svg("M-18 15H18Q16 28 0 28Q-16 28-18 15Z"), "#fff6e0", { depth: 0 });
  stroke(g, svg("M-8 15V26M0 15V28M8 15V26"), "#6a4010", 1.5);
}

export const ROBOT = {
  head: robotHead,
  outfit: (g) => cog(g, 0, -88, 17, { colour: "#e02f2b" }),
  shirt: "#f5b01e",
  trousers: "#9aa4b4",
  skin: "#9aa4b4",
  shoes: "#f5b01e",
  gloves: "#f5b01e",
  shortSleeves: true,
  girth: 1.25,
};

const CAT_FUR = "#5c6078";
const catHead = animalHead("cat", { fur: CAT_FUR, pale: "#ffffff", iris: "#f5c20e" });

/** The cat sits on the origin, 150 high, and rolls a cog to and fro in a seamless loop over t. */
export function playingCat(g, t) {
  const roll = 62 + wave(t) * 10;
  tube(
    g,
    curve([
      [-24, -10],
      [-48, -16],
      [-52 + wave(t) * 4, -42],
      [-46 + wave(t) * 12, -66],
    ]),
    CAT_FUR,
    12,
  );
  solid(g, svg("M0-84C24-84 26-56 34-36Q46-2 22-1H-22Q-46-2-34-36C-26-56-24-84 0-84Z"), CAT_FUR);
  fill(g, oval(3, -46, 15, 25), "#ffffff", { blur: 1 });
  cog(g, roll, -19, 19, { rotate: wave(t) * 30 });
  for (const leg of [
    [
      [-12, -46],
      [-8, -8],
    ],
    [
      [16, -54],
      [roll - 8, -42],
    ],
  ]) {
    tube(g, polyline(leg), CAT_FUR, 13);
    solid(g, oval(...leg[1], 10, 7), "#ffffff", { depth: 2, outline: darken(CAT_FUR, 0.6) });
  }
  at(g, 3, -98, { rotate: 7 + wave(t) * 4 }, () => catHead(g, { turn: 0.5, look: [0.7 + wave(t) * 0.3, 0.8] }));
}
