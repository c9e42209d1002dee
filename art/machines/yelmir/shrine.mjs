// Where the super game is played: two carved idols on a snowy hill at dusk.
import {
  at,
  box,
  capsule,
  circle,
  clipped,
  darken,
  fill,
  fir,
  flame,
  glow,
  GOLD,
  grain,
  IRON,
  lighten,
  mountains,
  oval,
  polygon,
  puppet,
  radial,
  SCREEN,
  screenPoint,
  sky,
  solid,
  star,
  stroke,
  sun,
  svg,
  times,
  title,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";
import { FISHERMAN, tambourine } from "./cast.mjs";
import { aurora, shadowOnSnow, snowCap, snowfall, snowfield } from "./tundra.mjs";

const GROUND = 660;
const EYE_SPACING = 31;
/** The game fixes where each idol's eyes are and where it is tapped, a little to the left: so the idols lean. */
export const IDOLS = [
  { brow: screenPoint(-0.2625, 0.654), foot: screenPoint(-0.3, 0)[0] - 12, wood: "#b8683a", paint: "#1fb0a8" },
  { brow: screenPoint(0.225, 0.6565), foot: screenPoint(0.2, 0)[0] - 8, wood: "#8a7a9c", paint: "#f0862a" },
];

/** About the point between its eyes. */
function drawIdolHead(g, { wood, paint }) {
  onBothSides(g, () => {
    tube(g, svg("M34-60Q66-76 70-122M58-80L88-92M66-98L50-122"), "#f4e4c4", 9);
    solid(g, box(56, -22, 24, 58, 10), paint);
  });
  solid(g, box(-66, -66, 132, 176, [34, 34, 22, 22]), wood, { depth: 12 });
  solid(g, box(-68, -58, 136, 22, 8), paint, { depth: 3 });
  stroke(g, svg("M-60-42l12-10l12 10l12-10l12 10l12-10l12 10l12-10l12 10l12-10l12 10"), "#fff1c9", 3);
  onBothSides(g, () => {
    solid(g, oval(EYE_SPACING, 0, 24, 20), "#fff1c9", { depth: 2 });
    fill(g, oval(EYE_SPACING, 0, 18, 14), ["#140818", "#3a1c2c"]);
    stroke(g, svg("M36 34H56M40 44H56"), paint, 5);
  });
  solid(
    g,
    polygon(
      [
        [-6, -8],
        [6, -8],
        [19, 46],
        [-19, 46],
      ],
      6,
    ),
    lighten(wood, 0.12),
    { shadow: true },
  );
  const teeth = () => times(5, (gap) => fill(g, box(gap * 14 - 29, 60, 2, 40), darken(wood, 0.5)));
  solid(g, svg("M-42 64Q0 72 42 64Q40 92 0 92Q-40 92-42 64Z"), "#fff1c9", {
    texture: teeth,
    depth: 3,
    outline: darken(wood, 0.6),
    outlineWidth: 3,
  });
  snowCap(g, 0, -66, 96);
}

function drawIdolPost(g, { wood, paint }, height) {
  const carving = () => {
    at(g, 0, 0, { rotate: 90 }, () => grain(g, [90, -56, height, 112], wood));
    for (const level of [132, height - 74]) {
      fill(g, box(-60, level, 120, 24), paint, { shadow: true });
      times(5, (index) => fill(g, star(index * 22 - 44, level + 12, 9, { points: 4, inner: 0.7 }), "#fff1c9"));
    }
  };
  onBothSides(g, () =>
    times(3, (row) =>
      solid(g, capsule(48, 138 + row * 18, 11, 112 - row * 16, 122 + row * 28, 9), row % 2 ? "#fff1c9" : paint),
    ),
  );
  solid(g, box(-54, 90, 108, height - 90, 8), wood, { texture: carving, depth: 14 });
  glow(g, 0, 240, 84, "#ffe066", 0.9);
  solid(g, circle(0, 240, 42), GOLD, { depth: 3, shadow: true });
  solid(g, circle(0, 240, 34), "#2a1c68", { depth: 4 });
  title(g, "?", 0, 238, { size: 54 });
}

function drawIdol(g, idol) {
  const [x, y] = idol.brow;
  shadowOnSnow(g, idol.foot, GROUND, 100);
  at(g, x, y, () => {
    at(g, 0, 0, { rotate: (Math.atan2(x - idol.foot, GROUND - y) * 180) / Math.PI }, () =>
      drawIdolPost(g, idol, GROUND - y),
    );
    drawIdolHead(g, idol);
  });
  solid(g, svg(`M${idol.foot - 86} ${GROUND + 12}q30-44 86-32q60-14 86 32q-86 14-172 0Z`), "#e8e4ff", {
    outline: false,
  });
}

function drawTorch(g, x) {
  shadowOnSnow(g, x, 668, 30);
  glow(g, x, 668, [130, 36], "#ffa030", 0.6);
  tube(g, svg(`M${x} 666V520`), "#6a4020", 10);
  glow(g, x, 480, 130, "#ff9a2a", 0.55, "screen");
  flame(g, x, 516, 76, x / 100);
  solid(g, svg(`M${x - 28} 508h56q-4 26-28 26t-28-26Z`), IRON);
}

export function shrine(g) {
  sky(g, [0, 0, SCREEN.width, 570], ["#0c0630", "#341870", "#8a3c94", "#f08a80"], { stars: 150, seed: 6 });
  aurora(g, [0, SCREEN.width], 280, 190, "#ff6ad0", 2);
  sun(g, 1090, 190, 40, "#f0e4ff");
  mountains(g, [-40, 380, SCREEN.width + 80, 190], "#54449c", { peaks: 7, snow: "#e4d4ff", seed: 11 });
  snowfield(g, 540, "#d8d4fc");
  for (const [x, y, height] of [
    [40, 640, 330],
    [150, 600, 200],
    [1230, 600, 220],
    [1336, 650, 340],
    [1130, 572, 110],
  ])
    fir(g, x, y, height, { colour: "#1c3c5c", snow: "#e4e0ff" });
  for (const x of [236, 1070]) drawTorch(g, x);
  for (const idol of IDOLS) drawIdol(g, idol);
  snowfall(g, WHOLE_SCREEN, 90);
  vignette(g, WHOLE_SCREEN, 0.4, "#0c0428");
}

/** An idol's open eye, about the origin. */
export function burningEye(g, colour = "#ffe14a") {
  glow(g, 0, 0, 44, colour, 1);
  fill(g, oval(0, 0, 18, 14), radial(["#ffffff", lighten(colour, 0.4), colour]));
  fill(g, circle(0, 0, 6), "#2a0c14");
}

/** The idol's wrath, laid over its face. */
export function snarl(g) {
  onBothSides(g, () => {
    at(g, EYE_SPACING, 0, () => burningEye(g, "#ff2a1c"));
    solid(g, capsule(8, -8, 6, 58, -30, 8), "#2a0c14");
  });
  const jaws = box(-52, 52, 104, 62, 22);
  solid(g, jaws, "#3a0410", { outline: "#d8402c", outlineWidth: 4, depth: 0 });
  clipped(g, jaws, () => {
    fill(g, svg(`M-54 50${"l9 28l9-28".repeat(6)}Z`), ["#c8c0b0", "#ffffff"]);
    fill(g, svg(`M-45 116${"l9-26l9 26".repeat(5)}Z`), ["#ffffff", "#c8c0b0"]);
  });
}

/** The fisherman with his tambourine, standing on (x, y). */
export function dancer(g, pose, x, y, character = FISHERMAN) {
  const rightProp = (g) => at(g, 12, -22, { scale: 0.62 }, () => tambourine(g, pose.wag));
  shadowOnSnow(g, x, y - 2, 56);
  puppet(g, character, { rightProp, ...pose }, x, y, 210);
}
