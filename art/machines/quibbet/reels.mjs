// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  gem,
  hump,
  plainSymbol,
  puppet,
  topSymbol,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { MINER } from "./cast.mjs";
import { cart, crystals, dynamite, goldNuggets, lantern, pickaxe, RUBY, shovel } from "./gear.mjs";

/** The reels are dark, so each find lies in a pool of its own light. */
const lit = (subject, halo, options) => plainSymbol(subject, { halo, outline: "#140c28", ...options });

function crossedPicks(g) {
  for (const side of [-1, 1]) at(g, -side * 20, 28, { rotate: side * 38, scale: 1.02 }, pickaxe);
}

function winkingMiner(g, t) {
  const mood = t < 0.2 ? "grin" : t < 0.6 ? "wink" : "happy";
  puppet(g, MINER, { mood, tilt: wave(t) * 9 }, 0, 112, 142, { layers: ["head", "hat"] });
}

function rattlingCart(g, t) {
  const load = () =>
    ["#2fe0f0", "#ffd23c", RUBY].forEach((colour, index) =>
      gem(g, (index - 1) * 34, -12 - (index % 2) * 8 - hump((t + index / 3) % 1) * 10, 22, colour, {
        rotate: (index - 1) * 18,
      }),
    );
  at(g, 0, 3, { scale: 0.66, rotate: wave(t) * 6 }, () => cart(g, load));
}

export const SYMBOLS = {
  1: lit((g) => at(g, 0, 0, { scale: 0.98 }, shovel), "#8fb0ff", { rotate: 38 }),
  2: lit(crossedPicks, "#8fb0ff"),
  3: lit(dynamite, "#ff8a60", { rotate: 14 }),
  4: lit(lantern, "#ffe080"),
  5: lit((g) => crystals(g, 0, 48, 102, "#3ce060"), "#70ff90"),
  6: lit(goldNuggets, "#ffd040"),
  7: topSymbol((g) => gem(g, 0, 3, 42, RUBY), { shape: "octagon", colour: "#ffb01c" }),
  33: wildSymbol(winkingMiner, { shape: "arch", colour: "#18b0c8" }),
  77: bonusSymbol(rattlingCart, { colour: "#2ca838" }),
};
