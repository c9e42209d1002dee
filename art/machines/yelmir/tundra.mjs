// The far north: its sky, its snow and the camp that stands round the reels.
import {
  alpha,
  arch,
  at,
  barrel,
  blob,
  box,
  CABINET_AREA,
  circle,
  clipped,
  fill,
  fir,
  glow,
  hills,
  mix,
  mountains,
  oval,
  planks,
  polar,
  polyline,
  radial,
  random,
  rope,
  SCREEN,
  sky,
  solid,
  sparkles,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
  wave,
} from "../../kit/machine/index.mjs";
import { fish } from "./cast.mjs";

export const SNOW = "#e6f2ff";
/** What a bonus game has to cover: all that is not under the top panel. */
export const BACKDROP = [0, 52, SCREEN.width, SCREEN.height - 52];
const SNOW_SHADE = "#8fb0e6";
const POLAR_NIGHT = ["#050a2c", "#0c2460", "#1c5c94", "#58b8c8"];

/** A curtain of northern lights whose hem winds about `level`. */
export function aurora(g, [left, width], level, height, colour, seed = 1) {
  const next = random(seed);
  const [first, second] = [next(), next()];
  const light = [alpha("#b060ff", 0), alpha("#9a70ff", 0.1), alpha(colour, 0.2), alpha(colour, 0.5), alpha(colour, 0)];
  const stops = [0, 0.35, 0.7, 0.92, 1].map((offset, index) => [offset, light[index]]);
  times(Math.round(width / 4), (_, t) => {
    const hem = level + (wave(t, 1.6, first) * 0.26 + wave(t, 4.3, second) * 0.09) * height;
    const tall = height * (0.85 + 0.15 * wave(t, 13, first) + next(-0.08, 0.08));
    fill(g, box(left + t * width - 4, hem - tall, 8, tall), stops, { blend: "screen", opacity: next(0.6, 1) });
  });
}

/** Snow from `level` down to the bottom of the screen, with drifts and glints. */
export function snowfield(g, level, colour = SNOW) {
  const depth = SCREEN.height - level;
  hills(g, [0, level, SCREEN.width, depth + 200], mix(colour, SNOW_SHADE, 0.4), { rise: 30, seed: 4 });
  hills(g, [0, level + depth * 0.24, SCREEN.width, depth + 400], colour, { rise: 34, humps: 1.8, seed: 9 });
  const next = random("drifts");
  times(34, () => {
    const [x, y, half] = [next(SCREEN.width), level + next(0.3, 1) * depth, next(30, 80)];
    fill(g, svg(`M${x - half} ${y}q${half} -12 ${2 * half} 0q${-half} -4 ${-2 * half} 0Z`), alpha(SNOW_SHADE, 0.5));
  });
  sparkles(g, [0, level + 40, SCREEN.width, depth - 40], { count: 30, size: 6, colour: "#dff4ff" });
}

export function snowfall(g, [x, y, width, height], count) {
  const next = random("snowfall");
  times(count, () => fill(g, circle(x + next(width), y + next(height), next(1, 2.8)), alpha("#fff", next(0.4, 0.9))));
}

export const shadowOnSnow = (g, x, y, radius) => glow(g, x, y, [radius * 1.3, radius * 0.26], "#24408c", 0.85);

/** A cap of snow on something whose top edge is centred on (x, y). */
export function snowCap(g, x, y, width) {
  const cap = svg("M-50 4Q-54-6-40-7Q-10-13 20-8Q54-10 50 4Q44 10 34 5Q24 13 12 5Q-6 9-16 5Q-28 14-36 5Q-46 9-50 4Z");
  at(g, x, y, { scale: [width / 100, 1] }, () => solid(g, cap, "#ffffff", { outline: SNOW_SHADE, outlineWidth: 0.6 }));
}

export function igloo(g, x, y, width) {
  const blocks = () =>
    times(5, (row) => {
      const level = -row * 13;
      stroke(g, svg(`M-54 ${level - 14}Q0 ${level - 5} 54 ${level - 14}`), "#6f9ad8", 0.7);
      times(7, (column) => {
        const joint = (column - 3 + (row % 2) / 2) * (17 - row * 1.6);
        const top = level - 9.5 - (joint / 54) ** 2 * 4.5;
        stroke(g, svg(`M${joint * 0.92} ${top}L${joint} ${top + 13}`), "#6f9ad8", 0.7);
      });
    });
  const ice = { outline: "#3c5c9c", outlineWidth: 0.5 };
  shadowOnSnow(g, x, y, width * 0.6);
  at(g, x, y, { scale: width / 100 }, () => {
    solid(g, svg("M-50-2C-52-82 52-82 50-2Q0 8-50-2Z"), "#d4e8ff", { ...ice, texture: blocks, depth: 12 });
    solid(g, arch(-8, -34, 44, 40), "#eaf5ff", { ...ice, depth: 3 });
    for (const degrees of [-90, -54, -18, 18, 54, 90])
      stroke(g, polyline([14, 22].map((reach) => polar(14, -12, reach, degrees))), "#6f9ad8", 0.7);
    fill(g, arch(0, -26, 28, 32), radial(["#fff6c0", "#ffb43c", "#c8501c"], { y: 0.9, reach: 0.95 }));
    glow(g, 16, 9, [46, 13], "#ffb43c", 0.9);
  });
}

