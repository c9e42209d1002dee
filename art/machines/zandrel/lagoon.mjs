// The sunlit lagoon under the waterfall, and the look that the cabinet and the risk table share.
import {
  around,
  at,
  blob,
  box,
  CABINET_AREA,
  circle,
  clipped,
  darken,
  emoji,
  fill,
  foliage,
  glow,
  groundShadow,
  hills,
  lightShafts,
  mountains,
  oval,
  planks,
  polar,
  puff,
  random,
  rock,
  SCREEN,
  SKIES,
  sky,
  solid,
  stroke,
  sun,
  svg,
  times,
  title,
  tube,
  vignette,
  water,
} from "../../kit/machine/index.mjs";
import { bananaBunch } from "./monkey.mjs";
import { canopy, clump, frond, palm, treeline, vine } from "./plants.mjs";

export const GREEN = "#3cae34";
export const DEEP_GREEN = "#1c8a4a";
export const BAMBOO = "#d8c050";
const CLIFF = "#a08468";
const SAND = "#f2cf86";

export function hibiscus(g, x, y, radius, colour = "#ff3c64") {
  at(g, x, y, { scale: radius / 20, rotate: x }, () => {
    times(5, (petal) =>
      solid(g, oval(...polar(0, 0, 10, petal * 72), 8.5, 11, petal * 72), colour, { depth: 0, outlineWidth: 0.5 }),
    );
    glow(g, 0, 0, 14, darken(colour, 0.6));
    stroke(g, svg("M0 0Q5-3 8-10"), "#fff0a0", 1.6);
    fill(g, circle(8, -10, 2.6), "#ffd428");
  });
}

/** A cane from (x, y), `length` long, `degrees` clockwise from level. */
export function cane(g, x, y, length, degrees, width = 14, colour = BAMBOO) {
  at(g, x, y, { rotate: degrees }, () => {
    tube(g, svg(`M0 0H${length}`), colour, width);
    const joints = Math.round(length / (width * 4.5));
    times(joints, (joint) =>
      solid(g, box(((joint + 0.5) * length) / joints, -width * 0.58, 4, width * 1.16, 2), darken(colour, 0.15), {
        depth: 0,
        outlineWidth: 0.7,
      }),
    );
  });
}

/** A lettered plank centred on (x, y). */
export function signboard(g, words, x, y, width, height) {
  const area = around(x, y, width, height);
  solid(g, box(...area, 10), "#7a4420", {
    texture: () => planks(g, area, { colour: "#7a4420", size: height / 2 }),
    shadow: true,
    depth: 4,
  });
  for (const side of [-1, 1]) cane(g, area[0] - 6, y + (side * height) / 2, width + 12, 0, 9);
  title(g, words, x, y - 2, { size: height * 0.66, width: width - 24 });
}

function cliff(g, x, top, foot, half) {
  const outline = blob([
    [x - half * 1.1, foot],
    [x - half, top + 110],
    [x - half * 0.75, top + 14],
    [x, top],
    [x + half * 0.8, top + 10],
    [x + half, top + 130],
    [x + half * 1.15, foot],
    [x, foot + 8],
  ]);
  const stones = () =>
    rock(g, [x - half * 1.3, top - 10, half * 2.6, foot - top + 30], { colour: CLIFF, size: 74, seed: x });
  solid(g, outline, CLIFF, { texture: stones, depth: 16 });
}

/** A mossy cliff with water that falls from `top` into the pool at `foot`. */
function waterfall(g, x, top, foot, width) {
  const next = random(x);
  const half = width / 2;
  for (const side of [-1, 1]) {
    const shoulder = top + 130 + side * 30;
    cliff(g, x + side * width * 1.7, shoulder, foot - 4, width * 0.85);
    foliage(g, x + side * width * 1.9, shoulder + 8, width * 0.7, 34, { colour: GREEN, leafSize: 22, seed: side });
    clump(g, x + side * width * 2.5, foot, 76, DEEP_GREEN);
  }
  foliage(g, x, top - 22, width * 1.1, 36, { colour: DEEP_GREEN, leafSize: 24 });
  cliff(g, x, top - 14, foot, width * 1.5);
  const sheet = svg(
    `M${x - half * 0.8} ${top}Q${x} ${top - 16} ${x + half * 0.8} ${top}Q${x + half} ${top + 40} ${x + half * 1.1} ${foot}H${x - half * 1.1}Q${x - half} ${top + 40} ${x - half * 0.8} ${top}Z`,
  );
  fill(g, sheet, ["#d8faff", "#48c4f0", "#7ce0f8", "#e8ffff"], { shadow: { blur: 12, y: 0, colour: "#04284890" } });
  clipped(g, sheet, () =>
    times(60, (index) =>
      fill(
        g,
        oval(x + next(-half, half), next(top, foot), next(1, 3), next(20, 60)),
        index % 3 ? "#ffffff70" : "#1890d850",
      ),
    ),
  );
  for (const side of [-1, 1]) {
    foliage(g, x + side * width, top + 4, width * 0.6, 36, { colour: GREEN, leafSize: 24, seed: side });
    vine(g, [x + side * width * 0.85, top + 20], [x + side * width * 0.9, top + 150 + side * 40], 0, GREEN);
    clump(g, x + side * width * 1.2, foot, 70, GREEN, frond);
  }
  glow(g, x, foot, [width * 1.5, 70], "#ffffff", 0.8);
  times(7, (index, t) =>
    puff(g, x + (t - 0.5) * width * 1.25, foot + next(-6, 4), next(17, 25), { colour: "#f0fcff", seed: index }),
  );
}

