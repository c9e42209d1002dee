// Zandrel at the ropes, with his helmet ("kaska") in frames of its own. He also waits at the risk table.
import { MOVES, stageOnRiskTable } from "../../kit/machine/index.mjs";
import { ZANDREL } from "./cast.mjs";
import { actor, FEAST, KNOCKED_DOWN, LOOKING_UP } from "./monkey.mjs";

const WAITING = { width: 170, height: 240, feet: [85, 230], tall: 176 };
const ACTING = { ...WAITING, width: 250, feet: [125, 230] };

/** The head keeps still, as the helmet does. */
const IDLING = [
  { wag: 0 },
  { wag: 1, look: [1, -0.6], rightHand: [48, -78] },
  { wag: 0, look: [1, -1], rightHand: [64, -124], mood: "grin" },
  { wag: -1, look: [1, -1], rightHand: [68, -146], mood: "grin" },
  { wag: -1, blink: true },
];

/** The rope hangs 92 units to his right; he steps up to it and holds it at this level. */
const hauling = (level, pose) => ({
  shift: 34,
  turn: 0.8,
  look: [1, -1],
  leftHand: [-34, -84],
  rightHand: [66, level],
  leftFoot: [-24, 0],
  rightFoot: [22, 0],
  ...pose,
});
const PULLING = [
  { ...MOVES.walk(0.25), shift: 14 },
  hauling(-162, { mood: "grin" }),
  hauling(-150, { y: 16, lean: -6, mood: "sly", rightHand: [76, -136], leftHand: [-56, -112] }),
];
const RUNNING = [MOVES.run(0.25), MOVES.run(0.75), LOOKING_UP];

export default function (art) {
  const waiting = actor(art.bonus, ZANDREL, WAITING);
  waiting.clip("Zandrel_Bonus_anim", IDLING, { order: [1, 1, 2, 3, 4, 3, 4, 3, 2, 1, 1, 5, 1, 1], delay: 0.16 });
  waiting.hat.frame("Zandrel_Bonus_kaska_1_2", IDLING[0]);
  stageOnRiskTable(art, "Zandrel_Bonus_anim_1.png", 0.221, 0.45);

  const acting = actor(art.bonus, ZANDREL, ACTING);
  const withHelmet = (name, poses, order, delay) => {
    acting.clip(name, poses, { order, delay });
    acting.hat.clip(`${name}_kaska`, poses, { order, delay });
  };
  withHelmet("Zandrel_Bonus_ver", PULLING, [1, 2, 2, 3, 3, 3, 3, 3, 2], 0.1);
  withHelmet("Zandrel_Bonus_beg", RUNNING, [1, 2, 1, 2, 3], 0.1);
  withHelmet("Zandrel_Bonus_eat", FEAST, [1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7, 7], 0.1);
  acting.clip("Zandrel_Bonus_pain", KNOCKED_DOWN, { order: [1, 1, 2, 2, 3, 3, 4, 4, 3], delay: 0.12 });
}
