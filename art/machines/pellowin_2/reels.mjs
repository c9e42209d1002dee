// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  emoji,
  GOLD,
  group,
  hump,
  PLATINUM,
  scatterSymbol,
  solid,
  svg,
  topSymbol,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { GOLDEN_BERRY, strawberry } from "../pellowin/fruit-folk.mjs";
import { deejay, record } from "./dancers.mjs";
import { mirrorBall, NEON } from "./neon.mjs";

/** A fruit with a glowing edge, which lifts it off the dark reels. */
function neonFruit(name, colour, { size = 90, rotate, hue = 0 } = {}) {
  const edge = {
    outline: "#ffffff",
    outlineWidth: 1.6,
    glow: colour,
    glowSize: 9,
    filter: `hue-rotate(${hue}deg) saturate(1.35) contrast(1.1)`,
  };
  return (g) => group(g, [-62, -62, 124, 124], edge, (layer) => emoji(layer, name, 0, 0, size, { rotate }));
}

function electricRecord(g) {
  record(g, 0, 0, 38, NEON.pink);
  solid(g, svg("M10-46L-22 4H-4L-12 42L24-12H5L20-46Z"), GOLD, { depth: 3 });
}

const noddingDeejay = (g, t) =>
  at(g, 0, 2 + hump((t * 2) % 1) * 4, { scale: 0.68, rotate: wave(t) * 12 }, () =>
    deejay(g, { mood: t > 0 ? "happy" : "grin" }),
  );

export const SYMBOLS = {
  1: neonFruit("blueberries", NEON.cyan, { size: 86, hue: -42 }),
  2: neonFruit("banana", NEON.amber),
  3: neonFruit("kiwi-fruit", NEON.lime, { size: 86 }),
  4: neonFruit("red-apple", NEON.red, { size: 88 }),
  5: neonFruit("pineapple", NEON.amber, { size: 102, rotate: 10 }),
  6: neonFruit("tropical-drink", NEON.pink, { size: 100 }),
  7: topSymbol((g) => mirrorBall(g, 0, 0, 41), { colour: "#e828b4", metal: PLATINUM }),
  33: wildSymbol(electricRecord, { colour: "#38c828" }),
  66: scatterSymbol(
    (g) => at(g, 0, 2, { scale: 0.66, rotate: -8 }, () => strawberry(g, { mood: "wink" }, GOLDEN_BERRY)),
    { colour: "#e8283c" },
  ),
  77: bonusSymbol(noddingDeejay, { colour: "#14a8f0" }),
};
