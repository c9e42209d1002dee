// The mountaineer on the rock. All of these draw about the point where the rope meets the ground under him.
import { act, at, groundShadow, MOVES, phase, POSES, puppet, wave } from "../../kit/machine/index.mjs";
import { CLIMBER, pennant } from "./cast.mjs";

const HEIGHT = 160;
/** How far he hangs to the left of the rope, in the puppet's units. */
const REACH = 50;

const climbing = (t) => ({
  turn: 0.8,
  look: [0.4, -1],
  y: wave(t, 2) * 3,
  leftHand: [REACH, -108 - wave(t) * 16],
  rightHand: [REACH, -160 + wave(t) * 18],
  leftFoot: [REACH - 26, -14 + wave(t) * 13],
  rightFoot: [REACH - 8, -20 - wave(t) * 13],
});

const sliding = (t) => ({
  turn: 0.5,
  look: [0, 1],
  mood: "scared",
  tilt: -12 + wave(t) * 5,
  leftHand: [-62, -150 + wave(t) * 20],
  rightHand: [REACH, -176],
  leftFoot: [-34, -16 + wave(t) * 14],
  rightFoot: [30, -16 - wave(t) * 14],
});

/** `grip` is 1 while he hangs beside the rope and 0 when he stands before it. */
const draw = (g, pose, grip = 0) => puppet(g, CLIMBER, pose, (-grip * REACH * HEIGHT) / 200, 0, HEIGHT);

const READY = { ...POSES.akimbo, look: [0, -1] };

export function drawReady(g) {
  groundShadow(g, 0, 0, 44, 0.3);
  draw(g, READY);
}

export const drawClimbing = (g, t) => draw(g, climbing(t), 1);
export const drawSliding = (g, t) => draw(g, sliding(t), 1);
export const drawDazed = (g) => draw(g, MOVES.dizzy(0.1));

export function drawArriving(g, t) {
  const pose = act(t, climbing(0), POSES.crouch, { ...POSES.cheer, jump: 14 }, POSES.cheer, READY);
  draw(g, pose, 1 - phase(t, 0, 0.25));
}

export function drawTriumph(g, t) {
  const leftProp = () => at(g, 0, 44, { flip: true, scale: 0.85 }, () => pennant(g, t));
  const hop = Math.abs(wave(t));
  draw(g, { ...POSES.cheer, leftHand: [-58, -118], rightHand: [62, -150 - hop * 14], jump: hop * 12, leftProp });
}