export function iceberg(g, x, y, width, height) {
  const peaks = svg("M-50 0L-40-44L-26-52L-14-100L6-86L16-58L32-66L50 0Z");
  const facets = svg("M-14-100L6-86L16-58L8 0H-6L-4-52ZM32-66L50 0H26ZM-26-52L-20 0H-32Z");
  at(g, x, y, { scale: [width / 100, height / 100] }, () => {
    at(g, 0, 0, { scale: [1, -0.3], opacity: 0.35 }, () => fill(g, peaks, "#ffffff"));
    fill(g, peaks, ["#ffffff", "#d8f0ff", "#8cd4f0"]);
    fill(g, facets, ["#8fb8f0", "#4c94d8"]);
  });
}

function dryingRack(g, x, y) {
  shadowOnSnow(g, x, y, 96);
  for (const side of [-1, 1])
    for (const lean of [-1, 1]) tube(g, svg(`M${x + side * 72 + lean * 18} ${y}l${-lean * 26} -156`), "#8a5428", 7);
  tube(g, svg(`M${x - 92} ${y - 132}h184`), "#a8692e", 7);
  ["#3fa8e8", "#ff9a24", "#8fb4d0"].forEach((colour, index) => {
    const hook = x + (index - 1) * 38;
    stroke(g, svg(`M${hook} ${y - 132}v20`), "#f0dcb0", 1.5);
    at(g, hook, y - 88, { rotate: -90, scale: 0.56 }, () => fish(g, { colour }));
  });
  snowCap(g, x, y - 138, 124);
}

function loadedSled(g, x, y) {
  at(g, x, y, () => {
    for (const strut of [-36, 0, 36]) tube(g, svg(`M${strut} -4V-22`), "#8a5428", 6);
    tube(g, svg("M58-3H-50Q-78-6-70-32"), "#c8402c", 6);
    tube(g, svg("M56-24V-76"), "#a8692e", 6);
    solid(g, box(-6, -70, 54, 44, 4), "#c08040", { texture: () => planks(g, [-6, -70, 54, 44], { size: 15 }) });
    solid(g, box(-54, -56, 52, 30, 14), "#1f9e8a");
    for (const strap of [-40, -18, 22])
      rope(
        g,
        [
          [strap, strap > 0 ? -68 : -54],
          [strap, -26],
        ],
        4,
      );
    tube(g, svg("M-60-24H58"), "#a8692e", 8);
    snowCap(g, 21, -71, 56);
  });
}

/** A hole in the ice, centred on (x, y). */
export function iceHole(g, x, y, radius) {
  at(g, x, y, { scale: radius / 60 }, () => {
    const lip = blob(
      times(14, (index) => polar(0, 0, index % 2 ? 68 : 75, (index * 360) / 14)).map(([a, b]) => [a, b * 0.4]),
    );
    solid(g, lip, "#ffffff", { outline: "#6f9ad8", depth: 5, shadow: { blur: 6, y: 3, colour: "#24408c80" } });
    const opening = oval(0, 0, 57, 20);
    fill(g, opening, ["#9ee0f8", "#3c98d8"]);
    clipped(g, opening, () => {
      fill(g, oval(0, 9, 58, 20), ["#062050", "#1460b0"]);
      stroke(g, oval(0, 7, 32, 7), "#8fdcff90", 1.6);
      stroke(g, oval(0, 7, 15, 3), "#8fdcffc0", 1.6);
    });
    stroke(g, opening, "#3c6cb0", 1.2);
  });
}

export function polarSky(g, [x, y, width, height]) {
  sky(g, [x, y, width, height], POLAR_NIGHT, { stars: Math.round((width * height) / 4200) });
  aurora(g, [x, width], y + height * 0.42, height * 0.42, "#3cffb0", 3);
  aurora(g, [x, width], y + height * 0.64, height * 0.3, "#40e0ff", 8);
}

function camp(g) {
  polarSky(g, [0, 30, SCREEN.width, 470]);
  sun(g, 1262, 136, 28, "#dfeaff");
  mountains(g, [-40, 330, SCREEN.width + 80, 170], "#5878c0", { peaks: 8, snow: "#e0eeff", seed: 5 });
  snowfield(g, 470, "#cfe2fc");
  for (const [x, y, height] of [
    [30, 520, 210],
    [104, 500, 140],
    [262, 506, 120],
    [1110, 506, 130],
    [1330, 530, 230],
    [1256, 504, 140],
  ])
    fir(g, x, y, height, { colour: "#145a58", snow: SNOW });
  igloo(g, 168, 606, 270);
  dryingRack(g, 1188, 630);
  iceHole(g, 1316, 634, 34);
  shadowOnSnow(g, 420, 636, 62);
  loadedSled(g, 416, 638);
  barrel(g, 520, 628, 62);
  snowCap(g, 520, 572, 42);
  glow(g, 690, 634, [190, 60], "#ffa030", 0.75);
  snowfall(g, CABINET_AREA, 130);
  vignette(g, CABINET_AREA, 0.4, "#040828");
}

export const LOOK = {
  name: "Yelmir",
  scenery: camp,
  frame: { material: "ice", colour: "#58b4ec" },
  reels: { colour: "#eef9ff", shade: "#78aede" },
  indicators: "hexagon",
  well: ["#040c28", "#10306c"],
  lettering: { fill: ["#ffffff", "#d8f6ff", "#6cc8f8"], outline: "#0c2460" },
  cloth: "#16508f",
};
