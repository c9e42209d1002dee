// The monkey, its mushroom ("grib") and the butterfly ("babochka"), at the reels and at the risk table.
import {
  across,
  at,
  circle,
  fill,
  glow,
  groundShadow,
  hump,
  POSES,
  solid,
  stageOnCabinet,
  stageOnRiskTable,
  stroke,
  svg,
  wave,
} from "../../kit/machine/index.mjs";
import { hibiscus } from "../zandrel/lagoon.mjs";
import { actor } from "../zandrel/monkey.mjs";
import { clump } from "../zandrel/plants.mjs";
import { mushroom, SILVER_MONKEY } from "./cast.mjs";
import { NIGHT_GREEN } from "./temple.mjs";

/** It sits, so as to stay below the message plaque. */
const STAGE = { width: 190, height: 162, feet: [58, 154], tall: 116, density: 1.5 };
const SEATED = { ...POSES.sit, leftFoot: [-42, 0], rightFoot: [42, 0], turn: 0.3 };

const clapping = (apart, lean) => ({
  ...SEATED,
  turn: 0,
  lean,
  mood: "happy",
  wag: lean / 6,
  leftHand: [-10 - apart * 58, -98 - apart * 50],
  rightHand: [10 + apart * 58, -98 - apart * 50],
});
const heldMushroom = (g) => mushroom(g, 0, 18, 70);

/** It picks the mushroom in the third frame, when the game hides the one on the ground. */
const PUTTING_ON_CAP = [
  { ...POSES.crouch, shift: 22, turn: 0.8, mood: "grin" },
  { ...POSES.crouch, shift: 56, turn: 0.8, lean: 24, rightHand: [66, -66], mood: "grin" },
  { ...POSES.crouch, shift: 48, turn: 0.8, rightHand: [64, -92], rightProp: heldMushroom, mood: "grin" },
  { ...SEATED, shift: 14, rightHand: [58, -160], rightProp: heldMushroom, rightGrip: -30, look: [1, -1] },
  { ...SEATED, hatted: true, rightHand: [58, -160], mood: "content" },
  { ...SEATED, hatted: true, mood: "wink" },
];

/** A butterfly centred on the origin; `spread` is how far its wings are open. */
function butterfly(g, spread) {
  const wings = svg("M0-1Q6-16 19-14Q22-3 8 1Q17 5 13 13Q4 14 0 3Z");
  for (const side of [-1, 1])
    at(g, 0, 0, { scale: [side * spread, 1] }, () => {
      solid(g, wings, across(["#e0ffff", "#38c8ff", "#3060f0"]), { depth: 0, outline: "#101850" });
      fill(g, circle(14, -9, 2), "#ffffff");
    });
  stroke(g, svg("M0-5V8"), "#101850", 3);
  stroke(g, svg("M-4-12L0-5L4-12"), "#101850", 1);
}

/** It flutters once round its flower and settles again. */
function drawButterfly(g, t) {
  const [x, y] = [36 + wave(t) * 12, 29 - hump(t) * 11];
  clump(g, 36, 59, 26, NIGHT_GREEN);
  hibiscus(g, 36, 47, 11, "#ffd43c");
  glow(g, x, y, 18, "#60d0ff", 0.6);
  at(g, x, y, { rotate: wave(t) * 16 }, () => butterfly(g, 0.65 + wave(t, 4, 0.25) * 0.35));
}

export default function (art) {
  const monkey = actor(art.cabinet, SILVER_MONKEY, STAGE);
  monkey.frame("Zandrel_2_monkey_anim_0", SEATED);
  monkey.clip("Zandrel_2_monkey_anim_win", [clapping(0, 0), clapping(0.5, -3), clapping(1, -6), clapping(1, 6)], {
    order: [2, 3, 2, 1, 2, 4, 2, 1, 2, 3, 2, 1, 2, 4],
  });
  monkey.clip("Zandrel_2_monkey_anim_two_chance", PUTTING_ON_CAP, { order: [1, 2, 3, 3, 4, 4, 5, 5, 6] });
  art.cabinet.frame("Zandrel_2_grib.png", 56, 66, (g) => {
    groundShadow(g, 26, 61, 20);
    mushroom(g, 26, 62, 44);
  });
  art.cabinet.clip(
    "Zandrel_2_babochka",
    { frames: 13, delay: 0.08, width: 72, height: 60, density: 1.5 },
    drawButterfly,
  );

  stageOnCabinet(art, "Zandrel_2_monkey_anim_0.png", 0.318, 0.265);
  stageOnCabinet(art, "Zandrel_2_grib.png", 0.417, 0.116);
  stageOnCabinet(art, "Zandrel_2_babochka_1.png", 0.717, 0.103);
  stageOnRiskTable(art, "Zandrel_2_monkey_anim_0.png", 0.32, 0.328);
  stageOnRiskTable(art, "Zandrel_2_grib.png", 0.418, 0.178);
  stageOnRiskTable(art, "Zandrel_2_babochka_1.png", 0.707, 0.146);
}
