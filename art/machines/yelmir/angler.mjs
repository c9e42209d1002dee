// The fisherman at a hole. Each picture is drawn about the middle of the hole and then mirrored, because a 4:3 window
// has no room for him on the left of the first one.
import {
  at,
  box,
  circle,
  clipped,
  lerp,
  MOVES,
  oval,
  polar,
  polyline,
  POSES,
  puppet,
  solid,
  stroke,
  union,
} from "../../kit/machine/index.mjs";
import { BEAR, FISHERMAN, rod } from "./cast.mjs";
import { splash } from "./fishing-ground.mjs";
import { shadowOnSnow } from "./tundra.mjs";

const FRAME = { width: 440, height: 380, density: 1 };
const CENTRE = [FRAME.width / 2, FRAME.height / 2];
/** Where the hole lies from the frame's middle: the game places a lost cast a little to the right of a won one. */
const HOLE_IF_WON = [-1, 154];
const HOLE_IF_LOST = [-35, 150];
const FEET = [-82, -50];
/** At this height the puppet's units are the screen's. */
const HEIGHT = 200;
const ROD_LENGTH = 104;
const IN_THE_WATER = [0, 4];

const holding = (rightHand, rightGrip, pose) => ({ turn: 0.7, leftHand: [-30, -72], rightHand, rightGrip, ...pose });
const WAITING = holding([44, -88], 28, { look: [0.6, 1] });

/** `hook` is where the line ends. */
const CAST = [
  { pose: holding([68, -136], -6, { mood: "sly" }), hook: [-90, -290] },
  { pose: holding([56, -124], 14, { mood: "sly" }), hook: [30, -230] },
  { pose: holding([48, -94], 34, { look: [1, 1] }), hook: [14, -80] },
  { pose: WAITING, hook: IN_THE_WATER, splashing: 0.35 },
  { pose: holding([48, -78], 44, { look: [0.6, 1], mood: "surprised" }), hook: IN_THE_WATER },
];
const CAST_ORDER = [1, 1, 1, 2, 3, 3, 4, 4, 5, 4];

const triumph = (jump) => ({
  pose: holding([56, -150], 20, { leftHand: [-62, -150 - jump], mood: "happy", jump }),
  hook: [18, -140],
});
const LANDING = [{ pose: holding([54, -126], 20, { mood: "grin" }), hook: [10, -70] }, triumph(0), triumph(14)];

const roaring = (sway) => ({
  leftHand: [-66, -150 + sway],
  rightHand: [66, -150 - sway],
  mood: "angry",
  turn: -0.4,
  tilt: sway,
});
/** `bear` says how far it has climbed out. */
const MAULING = [
  { pose: holding([48, -100], 30, { mood: "surprised" }), hook: IN_THE_WATER, bear: 0.35, splashing: 0.5 },
  { pose: { ...POSES.scared, turn: 0.6, jump: 16 }, bear: 0.75, splashing: 1 },
  { pose: { ...POSES.fall, jump: 44 }, bear: 1 },
  { pose: { ...POSES.fall, spin: -16, jump: 6 }, bear: 1, sway: 8 },
  { pose: MOVES.dizzy(0), bear: 1, sway: -8 },
  { pose: MOVES.dizzy(0.33), bear: 1 },
  { pose: MOVES.dizzy(0.66), bear: 1, sway: 8 },
];

function drawAngler(g, pose, hook) {
  shadowOnSnow(g, ...FEET, 52);
  if (hook) {
    const grip = [FEET[0] + pose.rightHand[0], FEET[1] + pose.rightHand[1] - (pose.jump ?? 0)];
    stroke(g, polyline([polar(...grip, ROD_LENGTH, pose.rightGrip), hook]), "#24345c", 1.5);
    solid(g, circle(...hook, 6), ["#ff3a2c", "#ff3a2c", "#ffffff", "#ffffff"], { depth: 1 });
  }
  puppet(g, FISHERMAN, { ...pose, rightProp: hook && ((g) => rod(g, ROD_LENGTH)) }, ...FEET, HEIGHT);
}

function drawMoment(g, { pose, hook, bear, sway = 0, splashing }) {
  drawAngler(g, pose, hook);
  if (bear) {
    const aboveWater = union(box(-200, -400, 400, 400), oval(0, 0, 57, 20));
    const layers = ["body", "head", "leftArm", "rightArm"];
    clipped(g, aboveWater, () => puppet(g, BEAR, roaring(sway), 10, lerp(226, 70, bear), 204, { layers }));
  }
  if (splashing) splash(g, 0, 0, splashing);
}

function drawReady(g) {
  const pose = holding([50, -96], 14, { turn: 0, mood: "grin", look: [0, 0.8] });
  at(g, CENTRE[0] - FEET[0], CENTRE[1] + 66 - FEET[1], () => drawAngler(g, pose, [-6, -190]));
}

export default function (art) {
  const declare = (name, hole, moments, order) => {
    const draw = (g, _, number) =>
      at(g, CENTRE[0] + hole[0], CENTRE[1] + hole[1], { flip: true }, () => drawMoment(g, moments[number - 1]));
    art.bonus.frames(`${name}_`, moments.length, FRAME.width, FRAME.height, draw, FRAME);
    art.bonus.animation(name, `${name}_`, order, 0.1);
  };
  const cheering = [7, 7, 8, 8];
  const reeling = [10, 10, 11, 11, 12, 12];
  art.bonus.frame("Yelmir_bonus_anim_1.png", FRAME.width, FRAME.height, drawReady, { density: 1.5 });
  declare(
    "Yelmir_bonus_win",
    HOLE_IF_WON,
    [...CAST, ...LANDING],
    [...CAST_ORDER, 6, 6, ...cheering, ...cheering, ...cheering],
  );
  declare(
    "Yelmir_bonus_lose",
    HOLE_IF_LOST,
    [...CAST, ...MAULING],
    [...CAST_ORDER, 6, 7, 8, 8, 9, ...reeling, ...reeling, ...reeling],
  );
}
