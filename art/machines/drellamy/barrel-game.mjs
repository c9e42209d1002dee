// The super game: the bear lifts the lid ("krishka") of one of two barrels ("bochka") and dips for honey ("med").
// His body, his head ("boshka") and his arms ("ruki") are separate sprites; the game mirrors him for the left barrel.
import {
  across,
  act,
  at,
  box,
  clipped,
  darken,
  fill,
  GOLD_TEXT,
  groundShadow,
  lighten,
  oval,
  rays,
  rivet,
  solid,
  sparkles,
  stroke,
  svg,
  text,
  THEME,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { drawBear } from "./bear.mjs";
import { dipper, hexagon, runny } from "./honey.mjs";
import { angryWasps, childSprite, parentSprite, plaqueStyle } from "./parts.mjs";

/** Everything in a barrel is drawn about the middle of its mouth. This width sets the two evenly about the bear. */
const MOUTH = [100, 218];
const BARREL = parentSprite([284, 250], MOUTH, 1.5);
const LID = childSprite({ place: [102, 230], size: [200, 400], origin: MOUTH });
const BACK_WALL = childSprite({ place: MOUTH, size: [220, 520], origin: MOUTH });
const HONEY_HEAP = childSprite({ place: [100, 220], size: [220, 420], origin: MOUTH });
const PRIZE = [-5, -169];

const BEAR_HEIGHT = 300;
const FEET = [130, 24];
const BODY = parentSprite([260, 400], FEET);
const HEAD = childSprite({ place: [130, 270], size: [220, 260], origin: FEET });
const HANDS = childSprite({ place: [115, 180], size: [320, 340], origin: FEET });
const ARMS = childSprite({ place: [186.8, 240], size: [460, 380], origin: FEET, density: 1 });
const EATING_ARMS = childSprite({ place: [158, 220], size: [400, 440], origin: FEET, density: 1 });

const HEAD_LAYERS = ["head", "hat"];
const ARM_LAYERS = ["leftArm", "rightArm"];

const READY = { leftHand: [-46, -70], rightHand: [62, -84], rightGrip: 8, mood: "smile", load: 0, look: [0, 0] };
const KEEN = { ...READY, rightHand: [72, -118], rightGrip: 26, turn: 0.7, look: [1, -0.5], mood: "grin" };
const DIPPING = { ...KEEN, rightHand: [84, -138], rightGrip: 54 };
const LOADED = { ...READY, rightHand: [76, -96], rightGrip: 4, turn: 0.4, look: [1, -0.3], load: 1, mood: "grin" };
const TASTING = {
  ...LOADED,
  leftHand: [-16, -74],
  rightHand: [72, -86],
  rightGrip: -54,
  turn: 0.2,
  tilt: -6,
  mood: "chewing",
  sticky: true,
};
const STARTLED = { ...KEEN, leftHand: [-70, -132], rightHand: [70, -112], rightGrip: 20, tilt: -10, mood: "scared" };
const STUNG = {
  ...READY,
  leftHand: [-32, -128],
  rightHand: [58, -70],
  rightGrip: 120,
  tilt: 8,
  mood: "dizzy",
  stung: 1,
};

/** The first frames of both outcomes, during which the head's own sprite still lies over that of the arms. */
const TURNING = [{ ...READY, turn: 0.35, look: [1, 0] }, KEEN];

export function bearWithDipper(g, bear, pose, layers) {
  const rightProp = (hand) => dipper(hand, 72, pose.load);
  drawBear(g, bear, { ...pose, rightProp }, 0, 0, BEAR_HEIGHT, layers);
}

export function drawStaves(g, { barrel: { colour, hoops } }) {
  const texture = () => {
    for (const bulge of [-60, -30, 0, 30, 60])
      stroke(g, svg(`M${bulge * 0.9} 0Q${bulge * 1.4} 104 ${bulge * 0.9} 214`), darken(colour, 0.5), 1.8);
    for (const level of [30, 156]) {
      stroke(g, svg(`M-100 ${level}Q0 ${level + 38} 100 ${level}`), hoops, 15, { shadow: { blur: 3, y: 2 } });
      for (const along of [-60, -20, 20, 60]) rivet(g, along, level + 19 - along ** 2 / 526, 2.8);
    }
  };
  const staves = across([darken(colour, 0.25), lighten(colour, 0.22), colour, darken(colour, 0.4)]);
  groundShadow(g, 0, 196, 100, 0.6);
  solid(g, svg("M-76 0A76 17 0 0 0 76 0Q112 98 76 190A76 17 0 0 1-76 190Q-112 98-76 0Z"), staves, { texture });
  tube(g, svg("M-75 0A75 17 0 0 0 75 0"), lighten(colour, 0.2), 7);
  solid(g, hexagon(0, 112, 36), "#fff0c8", { depth: 3, shadow: true, outline: darken(colour, 0.6) });
  runny(g, svg("M0 88C9 102 16 109 16 118A16 16 0 0 1-16 118C-16 109-9 102 0 88Z"));
}

export function drawBackWall(g, { barrel: { colour } }) {
  fill(g, oval(0, 0, 76, 18), [darken(colour, 0.45), darken(colour, 0.8)]);
  tube(g, oval(0, 0, 75, 17), lighten(colour, 0.1), 7);
}

function drawLid(g, { barrel: { colour } }) {
  solid(g, svg("M-83-6V3A83 20 0 0 0 83 3V-6Z"), darken(colour, 0.1), { depth: 2, shadow: true });
  const boards = () =>
    [-48, -16, 16, 48].forEach((x) => stroke(g, svg(`M${x * 0.86}-26L${x * 1.1} 14`), darken(colour, 0.35), 1.4));
  solid(g, oval(0, -6, 83, 20), lighten(colour, 0.22), { texture: boards, depth: 3, outline: darken(colour, 0.6) });
  tube(g, svg("M-22-6Q-22-30 0-30Q22-30 22-6"), "#e8b040", 7);
}

export function drawHoneyHeap(g) {
  rays(g, 0, 0, 88, { count: 14, strength: 0.9 });
  runny(g, svg("M-72 2Q-66-20-40-22Q-28-42 0-38Q30-42 42-22Q68-20 72 2Q0 40-72 2Z"), { depth: 8 });
  stroke(g, svg("M-54-10Q-46-15-34-14M-20-28Q-8-33 6-30"), "#ffffffc0", 3.5);
  sparkles(g, [-76, -70, 152, 40], { count: 5, size: 16, seed: 3 });
}

function superTag(g, setting) {
  const { metal, fill: well } = plaqueStyle(setting);
  at(g, ...PRIZE, () => {
    solid(g, hexagon(0, 0, 80), metal, { depth: 3, shadow: true });
    fill(g, hexagon(0, 0, 73), well);
    text(g, "0", 0, 0, { size: 48, fill: THEME.cream, outline: false });
    text(g, "SUPER", 0, -39, { size: 21, fill: THEME.cream });
    text(g, "× BET", 0, 39, { size: 21, fill: THEME.cream });
  });
}

/** The tag itself reads 0, for the wasp. The lid and the honey each cover that up, and the game may mirror the honey. */
function coverZero(g, setting) {
  at(g, 0, PRIZE[1], () =>
    clipped(g, box(-30, -25, 60, 50), () => fill(g, hexagon(0, 0, 73), plaqueStyle(setting).fill)),
  );
}

function declareBarrel(art, setting) {
  BARREL.frame(art, "Drellamy_bonus_bochka.png", (g) => drawStaves(g, setting));
  LID.frame(art, "Drellamy_bonus_bochka_krishka.png", (g) => {
    drawLid(g, setting);
    coverZero(g, setting);
    text(g, "?", ...PRIZE, { size: 52, fill: GOLD_TEXT });
  });
  BACK_WALL.frame(art, "Drellamy_bonus_bochka_stenka.png", (g) => {
    drawBackWall(g, setting);
    superTag(g, setting);
  });
  HONEY_HEAP.frame(art, "Drellamy_bonus_bochka_med.png", (g) => {
    drawHoneyHeap(g);
    coverZero(g, setting);
  });
}

function declareBear(art, { bear }) {
  const upperBody = (g, pose) => {
    bearWithDipper(g, bear, pose, [...HEAD_LAYERS, ...ARM_LAYERS]);
    if (pose.wasps !== undefined) angryWasps(g, 0, -340, 92, pose.wasps, 28);
  };
  BODY.frame(art, "Drellamy_bonus_medved_3.png", (g) => {
    groundShadow(g, 0, -3, 104);
    bearWithDipper(g, bear, READY, ["legs", "body"]);
  });
  HANDS.frame(art, "Drellamy_bonus_ruki.png", (g) => bearWithDipper(g, bear, READY, ARM_LAYERS));
  HEAD.poses(art, "Drellamy_bonus_medved_boshka", [READY, KEEN], { delay: 0.09 }, (g, pose) =>
    bearWithDipper(g, bear, pose, HEAD_LAYERS),
  );

  const scoop = [DIPPING, { ...DIPPING, load: 1, mood: "happy" }, { ...act(0.5, DIPPING, LOADED), load: 1 }];
  ARMS.poses(
    art,
    "Drellamy_bonus_ruki",
    [...TURNING, ...scoop],
    { order: [1, 2, 3, 3, 4, 4, 5], delay: 0.1 },
    upperBody,
  );
  const mouthful = [
    LOADED,
    act(0.45, LOADED, TASTING),
    TASTING,
    { ...TASTING, tilt: -2, mood: "content", leftHand: [-26, -68] },
  ];
  EATING_ARMS.poses(
    art,
    "Drellamy_bonus_ruki_med",
    mouthful,
    { order: [1, 2, 3, 4, 3, 4, 3, 2], delay: 0.125 },
    upperBody,
  );

  const swatting = times(3, (step) => ({
    ...STARTLED,
    leftHand: [-72, -110 - step * 24],
    tilt: step * 5 - 8,
    turn: 0.2,
    stung: 1,
    wasps: step / 3,
  }));
  const fright = [...TURNING, STARTLED, ...swatting, { ...STUNG, stars: 0.3 }];
  ARMS.poses(
    art,
    "Drellamy_bonus_ruki_osa",
    fright,
    { order: [1, 2, 3, 3, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6, 7], delay: 0.1 },
    upperBody,
  );
}

export function barrelGame(art, setting) {
  declareBarrel(art, setting);
  declareBear(art, setting);
}
