// The crystal mine: its rock, timber and lights, and the look that the cabinet and the risk table share.
import {
  across,
  at,
  barrel,
  boundsOf,
  box,
  BRONZE,
  CABINET_AREA,
  capsule,
  darken,
  fill,
  flame,
  gem,
  glow,
  grain,
  groundShadow,
  hump,
  IRON,
  lerp,
  lighten,
  mix,
  oval,
  pointIn,
  polar,
  polygon,
  polyline,
  random,
  rivet,
  rock,
  SCREEN,
  SILVER,
  solid,
  sparkle,
  stroke,
  svg,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { cart, crystals, goldNuggets, lantern, RUBY, shovel } from "./gear.mjs";

export const AQUA = "#2fe0f0";
export const AMETHYST = "#c85cff";
const TIMBER = "#8c5428";
const ROCK = "#4a4478";
/** Where the game puts the flames of the cabinet's torches: the top-left corners of their frames. */
export const TORCHES = [
  [0.866, 0.672],
  [0.085, 0.658],
];
export const FLAME = { width: 64, height: 84 };

/** A row of stone spikes from `level`; a negative length makes them stand. */
function spikes(g, level, length, colour, { pitch = 70, seed = 1 } = {}) {
  const next = random(seed);
  times(Math.ceil(SCREEN.width / pitch) + 1, (index) => {
    const [half, reach] = [pitch * next(0.35, 0.7), length * next(0.3, 1)];
    at(g, index * pitch + next(-20, 20), level, () => {
      const spike = svg(
        `M${-half} 0Q${-half * 0.3} ${reach * 0.3}-3 ${reach}H3Q${half * 0.3} ${reach * 0.3} ${half} 0Z`,
      );
      fill(g, spike, across([lighten(colour, 0.14), colour, darken(colour, 0.25)]));
    });
  });
}

/** The far depth of a cavern whose ground begins at `groundLine`. tones: the roof, the haze and the glow. */
export function cavern(g, groundLine, [roof, haze, light]) {
  fill(g, box(0, 0, SCREEN.width, groundLine + 4), [roof, mix(roof, haze, 0.5), haze, light]);
  spikes(g, groundLine, -300, mix(haze, light, 0.12), { pitch: 110, seed: 4 });
  spikes(g, 40, 320, mix(roof, haze, 0.62), { pitch: 96, seed: 2 });
  spikes(g, groundLine, -150, mix(roof, haze, 0.68), { pitch: 84, seed: 7 });
  spikes(g, 40, 170, mix(roof, haze, 0.22), { pitch: 64, seed: 3 });
}

export function ground(g, top, colour = "#54466e") {
  const next = random(top);
  const skyline = times(24, (_, t) => [t * SCREEN.width, top + next(-6, 4)]);
  const slab = polygon([...skyline, [SCREEN.width, SCREEN.height], [0, SCREEN.height]]);
  fill(g, slab, [darken(colour, 0.4), colour, lighten(colour, 0.06), darken(colour, 0.3)]);
  stroke(g, polyline(skyline), lighten(colour, 0.2), 2);
  times(Math.round((SCREEN.height - top) * 0.45), () => {
    const [x, depth] = [next(SCREEN.width), next()];
    const [y, size] = [lerp(top + 10, SCREEN.height, depth), next(3, 8) * (1 + depth)];
    fill(g, oval(x + 1, y + size * 0.3, size * 1.2, size * 0.4), "#10081c50");
    fill(g, oval(x, y, size, size * 0.5), [lighten(colour, 0.24), darken(colour, 0.12)]);
  });
}

function rockWall(g, shape, colour = ROCK) {
  const { x, y, width, height } = boundsOf(shape);
  const texture = () => rock(g, [x, y, width, height], { colour, size: 76, seed: x });
  solid(g, shape, colour, { texture, depth: 14, shadow: { blur: 18, y: 0 } });
}

/** Walls that close a cavern in on both sides. */
export function sideWalls(g, foot, colour) {
  const wall = svg(
    `M-20 20H250L206 96L150 130L128 220L96 270L112 380L88 440L132 ${foot - 30}L150 ${foot}L-20 ${foot + 20}Z`,
  );
  rockWall(g, wall, colour);
  at(g, SCREEN.width, 0, { flip: true }, () => rockWall(g, wall, colour));
}

export function glowingCrystals(g, x, y, height, colour, rotate = 0) {
  const heart = polar(x, y, height * 0.5, rotate);
  glow(g, ...heart, height * 1.5, colour, 0.6, "screen");
  crystals(g, x, y, height, colour, rotate);
  sparkle(g, ...polar(x, y, height * 0.8, rotate - 6), height * 0.15, { colour: lighten(colour, 0.6) });
}

/** A beam between two points, bolted at both ends. */
export function timber(g, x, y, toX, toY, width = 24, colour = TIMBER) {
  const length = Math.hypot(toX - x, toY - y);
  const area = [0, -width / 2, length, width];
  at(g, x, y, { rotate: (Math.atan2(toY - y, toX - x) * 180) / Math.PI }, () => {
    solid(g, box(...area, 3), colour, { texture: () => grain(g, area, colour, x), depth: 4, shadow: true });
    for (const along of [width * 0.6, length - width * 0.6]) rivet(g, along, 0, width * 0.15);
  });
}

/** A track across the screen, seen from the side, on which wheels stand at `level`. */
export function track(g, level) {
  times(32, (sleeper) => solid(g, box(sleeper * 44 - 6, level + 6, 26, 10, 2), "#74441e", { depth: 0 }));
  solid(g, box(-4, level, SCREEN.width + 8, 7), SILVER, { depth: 0 });
}

export function hangingLantern(g, x, top, y) {
  glow(g, x, y, 170, "#ffb040", 0.55, "screen");
  stroke(g, svg(`M${x} ${top}V${y - 32}`), "#9aa2b4", 3, { dash: [5, 5] });
  at(g, x, y, { scale: 0.62 }, lantern);
}

export function cartOfGems(g, x, y, scale) {
  const colours = [AQUA, RUBY, "#ffd23c", "#40e070", AMETHYST];
  const heap = () =>
    times(9, (index, t) =>
      gem(g, lerp(-46, 46, t), -hump(t) * (index % 2 ? 6 : 22) - 4, 17, colours[index % 5], {
        rotate: wave(t, 2.3) * 30,
      }),
    );
  at(g, x, y - 60 * scale, { scale }, () => cart(g, heap));
}

/** A pit prop with a torch's holder; the flame is a sprite at the cabinet and painted at the risk table. */
function torchPost(g, corner, lit) {
  const [left, top] = pointIn(CABINET_AREA, ...corner);
  const [x, y] = [left + FLAME.width / 2, top + FLAME.height - 8];
  timber(g, x, 40, x, 590, 40);
  for (const side of [-1, 1]) timber(g, x + side * 8, 190, x + side * 96, 100, 20);
  glow(g, x, y - 24, 230, "#ff9a30", 0.62, "screen");
  solid(g, box(x - 23, y + 34, 46, 14, 3), IRON, { depth: 2, shadow: true });
  solid(g, capsule(x, y, 8, x, y + 72, 4), "#5a3418", { shadow: true });
  if (lit) flame(g, x, y + 2, 64);
  solid(g, svg(`M${x - 18} ${y - 2}h36l-8 20h-20Z`), BRONZE, { depth: 3 });
}

const shaft = (torchesLit) => (g) => {
  cavern(g, 570, ["#120c30", "#28408c", "#2aa8c0"]);
  ground(g, 560);
  sideWalls(g, 580);
  TORCHES.forEach((corner) => torchPost(g, corner, torchesLit));
  timber(g, -20, 92, SCREEN.width + 20, 92, 34);
  glowingCrystals(g, 246, 570, 104, AQUA, 6);
  glowingCrystals(g, 1118, 572, 120, AMETHYST, -6);
  glowingCrystals(g, 20, 420, 84, AMETHYST, 52);
  glowingCrystals(g, 1350, 300, 76, AQUA, -58);
  glowingCrystals(g, 1346, 470, 60, RUBY, -40);
  for (const x of [236, SCREEN.width - 236]) hangingLantern(g, x, 108, 210);
  track(g, 634);
  cartOfGems(g, 150, 634, 1.12);
  groundShadow(g, 1280, 622, 80);
  barrel(g, 1300, 622, 104);
  at(g, 1236, 560, { rotate: 12 }, shovel);
  at(g, 1040, 586, { scale: 0.42 }, goldNuggets);
};

function crossBeams(g, [x, y, width, height]) {
  for (const level of [y + 7, y + height - 7]) timber(g, x - 7, level, x + width + 7, level, 18, "#7c4822");
}

export const LOOK = {
  name: "Quibbet",
  scenery: shaft(false),
  frame: { material: "wood", colour: "#6e4020", trim: SILVER, ornament: crossBeams },
  reels: { colour: "#3a3f8c", shade: "#151238" },
  indicators: "hexagon",
  well: ["#0a0820", "#201a50"],
  cloth: "#34409c",
};
export const RISK_LOOK = { ...LOOK, scenery: shaft(true) };
