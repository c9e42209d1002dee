// Poses of the puppet, in its own units: it is 200 high and stands on the origin, with y downwards.
// "left" and "right" are as seen on the screen. Leave out whatever is as in REST.
import { keyframes, wave } from "../motion.mjs";

export const REST = {
  /** The body's offset, its lean about the hips in degrees, and how far it is squashed (negative stretches). */
  x: 0,
  y: 0,
  lean: 0,
  squash: 0,
  /** Turns the whole figure about its middle and lifts it off the ground, feet included. */
  spin: 0,
  jump: 0,
  /** The head's tilt in degrees; see heads.mjs for turn, mood, look, blink and back. */
  tilt: 0,
  turn: 0,
  mood: "smile",
  /** Hands move with the body; feet stay with the ground. Elbows and knees follow. */
  leftHand: [-40, -64],
  rightHand: [40, -64],
  leftFoot: [-16, 0],
  rightFoot: [16, 0],
  /** The angles of leftProp(g) and rightProp(g), which a pose or a character may have, drawn about the grip. */
  leftGrip: 0,
  rightGrip: 0,
  wag: 0,
};

export const POSES = {
  stand: {},
  akimbo: { leftHand: [-29, -70], rightHand: [29, -70] },
  wave: { rightHand: [60, -150], tilt: -5, mood: "grin" },
  point: { rightHand: [78, -116], leftHand: [-29, -70], turn: 0.7, lean: 4 },
  reach: { leftHand: [46, -118], rightHand: [76, -138], lean: 8, turn: 0.8, leftFoot: [-24, 0], rightFoot: [22, 0] },
  reachUp: { leftHand: [-46, -176], rightHand: [46, -176], squash: -0.04, look: [0, -1] },
  hold: { leftHand: [-20, -80], rightHand: [20, -80] },
  crouch: { y: 16, squash: 0.05, leftHand: [-44, -70], rightHand: [44, -70], leftFoot: [-22, 0], rightFoot: [22, 0] },
  cheer: { leftHand: [-62, -160], rightHand: [62, -160], mood: "happy", squash: -0.03 },
  shrug: { leftHand: [-62, -108], rightHand: [62, -108], tilt: 9, mood: "sad" },
  scared: { leftHand: [-34, -132], rightHand: [34, -132], lean: -7, y: 4, mood: "scared" },
  sad: { leftHand: [-32, -56], rightHand: [32, -56], y: 4, tilt: 10, look: [0, 1], mood: "sad" },
  sit: { y: 42, leftFoot: [-50, 0], rightFoot: [50, 0], leftHand: [-46, -62], rightHand: [46, -62] },
  eat: { rightHand: [14, -132], leftHand: [-14, -76], tilt: -4, mood: "chewing" },
  fall: {
    spin: -28,
    leftHand: [-66, -150],
    rightHand: [58, -164],
    leftFoot: [-36, -14],
    rightFoot: [40, -22],
    mood: "scared",
  },
};

/** The pose at t of evenly spaced key poses. */
export const act = (t, ...poses) =>
  keyframes(
    t,
    poses.map((pose) => ({ ...REST, ...pose })),
  );

/** Seamless loops: each gives the pose at t. Walking and running go to the right; flip the puppet for the left. */
export const MOVES = {
  breathe: (t) => ({ squash: wave(t) * 0.015, tilt: wave(t, 1, 0.2) * 2, wag: wave(t) }),
  walk: (t, stride = 20) => ({
    turn: 0.8,
    lean: stride * 0.2,
    y: 3 + wave(t, 2, 0.75) * 2,
    leftFoot: [-6 + wave(t) * stride, -Math.max(0, wave(t, 1, 0.25)) * stride * 0.6],
    rightFoot: [6 - wave(t) * stride, -Math.max(0, wave(t, 1, 0.75)) * stride * 0.6],
    leftHand: [-34 - wave(t) * stride * 0.7, -48 - stride],
    rightHand: [36 + wave(t) * stride * 0.7, -48 - stride],
    wag: wave(t),
  }),
  run: (t) => ({ ...MOVES.walk(t, 36), jump: 5 + wave(t, 2, 0.75) * 5 }),
  climb: (t) => ({
    x: wave(t) * 3,
    leftHand: [-40, -158 - wave(t) * 22],
    rightHand: [40, -158 + wave(t) * 22],
    leftFoot: [-16, -14 + wave(t) * 14],
    rightFoot: [16, -14 - wave(t) * 14],
    look: [0, -1],
  }),
  wave: (t) => ({ ...POSES.wave, rightHand: [62 + wave(t) * 11, -150 + wave(t) * 6] }),
  cheer: (t) => ({ ...act(t, POSES.crouch, { ...POSES.cheer, jump: 22 }, POSES.crouch), mood: "happy" }),
  dance: (t) => ({
    x: wave(t) * 7,
    lean: wave(t) * 7,
    tilt: wave(t) * 8,
    leftHand: [-58, -120 - wave(t) * 34],
    rightHand: [58, -120 + wave(t) * 34],
    leftFoot: [-20, -Math.max(0, wave(t)) * 14],
    rightFoot: [20, -Math.max(0, -wave(t)) * 14],
    mood: "happy",
  }),
  eat: (t) => ({
    ...act(t, { ...POSES.eat, rightHand: [34, -96] }, POSES.eat, { ...POSES.eat, rightHand: [34, -96] }),
    mood: t < 0.5 ? "grin" : "chewing",
  }),
  dizzy: (t) => ({ ...POSES.sit, lean: wave(t) * 7, tilt: wave(t, 1, 0.15) * 11, mood: "dizzy", stars: t }),
  tremble: (t) => ({ ...POSES.scared, x: wave(t, 2, 0.125) * 2.5, tilt: wave(t) * 3 }),
};
