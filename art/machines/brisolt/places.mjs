// The bonus game's two places: the bay before the island, and the island's shore at sunset.
import {
  around,
  at,
  box,
  chest,
  circle,
  curve,
  emoji,
  fill,
  flame,
  foliage,
  glow,
  groundShadow,
  group,
  hills,
  hump,
  lamp,
  leaf,
  lerp,
  lightShafts,
  mountains,
  oval,
  random,
  rope,
  SCREEN,
  SKIES,
  sky,
  solid,
  stroke,
  subtract,
  sun,
  svg,
  times,
  tube,
  vignette,
  water,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { foam } from "./cast.mjs";
import { CRAB_RED, boulders, distantBirds, lighthouse, openSea, palm, sandbank, schooner } from "./lagoon.mjs";

const HORIZON = 226;

/** A clump of coral and weed on the sea bed, seen through the water. */
function reef(g, x, y, size, seed) {
  const next = random(seed);
  group(g, around(x, y - size * 0.3, size * 3, size * 2), { tint: "#0870c070", opacity: 0.8 }, (layer) => {
    times(9, (_, t) => leaf(layer, x + (t - 0.5) * size * 1.5, y, size * next(0.5, 0.9), (t - 0.5) * 70, "#2cc078"));
    for (const along of [-0.42, 0.4, 0]) {
      const filter = `hue-rotate(${next.pick([0, 40, 300])}deg) saturate(1.6)`;
      emoji(layer, "coral", x + along * size, y, size * next(0.6, 0.9), { anchor: [0.5, 1], filter });
    }
    boulders(layer, x, y + size * 0.2, size * 1.1, "#6a7cb0");
  });
}

function shoal(g, x, y, flip, colour) {
  const next = random(x);
  const body = svg("M-12 0Q0-9 10-1L17-6V6L10 1Q0 9-12 0Z");
  times(9, () =>
    at(g, x + next(-70, 70), y + next(-26, 26), { flip, scale: next(0.7, 1.1), opacity: 0.55 }, () =>
      fill(g, body, colour),
    ),
  );
}

function buoy(g, x, y) {
  const band = () => fill(g, box(-30, -44, 60, 16), "#ffffff");
  at(g, x, y, { rotate: 6 }, () => {
    solid(g, svg("M-20-10L-9-64H9L20-10Z"), "#f0452e", { texture: band });
    lamp(g, 0, -72, 8);
    solid(g, box(-30, -14, 60, 16, 7), "#ffc821");
    foam(g, 0, 1, 32);
  });
}

export function bay(g) {
  openSea(g, HORIZON);
  mountains(g, [30, HORIZON - 40, 150, 41], "#4aa4bc", { peaks: 2, snow: false });
  schooner(g, 1240, HORIZON + 22, 0.6);
  distantBirds(g, [
    [210, 110],
    [250, 132],
    [1010, 96],
  ]);
  // Deep water sets off the arrows and the multipliers.
  fill(g, box(0, 300, SCREEN.width, 470), [
    [0, "#0648a000"],
    [0.2, "#0858b890"],
    [1, "#0a70b850"],
  ]);
  [
    [70, 740, 170],
    [330, 770, 110],
    [1030, 775, 120],
    [1296, 730, 180],
  ].forEach((clump, seed) => reef(g, ...clump, seed));
  shoal(g, 330, 520, true, "#ffd84a");
  shoal(g, 930, 560, false, "#8ff0ff");
  shoal(g, 1210, 490, false, "#ff9a6a");
  emoji(g, "turtle", 590, 500, 64, { rotate: 12, tint: "#0870c060", opacity: 0.7 });
  emoji(g, "jellyfish", 200, 590, 54, { rotate: 14, opacity: 0.55 });
  buoy(g, 70, 500);
  lightShafts(g, 1128, 116, 760, { degrees: -28, spread: 46, strength: 0.14 });
  vignette(g, WHOLE_SCREEN, 0.35, "#04205a");
}

export function island(g) {
  sandbank(g, 683, 252, 380, 30);
  solid(g, svg("M560 232Q630 170 664 96Q690 84 716 98Q760 180 850 232Z"), ["#a08878", "#6a9a58", "#3a8a40"], {
    outline: false,
  });
  stroke(g, svg("M676 104Q664 160 636 204M704 106Q716 160 756 206"), "#20402838", 7, { blur: 2 });
  times(9, (index, t) =>
    foliage(g, lerp(470, 880, t), 226 - hump(t) * 6, 44, 20 + (index % 2) * 7, { leafSize: 16, seed: index }),
  );
  lighthouse(g, 960, 238, 0.54);
  boulders(g, 966, 252, 100);
  for (const [x, height, lean] of [
    [410, 104, -0.25],
    [450, 128, 0.1],
    [556, 96, -0.1],
    [812, 118, 0.2],
  ])
    palm(g, x, 246, height, { lean });
  chest(g, 690, 256, 44, { open: 1 });
}

/** The joint hangs about the origin from a rope that goes up by `above` and on down by `below`. */
export function bait(g, above, below) {
  rope(
    g,
    [
      [0, -above],
      [0, below],
    ],
    8,
  );
  solid(g, subtract(oval(0, below + 12, 15, 17), oval(0, below + 12, 8, 10)), "#d2a45c", { depth: 2 });
  glow(g, 0, 0, 76, "#fff0a0", 0.9);
  joint(g);
}

export function joint(g) {
  emoji(g, "meat-on-bone", 0, 0, 108, { rotate: -30, outline: "#3a1a12", filter: "saturate(1.3) contrast(1.1)" });
}

function carvedPost(g, x, y, height) {
  at(g, x, y, { scale: height / 200 }, () => {
    groundShadow(g, 0, 0, 70);
    solid(g, box(-42, -178, 84, 178, [20, 20, 6, 6]), "#9a5c34", { depth: 9 });
    times(5, (_, t) => leaf(g, 0, -170, 54, lerp(-60, 60, t), "#e0502e"));
    solid(g, box(-46, -176, 92, 20, 6), "#18a098", { depth: 3 });
    for (const side of [-1, 1]) {
      solid(g, oval(side * 20, -130, 15, 11, side * -14), "#ffe9b0", { depth: 2 });
      fill(g, circle(side * 18, -129, 5), "#2a120a");
    }
    solid(g, svg("M-6-130H6L15-92H-15Z"), "#b87444", { depth: 3 });
    solid(g, box(-30, -80, 60, 34, 15), "#3a140a", { depth: 0, outline: "#e0502e", outlineWidth: 4 });
    times(4, (tooth) => fill(g, box(tooth * 12 - 23, -79, 10, 12, [0, 0, 4, 4]), "#ffe9b0"));
    stroke(g, svg("M-40-24l10-10 10 10 10-10 10 10 10-10 10 10 10-10 10 10"), "#18a098", 4);
  });
}

function campfire(g, x, y) {
  glow(g, x, y - 30, 190, "#ff9a30", 0.55, "screen");
  for (const side of [-1, 1]) tube(g, svg(`M${x - side * 44} ${y}L${x + side * 36} ${y - 20}`), "#6a3c1c", 14);
  flame(g, x, y - 8, 104);
}

function bark(g) {
  const next = random("bark");
  times(12, (_, t) => {
    const [trunk, bough] = [lerp(600, 700, t), lerp(146, 84, t)];
    const furrow = svg(
      `M${trunk - 20} 700Q${trunk + 20} 560 ${trunk} 360Q${trunk - 10} ${bough + 30} 470 ${bough}Q240 ${bough - 46} -10 ${bough - 6}`,
    );
    stroke(g, furrow, next() < 0.6 ? "#2a120a70" : "#ffb07048", next(2, 5), { dash: [next(60, 160), next(14, 50)] });
  });
}

/** A creeper that hangs from (x, y). */
function creeper(g, x, y, length) {
  const point = (t) => [x + wave(t, length / 130) * 7, y + t * length];
  stroke(g, curve(times(12, (_, t) => point(t))), "#1c5a28", 3.5);
  times(Math.round(length / 16), (index, t) => leaf(g, ...point(t), 26, index % 2 ? 125 : -125, "#3aa83c"));
}

/** Two old trees, whose boughs meet and carry the ropes. */
function canopy(g) {
  const oldTree = svg("M560 690Q620 620 606 400Q600 190 470 146Q240 96 -10 132V92Q260 50 480 96Q660 130 700 300V700Z");
  for (const flip of [false, true])
    at(g, SCREEN.centre, 0, { flip }, () => {
      solid(g, oldTree, "#6a4028", { texture: () => bark(g) });
      for (const [x, length] of [
        [380, 90],
        [470, 150],
        [570, 110],
        [646, 330],
      ])
        creeper(g, x, 120, length);
      times(7, (index, t) =>
        foliage(g, lerp(40, 660, t), 62 + t * t * 70, 84, 42 + t * 26, {
          colour: "#2a8a3a",
          leafSize: 38,
          seed: index,
        }),
      );
    });
  foliage(g, SCREEN.centre, 108, 96, 44, { colour: "#2a8a3a", leafSize: 38 });
  emoji(g, "hibiscus", SCREEN.centre, 120, 44, { shadow: true });
}

export function shore(g) {
  sky(g, [0, 40, SCREEN.width, 432], SKIES.sunset, { clouds: 4, cloudColour: "#ffb8a8" });
  sun(g, 683, 440, 54, "#ffc860");
  water(g, [0, 470, SCREEN.width, 130], "#8a58b8");
  glow(g, 683, 500, [170, 70], "#ffd070", 0.95, "screen");
  schooner(g, 1000, 484, 0.4);
  hills(g, [0, 556, SCREEN.width, 240], "#fff0e8", { rise: 22 });
  hills(g, [0, 564, SCREEN.width, 300], "#f0b470", { rise: 22 });
  palm(g, 176, 600, 260, { lean: 0.26, colour: "#23784a" });
  palm(g, 1190, 596, 220, { lean: -0.2, colour: "#23784a" });
  canopy(g);
  carvedPost(g, 286, 680, 190);
  campfire(g, 1110, 690);
  for (const x of [40, 1330]) foliage(g, x, 720, 130, 80, { colour: "#23803c", leafSize: 52, seed: x });
  for (const x of [96, 1270]) emoji(g, "hibiscus", x, 700, 54, { shadow: true });
  emoji(g, "crab", 380, 730, 50, { shadow: true, filter: CRAB_RED });
  emoji(g, "spiral-shell", 950, 738, 34, { shadow: true });
  vignette(g, WHOLE_SCREEN, 0.4);
}
