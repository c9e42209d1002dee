// The moonlit temple, and the look that the cabinet and the risk table share.
import {
  across,
  alpha,
  animalHead,
  arch,
  at,
  atCorners,
  box,
  bricks,
  CABINET_AREA,
  circle,
  darken,
  fill,
  flame,
  floor,
  gem,
  glow,
  GOLD,
  groundShadow,
  grown,
  lerp,
  polygon,
  POSES,
  puppet,
  random,
  rim,
  SCREEN,
  sky,
  solid,
  star,
  stroke,
  sun,
  svg,
  times,
  vignette,
} from "../../kit/machine/index.mjs";
import { clump, frond, palm, treeline, vine } from "../zandrel/plants.mjs";
import { mushroom } from "./cast.mjs";

export const STONE = "#6a6aa4";
export const NIGHT_GREEN = "#14807c";
export const GLIMMER = "#50fff0";
const NIGHT = ["#0c0838", "#2c1c78", "#7a3ca8", "#d070b0"];

/** A band of square spirals that fills an area. */
function meander(g, [x, y, width, height], colour) {
  const count = Math.round(width / height / 1.2);
  times(count, (index) =>
    at(g, x + (index * width) / count, y, { scale: [width / count / 12, height / 10] }, () =>
      stroke(g, svg("M0 9H2V1H10V7H6V4M2 9H12"), colour, 1.2),
    ),
  );
}

export function slab(g, area, colour = STONE) {
  solid(g, box(...area, 3), colour, { depth: 4, shadow: true });
}

export function carvedSlab(g, area, colour = STONE) {
  slab(g, area, colour);
  meander(g, grown(area, -6, -area[3] * 0.22), "#ffd060");
}

/** A stepped pyramid in the distance, standing on (x, y), with a light in its shrine. */
function pyramid(g, x, y, height) {
  const moonlit = across(["#8a7ad0", "#52449c", "#342874"]);
  at(g, x, y, { scale: height / 100 }, () => {
    times(6, (tier) => {
      const half = 72 - tier * 10;
      fill(
        g,
        polygon([
          [-half, -tier * 13],
          [3 - half, -tier * 13 - 13],
          [half - 3, -tier * 13 - 13],
          [half, -tier * 13],
        ]),
        moonlit,
      );
      fill(g, box(2 - half, -tier * 13 - 13, 2 * half - 4, 1.4), "#c8b8ff90");
    });
    fill(g, svg("M-15 0L-8-78H8L15 0Z"), ["#b8a0e8", "#6a58b4"]);
    times(19, (step, t) => fill(g, box(lerp(-14, -8, t), -3 - step * 4, lerp(28, 16, t), 1), "#2c206080"));
    fill(g, svg("M-15-78V-94H-18L-12-102H12L18-94H15V-78Z"), moonlit);
    glow(g, 0, -85, 26, "#ffb040", 0.8);
    fill(g, arch(-5, -92, 10, 14), "#ffe080");
  });
}

/** A pillar of carved drums from `top` down to `foot`. */
export function pillar(g, x, top, foot, width) {
  const shaft = [x - width / 2, top, width, foot - top];
  const drums = () => {
    bricks(g, shaft, { colour: STONE, size: [width, width * 0.8], stagger: 0, seed: x });
    times(Math.floor((foot - top) / (width * 0.8)), (drum) =>
      at(g, x, top + (drum + 0.5) * width * 0.8, { scale: width / 70 }, () => {
        const glyph = drum % 2 ? svg("M-14 14V-14H14V8H-6V-6H6") : star(0, 0, 18, { points: 8, inner: 0.55 });
        stroke(g, glyph, "#201848", 4.5);
        stroke(g, glyph, alpha(GLIMMER, 0.75), 1.6);
      }),
    );
    fill(g, box(...shaft), across(["#ffffff20", "#ffffff00", "#10083080"]));
  };
  solid(g, box(...shaft), STONE, { texture: drums, depth: 0 });
  carvedSlab(g, [x - width * 0.68, top - 20, width * 1.36, 26]);
  slab(g, [x - width * 0.68, foot - 20, width * 1.36, 24]);
}

export function brazier(g, x, y, height) {
  at(g, x, y, { scale: height / 100 }, () => {
    glow(g, 0, -80, 150, "#ff8a30", 0.5, "screen");
    groundShadow(g, 0, 0, 36);
    flame(g, 0, -58, 56, x / 500);
    solid(g, svg("M-20 0Q-6-10-7-44H7Q6-10 20 0Z"), STONE, { depth: 3 });
    solid(g, svg("M-29-64H29Q25-40 0-40Q-25-40-29-64Z"), GOLD, { depth: 3 });
    meander(g, [-20, -60, 40, 9], "#7a3c08");
  });
}