function beach(g, shore) {
  const next = random("sand");
  hills(g, [0, shore - 5, SCREEN.width, 60], "#e8ffff", { rise: 22, humps: 2 });
  hills(g, [0, shore, SCREEN.width, SCREEN.height - shore], SAND, { rise: 22, humps: 2 });
  times(260, (index) =>
    fill(
      g,
      oval(next(SCREEN.width), next(shore + 26, SCREEN.height), next(1.5, 5), next(0.8, 1.8)),
      index % 2 ? "#a8703060" : "#fff8d880",
    ),
  );
}

/** Sky, forest, pool and beach, the water's edge at `shore` and the waterfall at `fallX`. */
export function lagoon(g, shore, fallX, fallWidth) {
  const pool = shore - 84;
  sky(g, [0, 0, SCREEN.width, pool], SKIES.day, { clouds: 6, seed: 4 });
  sun(g, 150, 130, 30);
  mountains(g, [0, 190, SCREEN.width, pool - 190], "#58b0b4", { peaks: 6, snow: false, seed: 3 });
  treeline(g, pool - 150, pool, "#4cb890", { size: 26 });
  treeline(g, pool - 84, pool, "#2f9e4c", { seed: 2 });
  water(g, [0, pool, SCREEN.width, 120], "#18c0d0");
  waterfall(g, fallX, 190, pool + 14, fallWidth);
  beach(g, shore);
}

/** The undergrowth that closes both lower corners of a scene. */
export function undergrowth(g, foot) {
  for (const flip of [false, true]) {
    at(g, flip ? SCREEN.width : 0, foot, { flip }, () => {
      clump(g, 150, 10, 120, GREEN, frond);
      clump(g, 24, 14, 170, DEEP_GREEN);
      hibiscus(g, 84, -52, 25, flip ? "#ff8a1c" : undefined);
      hibiscus(g, 30, -92, 20, flip ? undefined : "#ffd43c");
    });
  }
}

/** A parrot on a bamboo perch that stands on (x, y). */
export function perchedParrot(g, x, y) {
  groundShadow(g, x, y, 30);
  cane(g, x, y, 96, -90, 9);
  cane(g, x - 34, y - 96, 62, 0, 8);
  emoji(g, "parrot", x + 8, y - 97, 84, {
    anchor: [0.5, 1],
    outline: "#143018",
    outlineWidth: 1.2,
    filter: "hue-rotate(22deg) saturate(1.5)",
  });
}

function fruitPile(g, x, y) {
  const standing = { anchor: [0.5, 1], outline: "#3a1a12", outlineWidth: 1.2 };
  groundShadow(g, x, y - 4, 80);
  emoji(g, "pineapple", x - 6, y - 8, 84, standing);
  emoji(g, "mango", x - 44, y, 44, standing);
  bananaBunch(g, x + 34, y - 24, 62);
}

function shore(g) {
  lagoon(g, 548, 1216, 96);
  palm(g, [250, 590], [214, 340], 110);
  palm(g, [60, 620], [130, 200], 160);
  lightShafts(g, 150, 40, 620, { degrees: 14, strength: 0.22 });
  vine(g, [-10, 150], [300, 70], 30);
  vine(g, [1070, 70], [1380, 110], 50);
  canopy(g, 44, DEEP_GREEN);
  perchedParrot(g, 1136, 612);
  undergrowth(g, 664);
  vignette(g, CABINET_AREA, 0.28, "#04281c");
}

export const LOOK = {
  name: "Zandrel",
  scenery: shore,
  frame: { material: "bamboo", colour: "#7a5220", accent: BAMBOO },
  reels: { colour: "#fffbe2", shade: "#b4cc6c" },
  indicators: "round",
  well: ["#06200e", "#12482a"],
  cloth: "#0e8a8c",
};

/** What lies on the sand in front of the reels. */
export function picnic(g) {
  fruitPile(g, 398, 644);
  groundShadow(g, 712, 634, 50);
  emoji(g, "long-drum", 700, 638, 72, { anchor: [0.5, 1], outline: "#3a1a12", outlineWidth: 1.2 });
  hibiscus(g, 742, 630, 15);
}
