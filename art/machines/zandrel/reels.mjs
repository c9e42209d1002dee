// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  hump,
  plainSymbol,
  puppet,
  rope,
  THEME,
  topSymbol,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { toucan, ZANDREL } from "./cast.mjs";
import { bananaBunch } from "./monkey.mjs";

/** Zandrel swings from a rope by one hand. */
function swinging(g, t) {
  const pose = {
    rightHand: [58, -170],
    leftHand: [-62, -128 + wave(t, 2) * 14],
    mood: hump(t) > 0.6 ? "happy" : "grin",
    tilt: -6,
  };
  at(g, 30, -70, { rotate: wave(t) * 8 }, () => {
    rope(
      g,
      [
        [3, 0],
        [3, 130],
      ],
      7,
    );
    puppet(g, ZANDREL, pose, -35, 163, 132, { layers: ["body", "head", "leftArm", "rightArm"] });
  });
}

export const SYMBOLS = {
  1: plainSymbol("coconut", { size: 90 }),
  2: plainSymbol("mango", { size: 92 }),
  3: plainSymbol("watermelon"),
  4: plainSymbol("pineapple", { size: 108 }),
  5: plainSymbol((g) => bananaBunch(g, 2, -6, 112)),
  6: plainSymbol("parrot", { size: 108 }),
  7: topSymbol("tiger-face", { shape: "burst", colour: THEME.green, size: 84 }),
  33: wildSymbol((g) => at(g, -2, 4, { scale: 0.92 }, toucan), { colour: THEME.blue }),
  77: bonusSymbol(swinging, { inside: true, colour: THEME.pink }),
};