/** The great stone monkey, seated on (x, y). */
function idol(g, x, y, height) {
  const stone = "#7c84b4";
  const carved = {
    head: animalHead("monkey", { fur: stone, pale: "#a0a8d0" }),
    fur: stone,
    belly: "#a0a8d0",
    girth: 1.2,
    limbs: 1.3,
    headSize: 1.15,
  };
  const pose = {
    ...POSES.sit,
    leftFoot: [-36, 0],
    rightFoot: [36, 0],
    leftHand: [-17, -78],
    rightHand: [17, -78],
    mood: "content",
  };
  slab(g, [x - height * 0.42, y - 24, height * 0.84, 28]);
  carvedSlab(g, [x - height * 0.36, y - 58, height * 0.72, 36]);
  at(g, x, y - 56, { scale: height / 200 }, () => {
    solid(g, star(0, -124, 70, { points: 16, inner: 0.8 }), GOLD, { depth: 3 });
    puppet(g, carved, pose, 0, 0, 200);
    glow(g, 0, -46, 56, GLIMMER, 0.7, "screen");
    gem(g, 0, -48, 16, "#28e0d0");
  });
}

export function glowingMushrooms(g, x, y, size, colour) {
  glow(g, x, y - size * 0.5, size * 1.7, colour, 0.6, "screen");
  mushroom(g, x - size * 0.5, y, size * 0.6, colour, -16);
  mushroom(g, x, y, size, colour, 4);
  mushroom(g, x + size * 0.5, y + 3, size * 0.45, colour, 18);
}

export function fireflies(g, [x, y, width, height], count) {
  const next = random("fireflies");
  times(count, () => {
    const place = [x + next(width), y + next(height)];
    glow(g, ...place, next(7, 14), "#d8ff60", 0.8, "screen");
    fill(g, circle(...place, 1.5), "#ffffd0");
  });
}

/** The night sky, the pyramid under the moon at `pyramidX`, and a paved court from `court` downwards. */
export function nightCourt(g, court, pyramidX, pyramidHeight) {
  const silhouette = { colour: "#243880", bark: "#34306c", nuts: false };
  const summit = court - 50 - pyramidHeight;
  sky(g, [0, 0, SCREEN.width, court], NIGHT, { stars: 170 });
  sun(g, pyramidX - pyramidHeight * 0.1, summit - 8, pyramidHeight * 0.24, "#b8c8ff");
  treeline(g, court - 170, court, "#4a3490", { size: 26 });
  pyramid(g, pyramidX, court - 50, pyramidHeight);
  for (const x of [330, 1040]) palm(g, [x, court], [x + 20, court - 240], 84, silhouette);
  treeline(g, court - 92, court, "#1c4078", { size: 28, seed: 2 });
  glow(g, pyramidX, court - 50, [460, 60], "#b890ff", 0.5, "screen");
  floor(g, [0, court, SCREEN.width, SCREEN.height - court], { colour: "#5c5a9c", checker: "#4a4886", size: 84 });
  bricks(g, [0, court - 30, SCREEN.width, 32], { colour: darken(STONE, 0.15), size: [58, 16] });
}

/** Ferns and shining mushrooms in both lower corners of a scene. */
export function nightGrowth(g, foot) {
  for (const flip of [false, true]) {
    at(g, flip ? SCREEN.width : 0, foot, { flip }, () => {
      clump(g, 10, 10, 140, NIGHT_GREEN, frond);
      glowingMushrooms(g, 84, -16, 58, flip ? "#f050d0" : "#28c8f0");
    });
  }
}

function courtyard(g) {
  nightCourt(g, 520, 1216, 250);
  pillar(g, 36, 110, 560, 70);
  pillar(g, 1340, 110, 560, 64);
  idol(g, 176, 596, 290);
  vine(g, [-10, 70], [320, 60], 70, NIGHT_GREEN);
  vine(g, [92, 60], [84, 290], 0, NIGHT_GREEN);
  vine(g, [1050, 60], [1380, 76], 46, NIGHT_GREEN);
  brazier(g, 1136, 622, 130);
  nightGrowth(g, 664);
  fireflies(g, [0, 200, SCREEN.width, 430], 46);
  vignette(g, CABINET_AREA, 0.4);
}

function carveBands(g, outer) {
  const [x, y, width, height] = outer;
  bricks(g, outer, { colour: "#2c8c88", size: [58, 42] });
  for (const level of [y + 2, y + height - 12]) meander(g, [x + 30, level, width - 60, 10], "#ffd060");
}

function gildCorners(g, outer) {
  rim(g, ...grown(outer, 2), { radius: 8, thickness: 4, metal: GOLD });
  atCorners(g, grown(outer, 5), () => {
    solid(g, svg("M0 0H44V9H32V18H18V30H9V40H0Z"), GOLD, { depth: 2, shadow: true });
    solid(g, circle(11, 11, 6), "#ee3460", { depth: 2, gloss: 0.6 });
  });
}

export const LOOK = {
  name: "Zandrel 2",
  scenery: courtyard,
  frame: { material: "stone", colour: "#2c8c88", trim: GOLD, radius: 8, texture: carveBands, ornament: gildCorners },
  reels: { colour: "#3c2c84", shade: "#140c3c" },
  indicators: "hexagon",
  well: ["#0a0624", "#241858"],
  cloth: "#5a2488",
  lettering: { fill: ["#ffffff", "#b0fff4", "#38d8d0", "#18a0b8"], outline: "#10184a" },
};
