// The granny ("babka") and her cat, who keep the player company at the reels and at the risk table.
import {
  groundShadow,
  hump,
  MOVES,
  oval,
  polyline,
  puppet,
  solid,
  stageOnCabinet,
  stageOnRiskTable,
  stroke,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { GRANNY, sittingCat } from "./cast.mjs";

const GRANNY_FRAME = { width: 130, height: 196, density: 1.5 };
const CAT_FRAME = { width: 100, height: 124, density: 1.5 };
const CAT_FRAMES_PER_TRICK = 5;

function drawBowl(g) {
  solid(g, oval(26, -12, 27, 8), "#ffe9b0", { depth: 3 });
  solid(g, svg("M-3-12Q26-2 55-12Q52 16 26 16Q0 16-3-12Z"), "#c8702c", { depth: 4 });
  stroke(g, svg("M2 0Q26 10 50 0"), "#fff1c9", 2.5, { dash: [1, 6] });
}

const drawSpoon = (g) =>
  tube(
    g,
    polyline([
      [3, -16],
      [-7, 24],
    ]),
    "#e0b070",
    5,
  );

/** She stirs her dough twice, nodding, and blinks once. */
const stirring = (t) => ({
  ...MOVES.breathe(t),
  turn: 0.3,
  look: [0.6, wave(t) * 0.7],
  blink: t > 0.85,
  leftHand: [-26, -68],
  leftProp: drawBowl,
  rightHand: [10 + wave(t, 2) * 10, -102 + wave(t, 2, 0.25) * 3],
  rightGrip: wave(t, 2) * 10,
  rightProp: drawSpoon,
});

/** Each starts and ends in the cat's resting pose. */
const CAT_TRICKS = [
  (t) => ({ wag: wave(t, 1.5), turn: wave(t) * 0.8, tilt: wave(t) * 6 }),
  (t) => ({ paw: Math.min(1, hump(t) * 1.4), tilt: -hump(t) * 12 + wave(t, 3) * 3, mood: "content" }),
  (t) => ({ stretch: hump(t) * 0.1, wag: hump(t), mood: hump(t) > 0.7 ? "happy" : "asleep" }),
];

function declareCat(art) {
  const { width, height } = CAT_FRAME;
  const frame = (suffix, pose) => {
    const draw = (g) => {
      groundShadow(g, 46, height - 7, 36);
      sittingCat(g, 44, height - 6, 92, pose);
    };
    art.cabinet.frame(`mopple_bonus_cat_${suffix}.png`, width, height, draw, CAT_FRAME);
    return suffix;
  };
  const resting = frame(1, {});
  CAT_TRICKS.forEach((trick, index) => {
    const steps = times(CAT_FRAMES_PER_TRICK, (step) =>
      frame(2 + index * CAT_FRAMES_PER_TRICK + step, trick((step + 1) / (CAT_FRAMES_PER_TRICK + 1))),
    );
    art.cabinet.animation(`mopple_bonus_cat_${index + 1}`, "mopple_bonus_cat_", [...steps, resting], 0.16);
  });
}

export default function (art) {
  art.cabinet.clip("mopple_babka", { frames: 10, delay: 0.16, loop: true, ...GRANNY_FRAME }, (g, t) => {
    groundShadow(g, 56, 188, 48);
    puppet(g, GRANNY, stirring(t), 56, 190, 148);
  });
  declareCat(art);

  stageOnCabinet(art, "mopple_babka_1.png", 0.245, 0.355);
  stageOnCabinet(art, "mopple_bonus_cat_1.png", 0.326, 0.279);
  stageOnRiskTable(art, "mopple_babka_1.png", 0.245, 0.308);
  stageOnRiskTable(art, "mopple_bonus_cat_1.png", 0.324, 0.201);
}
