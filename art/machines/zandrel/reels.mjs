// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  fill,
  hump,
  leaf,
  oval,
  plainSymbol,
  puppet,
  rope,
  solid,
  svg,
  THEME,
  topSymbol,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { coconut } from "./bonus-props.mjs";
import { tigerHead, toucan, ZANDREL } from "./cast.mjs";
import { hibiscus } from "./lagoon.mjs";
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

function crackedCoconut(g) {
  at(g, 14, -14, { scale: 1.3 }, () => coconut(g, 0, 0));
  at(g, -14, 12, { rotate: -16 }, () => {
    solid(g, svg("M-36 0C-36 44 36 44 36 0Z"), "#80502a");
    solid(g, oval(0, 0, 36, 16), "#ffffff", { depth: 0, outline: "#5a3010", outlineWidth: 3 });
    fill(g, oval(0, 1, 27, 10), ["#b8d0e0", "#f0f8ff"]);
  });
}

function blossom(g) {
  for (const degrees of [-125, 50, 140]) leaf(g, 0, 0, 58, degrees);
  hibiscus(g, 0, 0, 42, "#b050f0");
}

export const SYMBOLS = {
  1: plainSymbol(crackedCoconut),
  2: plainSymbol(blossom),
  3: plainSymbol("watermelon"),
  4: plainSymbol("pineapple", { size: 108 }),
  5: plainSymbol((g) => bananaBunch(g, 2, -6, 112)),
  6: plainSymbol("parrot", { size: 108 }),
  7: topSymbol((g) => at(g, 0, 2, { scale: 0.96 }, () => tigerHead(g, { mood: "grin" })), {
    shape: "burst",
    colour: THEME.green,
  }),
  33: wildSymbol((g) => at(g, -2, 4, { scale: 0.92 }, toucan), { colour: THEME.blue }),
  77: bonusSymbol(swinging, { inside: true, colour: THEME.pink }),
};
