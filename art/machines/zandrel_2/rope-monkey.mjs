// The monkey at the cords, with its mushroom cap ("grib") in frames of its own.
import { MOVES, POSES } from "../../kit/machine/index.mjs";
import { actor, FEAST, KNOCKED_DOWN, LOOKING_UP } from "../zandrel/monkey.mjs";
import { SILVER_MONKEY } from "./cast.mjs";

const STAGE = { width: 240, height: 300, feet: [120, 258], tall: 168, density: 1.2 };

/** Its greeting, from frame 0. */
const WAVING = [{}, MOVES.wave(0.25), MOVES.wave(0.75)];

/** It leaps for the pull from the left, and hangs on it by one hand. */
const hanging = (jump) => ({
  shift: -36,
  jump,
  turn: 0.5,
  look: [1, -1],
  mood: "grin",
  rightHand: [56, -178],
  leftHand: [-58, -104],
  leftFoot: [-24, -8],
  rightFoot: [12, -14],
  wag: 1,
});
const PULLING = [
  { ...POSES.crouch, shift: -36, turn: 0.5, look: [1, -1] },
  hanging(26),
  { ...hanging(0), mood: "sly", leftFoot: [-22, 0], rightFoot: [18, 0], rightHand: [56, -168] },
  LOOKING_UP,
];
const PULL_ORDER = [1, 1, 1, 3, 2, 2, 2, 3, 3, 3, 3, 4];

const FEAST_ORDER = [1, 1, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7];

export default function (art) {
  const monkey = actor(art.bonus, SILVER_MONKEY, STAGE);
  const greeting = { first: 0, order: [0, 1, 2, 1, 2, 1, 2, 0], delay: 0.16 };
  monkey.clip("Zandrel_2_Bonus_monkey", WAVING, greeting);
  monkey.hat.clip("Zandrel_2_Bonus_monkey_grib", WAVING, greeting);
  monkey.clip("Zandrel_2_Bonus_monkey_verevka", PULLING, { order: PULL_ORDER });
  monkey.hat.clip("Zandrel_2_Bonus_monkey_verevka_grib", PULLING, { order: PULL_ORDER });
  monkey.clip("Zandrel_2_Bonus_monkey_banan", FEAST, { order: FEAST_ORDER });
  // The cap starts half a frame before the monkey, so it runs at twice the rate with one frame to spare.
  const capOrder = [1, ...FEAST_ORDER.flatMap((frame) => [frame, frame])];
  monkey.hat.clip("Zandrel_2_Bonus_monkey_banan_grib", FEAST, { order: capOrder, delay: 0.05 });
  monkey.clip("Zandrel_2_Bonus_monkey_nakovalnya", KNOCKED_DOWN, { order: [1, 1, 2, 2, 3, 3, 4, 4, 3], delay: 0.12 });
}
