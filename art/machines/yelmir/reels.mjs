// What is on the reels, by symbol code.
import {
  at,
  badgeSymbol,
  bonusSymbol,
  box,
  capsule,
  emoji,
  fill,
  flame,
  GOLD_TEXT,
  oval,
  plainSymbol,
  PLATINUM,
  puppet,
  radial,
  solid,
  star,
  stroke,
  svg,
  text,
  THEME,
  times,
  topSymbol,
  tube,
  union,
} from "../../kit/machine/index.mjs";
import { bearHead, fish, FISHERMAN, squid } from "./cast.mjs";
import { iceHole } from "./tundra.mjs";

const OUTLINE = { outline: "#14244c" };

function drawMitten(g) {
  const wool = union(box(-24, -48, 48, 80, [24, 24, 6, 6]), capsule(-16, 8, 12, -34, -10, 10));
  const knit = () => {
    fill(g, star(1, -16, 16, { points: 6, inner: 0.45, rounding: 0 }), "#ffffff");
    stroke(g, svg("M-26 14l7-6l7 6l7-6l7 6l7-6l7 6l7-6l7 6"), "#ffffff", 3);
  };
  at(g, 4, 0, { rotate: 16 }, () => {
    solid(g, wool, "#8a4ce0", { texture: knit });
    solid(g, box(-29, 24, 58, 23, 11), "#fff4e0");
  });
}

function drawBoot(g) {
  const stitching = () => {
    stroke(g, svg("M-36-12l8 8l8-8l8 8l8-8l8 8l8-8l8 8"), "#ffd84a", 3.5);
    stroke(g, svg("M-36 6H18"), "#e2452c", 5);
  };
  solid(g, svg("M-32-34H14Q12 0 16 12Q48 12 48 36V42H-34Q-38 20-32-34Z"), "#b8702e", { texture: stitching });
  solid(g, box(-37, 37, 88, 11, 5), "#5a3018");
  solid(g, box(-40, -50, 62, 27, 13), "#fff4e0");
}

function drawLantern(g) {
  const paint = "#1f9e6a";
  stroke(g, svg("M-20-26C-26-62 26-62 20-26"), "#59616e", 4);
  for (const side of [-1, 1]) tube(g, svg(`M${side * 16}-28Q${side * 40}-20 ${side * 27} 34`), paint, 6);
  solid(g, oval(0, 2, 23, 30), radial(["#ffffff", "#ffe680", "#ffae34"]), { depth: 0 });
  flame(g, 0, 24, 36);
  solid(g, svg("M-24-22Q-20-40 0-41Q20-40 24-22Z"), paint);
  solid(g, box(-32, 28, 64, 22, [12, 12, 5, 5]), paint);
}

function drawSnowflake(g) {
  const arm = svg("M0 0V-48M0-20L-13-31M0-20L13-31M0-34L-8-43M0-34L8-43");
  times(6, (index) => at(g, 0, 0, { rotate: index * 60 }, () => tube(g, arm, "#58c4f8", 6, { outline: false })));
  solid(g, star(0, 0, 16, { points: 6, inner: 0.7 }), "#ffffff");
}

function drawLeapingFish(g) {
  iceHole(g, 0, 23, 38);
  at(g, 0, -12, { rotate: -38, scale: 0.7 }, () => fish(g, { colour: "#ffb824", fins: "#ff6a2c" }));
}

/** With a word of its own, narrow enough to fit inside the ring of lights. */
function drawCompass(g) {
  emoji(g, "compass", 0, -10, 74, { filter: "saturate(1.4) contrast(1.15)" });
  text(g, "BONUS 2", 0, 34, { size: 30, width: 98, fill: GOLD_TEXT, outline: "#063820" });
}

const drawPortrait = (g) => puppet(g, FISHERMAN, { mood: "grin" }, 0, 136, 168, { layers: ["head", "hat"] });

export const SYMBOLS = {
  1: plainSymbol(drawMitten, OUTLINE),
  2: plainSymbol(drawBoot, OUTLINE),
  3: plainSymbol(drawLantern, OUTLINE),
  4: plainSymbol((g) => at(g, 1, 2, { rotate: -22 }, () => fish(g, { colour: "#2f8fe8" })), OUTLINE),
  5: plainSymbol((g) => at(g, 0, 7, { scale: 0.8, rotate: 12 }, () => squid(g, 0.5)), OUTLINE),
  6: plainSymbol("seal", { ...OUTLINE, size: 106, filter: "contrast(1.25) brightness(1.1)" }),
  7: topSymbol((g) => at(g, 0, 3, () => bearHead(g, { mood: "grin" })), { colour: "#1660c8", metal: PLATINUM }),
  8: topSymbol(drawPortrait, { shape: "burst", colour: THEME.violet }),
  9: plainSymbol(drawSnowflake, OUTLINE),
  76: badgeSymbol(drawCompass, { shape: "octagon", colour: "#14a868" }),
  77: bonusSymbol(drawLeapingFish),
};
