// The places and things of the bonus game.
import {
  at,
  box,
  chest,
  circle,
  darken,
  emoji,
  fill,
  flame,
  glow,
  GOLD,
  groundShadow,
  leaf,
  lerp,
  lightShafts,
  mountains,
  oval,
  plaque,
  polar,
  rays,
  rope,
  SCREEN,
  SKIES,
  sky,
  solid,
  sparkles,
  stroke,
  sun,
  svg,
  text,
  THEME,
  times,
  title,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { BAMBOO, cane, DEEP_GREEN, GREEN, hibiscus, lagoon, perchedParrot, signboard, undergrowth } from "./lagoon.mjs";
import { bananaBunch, ropeLength } from "./monkey.mjs";
import { canopy, palm, treeline, vine } from "./plants.mjs";

export const SEGMENT = { width: 56, height: 70 };
/** The super game's chests and monkey stand on this level of the screen. */
export const DECK = 574;

export function ropeSegment(g) {
  ropeLength(g, SEGMENT.width / 2, SEGMENT.height, 7, "#e8b868");
  leaf(g, 31, 22, 22, 120, GREEN);
  leaf(g, 25, 52, 18, -125, GREEN);
}

/** The knot, and the tag that asks to be pulled. */
export function ropeEnd(g, width) {
  const x = width / 2;
  solid(g, circle(x, 36, 22), THEME.red, { depth: 4, gloss: 0.4, outline: "#4a1008" });
  stroke(g, circle(x, 36, 19.5), GOLD, 3);
  text(g, "?", x, 36, { size: 30 });
  for (const level of [2, 9]) solid(g, box(x - 11, level, 22, 8, 4), "#e8b868", { depth: 2 });
}

export function brick(g, x, y) {
  at(g, x, y, { rotate: -6 }, () => {
    solid(g, box(-38, -18, 76, 38, 4), "#d0502c", { depth: 5 });
    fill(g, box(-36, -16, 72, 12, 3), "#f08a5c");
    for (const along of [-21, 0, 21]) fill(g, oval(along, -10, 6.5, 3), "#5a1a0c");
    stroke(g, svg("M14-3L9 5L15 10L11 19"), "#5a1a0c", 1.4);
  });
}

export function coconut(g, x, y) {
  const fibres = () =>
    times(9, (_, t) => stroke(g, svg(`M${x} ${y - 30}q${(t - 0.5) * 100} 30 0 60`), "#3a1c0860", 1.2));
  solid(g, oval(x, y, 27, 25), "#80502a", { texture: fibres });
  for (const degrees of [0, 120, 240]) fill(g, circle(...polar(x - 5, y - 5, 7, degrees), 3.4), "#2a1408");
}

/** The beach under the great bough from which the ropes hang. */
export function ropeGrove(g) {
  lagoon(g, 610, SCREEN.centre, 120);
  // Haze and shade hold the distance back, so that the ropes and the multipliers stand out.
  fill(g, box(0, 0, SCREEN.width, 620), ["#06403c60", "#06403c38", "#06403c00"]);
  lightShafts(g, 420, -60, 760, { degrees: 12, strength: 0.26, count: 6 });
  palm(g, [1230, 680], [1190, 330], 130);
  palm(g, [70, 700], [150, 250], 170);
  palm(g, [1350, 720], [1310, 200], 160);
  tube(g, svg("M-20 96Q300 56 683 76T1386 84"), "#7a4a26", 42);
  vine(g, [-10, 110], [340, 86], 70);
  vine(g, [1030, 96], [1380, 110], 80);
  for (const x of [290, 452, 606, 760, 914, 1076]) bananaBunch(g, x - 8, 124, 58);
  canopy(g, 52, DEEP_GREEN);
  perchedParrot(g, 1116, 690);
  undergrowth(g, 776);
  vignette(g, WHOLE_SCREEN, 0.35, "#04281c");
  signboard(g, "PULL A ROPE!", SCREEN.centre, 730, 330, 50);
}

function torch(g, x) {
  cane(g, x, DECK + 6, 190, -90, 12);
  glow(g, x, DECK - 230, 120, "#ffb040", 0.5, "screen");
  flame(g, x, DECK - 206, 70, x / 700);
  solid(g, svg(`M${x - 22} ${DECK - 212}h44l-13 36h-18Z`), "#8a5226", { depth: 4 });
}

/** A bamboo deck above the treetops, at sunset. */
export function treetops(g) {
  sky(g, [0, 0, SCREEN.width, 520], SKIES.sunset, { clouds: 5, cloudColour: "#ffb8a0", stars: 24, seed: 7 });
  sun(g, SCREEN.centre, 390, 58);
  mountains(g, [0, 330, SCREEN.width, 180], "#8a4a90", { peaks: 6, snow: false, seed: 5 });
  treeline(g, 440, 560, "#4a5a78", { size: 26 });
  treeline(g, 490, SCREEN.height, "#1c6a4c", { size: 42, seed: 3 });
  palm(g, [120, 760], [110, 300], 180, { colour: DEEP_GREEN });
  palm(g, [1250, 760], [1270, 270], 180, { colour: DEEP_GREEN });
  for (const x of [300, 555, 811, 1066]) cane(g, x, 620, 170, 90, 22, darken(BAMBOO, 0.3));
  times(7, (row, t) =>
    cane(g, lerp(310, 240, t), 538 + row * 14, lerp(746, 886, t), 0, 15, darken("#e0b458", 0.25 - t * 0.25)),
  );
  for (const x of [326, 1040]) torch(g, x);
  for (const [from, to] of [
    [244, 555],
    [555, 811],
    [811, 1122],
  ])
    vine(g, [from, 630], [to, 630], 34, GREEN);
  for (const x of [300, 555, 811, 1066]) hibiscus(g, x, 634, 17);
  for (const x of [470, 896])
    rope(
      g,
      [
        [x, 40],
        [x, 150],
      ],
      9,
    );
  canopy(g, 46, darken(DEEP_GREEN, 0.2));
  signboard(g, "FIND A PRIZE!", SCREEN.centre, 190, 520, 92);
  undergrowth(g, 776);
  vignette(g, WHOLE_SCREEN, 0.4);
}

function treasureChest(g, options) {
  groundShadow(g, 0, -2, 106);
  chest(g, 0, 0, 164, { colour: "#b8342c", ...options });
}

/** Each stands on the origin. */
export const CHESTS = {
  closed(g) {
    treasureChest(g);
    glow(g, 0, -176, 54, "#fff0a0", 0.9);
    title(g, "?", 0, -178, { size: 84 });
  },
  won(g) {
    rays(g, 0, -110, 116);
    treasureChest(g, { open: 1 });
    plaque(g, -78, -192, 156, 88, { fill: ["#06200e", "#12482a"], shadow: true });
    text(g, "x TOTAL BET", 0, -122, { size: 20, fill: THEME.cream });
    sparkles(g, [-90, -100, 180, 60], { count: 6, size: 16 });
  },
  lost(g) {
    const snake = () => emoji(g, "snake", 0, 12, 80, { anchor: [0.5, 1], outline: "#143018", outlineWidth: 0.8 });
    treasureChest(g, { open: 1, contents: snake });
    text(g, "LOSS", 0, -208, { size: 42, fill: ["#ffd0c8", "#ff5040", "#c01818"] });
  },
};
