// The characters: Quibbet, a mole who mines, and the mouse that lives in his bag.
import {
  animalHead,
  at,
  box,
  circle,
  groundShadow,
  mix,
  oval,
  puppet,
  rivet,
  solid,
  stroke,
  svg,
} from "../../kit/machine/index.mjs";
import { ACID, acidBlob, crown, helmet } from "./gear.mjs";

const FUR = "#8a6a9c";
const DENIM = "#2a72d8";

function drawTeeth(g, { turn = 0, back }) {
  if (back) return;
  for (const left of [-5.5, 0])
    solid(g, box(turn * 9 + left, 22, 5.5, 8, [0, 0, 2, 2]), "#ffffff", { depth: 0, outlineWidth: 0.6 });
}

const moleHead = (fur, pale) =>
  animalHead("mouse", {
    fur,
    pale,
    ear: circle(40, -4, 7),
    earCentre: [41, -4],
    skull: svg("M0-36C24-36 36-22 39-2C48 26 24 39 0 39C-24 39-48 26-39-2C-36-22-24-36 0-36Z"),
    mask: oval(0, 21, 25, 17),
    nose: [11, 12],
    noseColour: "#ff6f8e",
    eyes: [14, -6],
    iris: "#2f9ae0",
    over: drawTeeth,
  });

function drawBib(g, { turn }) {
  at(g, turn * 5, 0, () => {
    for (const side of [-1, 1]) stroke(g, svg(`M${side * 13}-98L${side * 18}-124`), DENIM, 7);
    solid(g, box(-18, -100, 36, 42, 4), DENIM, { depth: 0, outline: false });
    stroke(g, box(-8, -90, 16, 12, 3), "#a8d0ff", 1.2);
    for (const side of [-1, 1]) rivet(g, side * 13, -96, 3, "#ffd23c");
  });
}

export const MINER = {
  head: moleHead(FUR, "#f6dccc"),
  hat: (g, pose) => at(g, 0, -3, () => helmet(g, pose)),
  pattern: drawBib,
  skin: FUR,
  gloves: "#ffb4b4",
  shirt: "#f0502c",
  trousers: DENIM,
  shoes: "#6a3a1c",
  girth: 1.2,
  limbs: 1.1,
};

export const BAREHEADED_MINER = { ...MINER, hat: undefined };
export const CROWNED_MINER = { ...MINER, hat: (g) => at(g, 0, -48, { scale: 1.18, rotate: -6 }, crown) };

export const DRENCHED_MINER = {
  ...MINER,
  head: moleHead(mix(FUR, ACID, 0.5), "#dcf0a8"),
  hat(g, pose) {
    MINER.hat(g, pose);
    acidBlob(
      g,
      svg(
        "M-44-30Q-42-72 0-72Q42-72 44-30V0Q38 10 33 0V-22Q26-34 20-24Q13-16 10-30Q0-44-10-30Q-16-14-22-28Q-30-34-33-20V12Q-39 22-45 12Z",
      ),
    );
  },
  outfit: (g) =>
    acidBlob(
      g,
      svg("M-30-116Q0-106 30-116V-88Q24-80 20-88V-98Q12-104 8-96V-76Q2-68-4-76V-98Q-14-106-20-96Q-26-88-30-96Z"),
    ),
};

export const MOUSE = {
  head: animalHead("mouse", { fur: "#d8d2dc" }),
  fur: "#d8d2dc",
  belly: "#fff0f0",
  gloves: "#ffb4c0",
  tail: "thin",
  headSize: 1.3,
};

/** A figure that stands on (x, y) with its shadow. */
export function standing(g, character, pose, x, y, height, options) {
  groundShadow(g, x, y - 1, height * 0.3, 0.45);
  puppet(g, character, pose, x, y, height, options);
}
