// The devil who haunts the brewery, and Alik, the brewer who samples too much of his own work.
import {
  at,
  barrel,
  box,
  fill,
  GOLD,
  humanHead,
  leaf,
  lerp,
  oval,
  puppet,
  solid,
  stroke,
  svg,
  tube,
} from "../../kit/machine/index.mjs";
import { mirrored, tankard } from "./wares.mjs";

const HIDE = "#e8402c";

function drawHornsAndBeard(g, { turn = 0 }) {
  mirrored(g, () => solid(g, svg("M14-36Q30-42 28-66Q50-44 31-24Z"), "#fff0c8", { depth: 3 }));
  solid(g, svg(`M${turn * 8 - 8} 35h16l-5 18Z`), "#2a1428", { depth: 0 });
}

const drawPointedEars = (g) => mirrored(g, () => solid(g, svg("M32-6L60-20Q56 8 36 14Z"), HIDE, { depth: 3 }));

/** Drawn about its grip, the prongs upwards. */
function pitchfork(g) {
  tube(g, svg("M0 62V-84M-16-84Q-18-56 0-56Q18-56 16-84"), "#f0b428", 4.5);
  for (const along of [-16, 0, 16]) solid(g, svg(`M${along - 5.5}-80l5.5-15l5.5 15Z`), GOLD, { depth: 0 });
}

export const DEVIL = {
  head: humanHead({
    skin: HIDE,
    hair: "#2a1428",
    hairStyle: "parted",
    iris: "#ffd020",
    behind: drawPointedEars,
    over: drawHornsAndBeard,
  }),
  fur: HIDE,
  belly: "#ffa060",
  trousers: "#48245c",
  shoes: "#20121c",
  belt: "#20121c",
  girth: 0.92,
  limbs: 0.88,
  headSize: 1.12,
  leftProp: pitchfork,
};

/** The devil in flight, with wings and tail, his feet near (x, y). */
export function flyingDevil(g, x, y, height, pose = {}) {
  const wing = svg("M14-108Q40-160 108-164Q96-140 104-116Q84-122 78-96Q58-108 46-82Q30-94 14-84Z");
  const ribs = () => stroke(g, svg("M56-148L104-116M56-148L78-96M56-148L46-82"), "#2c1040", 2.4);
  at(g, x, y, { scale: height / 200 }, () => {
    mirrored(g, () => solid(g, wing, "#9038c0", { texture: ribs }));
    tube(g, svg("M10-56C50-20 84-34 74-66"), HIDE, 6);
    solid(g, svg("M70-86L87-62L62-60Z"), HIDE, { depth: 2 });
  });
  const flying = { leftHand: [-60, -96], leftGrip: -12, leftFoot: [-6, -14], rightFoot: [30, -8] };
  puppet(
    g,
    DEVIL,
    { ...flying, rightHand: [52, -100], mood: "sly", turn: -0.6, look: [-0.7, 0.8], ...pose },
    x,
    y,
    height,
  );
}

function drawCap(g, { turn = 0 }) {
  solid(g, oval(turn * 11, 7, 9, 7.5), "#f0584c", { depth: 3, gloss: 0.4 });
  at(g, 4, -32, { rotate: 10 }, () => {
    leaf(g, 18, -8, 38, 48, "#f04838");
    solid(g, svg("M-28 0L-19-26Q0-19 19-26L28 0Z"), "#3c8a3a", {
      texture: () => fill(g, box(-30, -11, 60, 7), "#f0c040"),
    });
    solid(g, oval(0, 0, 42, 7), "#2e7430", { depth: 3 });
  });
}

function drawBraces(g) {
  mirrored(g, () => stroke(g, svg("M15-124L17-64"), "#6a3c1c", 7));
  stroke(g, svg("M-16-98H16"), "#6a3c1c", 6);
}

export const ALIK = {
  head: humanHead({ hair: "#e8c070", hairStyle: "fringe", moustache: true, nose: 1.3, iris: "#3f8fd8" }),
  hat: drawCap,
  pattern: drawBraces,
  shirt: "#f6eee0",
  trousers: "#4a7a34",
  shortSleeves: true,
  girth: 1.3,
  limbs: 1.12,
  headSize: 1.08,
};

/** He sits on a keg at (x, y); as `swig` runs from 0 to 1 he lifts his tankard and drinks. */
export function seatedAlik(g, x, y, height, { swig = 0, sway = 0, mood = "content" } = {}) {
  const pose = {
    y: 14,
    lean: sway * 5 - swig * 7,
    tilt: sway * 7 - swig * 12,
    turn: 0.4,
    mood,
    leftFoot: [-42, 0],
    rightFoot: [46, -Math.max(0, sway) * 6],
    leftHand: [-30, -68],
    rightHand: [lerp(68, 52, swig), lerp(-92, -148, swig)],
    rightGrip: -swig * 68,
    rightProp: () => tankard(g, -19, 20, 46),
  };
  barrel(g, x, y, height * 0.3, { colour: "#8a5028" });
  puppet(g, ALIK, pose, x, y, height);
}
