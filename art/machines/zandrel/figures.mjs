// Zandrel in front of the reels.
import { MOVES, POSES, stageOnCabinet, times } from "../../kit/machine/index.mjs";
import { ZANDREL } from "./cast.mjs";
import { actor, heldBanana } from "./monkey.mjs";

const STAGE = { width: 140, height: 134, feet: [70, 127], tall: 108, density: 1.5 };

const scratching = (up) => ({
  rightHand: [44, -178 - up * 12],
  leftHand: [-26, -70],
  tilt: -8,
  look: [0.6, -1],
  wag: up,
});
const drumming = (side) => ({
  leftHand: [-26 + side * 16, -92],
  rightHand: [26 + side * 16, -92],
  lean: side * 4,
  mood: "happy",
  wag: side,
});
const showingBanana = (lift) => ({
  rightHand: [58, -100 - lift * 30],
  rightProp: heldBanana,
  turn: 0.5,
  mood: lift ? "wink" : "grin",
});
const pointingUp = (jump) => ({ rightHand: [56, -180], leftHand: [-26, -70], look: [0.5, -1], mood: "grin", jump });

/** The frames 1 to 12; the last watches the reels spin. */
const POSES_AT_REST = [
  {},
  { blink: true },
  { turn: -0.8, tilt: -5, wag: 1 },
  { turn: 0.8, tilt: 5, wag: -1 },
  scratching(0),
  scratching(1),
  drumming(-1),
  drumming(1),
  showingBanana(0),
  showingBanana(1),
  { ...POSES.akimbo, mood: "content" },
  { ...POSES.hold, turn: 0.4, look: [0.5, -1], mood: "surprised" },
];
const FIDGETS = [
  [1, 3, 3, 3, 1, 2, 4, 4, 4, 1, 5, 6, 5, 6, 5, 1],
  [1, 11, 7, 8, 7, 8, 7, 8, 11, 11, 1, 1, 2, 1],
  [1, 2, 1, 9, 9, 10, 10, 10, 9, 9, 1],
];

export default function (art) {
  const monkey = actor(art.cabinet, ZANDREL, STAGE);
  POSES_AT_REST.forEach((pose, index) => monkey.frame(`Zandrel_anim_${index + 1}`, pose));
  FIDGETS.forEach((order, index) => art.cabinet.animation(`Zandrel_anim_${index + 1}`, "Zandrel_anim_", order, 0.16));
  monkey.clip(
    "Zandrel_anim_win",
    times(6, (step) => MOVES.dance(step / 6)),
    { order: times(19, (step) => (step % 6) + 1) },
  );
  monkey.clip("Zandrel_anim_symbol_bonus", [{ ...POSES.crouch, mood: "surprised" }, pointingUp(0), pointingUp(7)], {
    order: [1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 3, 2],
  });
  stageOnCabinet(art, "Zandrel_anim_1.png", 0.352, 0.218);
}
