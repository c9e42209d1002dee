// The place: base camp at dawn, under peaks that have just caught the sun.
import {
  alpha,
  arch,
  at,
  box,
  circle,
  cloud,
  curve,
  darken,
  emoji,
  fill,
  fir,
  glow,
  groundShadow,
  hills,
  hump,
  lerp,
  logs,
  mountains,
  oval,
  PLATINUM,
  polygon,
  puff,
  random,
  rock,
  sky,
  solid,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { iceAxe, ropeCoil, snowCap } from "./cast.mjs";

export const DAWN = ["#23348f", "#5a62c8", "#e88ab8", "#ffc08a", "#ffe9b8"];
const PENNANT_COLOURS = ["#ee3a6a", "#ffd23c", "#13b8ad", "#ff8a2a", "#ffffff"];

function drawCableCar(g) {
  stroke(g, svg("M-10 250Q150 222 320 128"), "#241c48", 2.5);
  at(g, 214, 181, () => {
    tube(g, svg("M-10 4L10-5M0 0V26"), "#4a4668", 4);
    solid(g, box(-32, 24, 64, 56, 14), "#e02f2b");
    for (const left of [-25, 3]) solid(g, box(left, 33, 22, 22, 5), ["#fff6c0", "#ffb84a"], { depth: 2 });
    fill(g, box(-31, 62, 62, 5), "#fff1c9");
    snowCap(g, 0, 25, 58, 10);
  });
}

function drawChalet(g) {
  const walls = polygon([
    [-92, 0],
    [-92, -104],
    [0, -178],
    [92, -104],
    [92, 0],
  ]);
  solid(g, box(38, -196, 26, 70, 2), "#8a8296");
  times(3, (index) =>
    puff(g, 54 + index * 13, -214 - index * 28, 13 + index * 6, { opacity: 0.7 - index * 0.2, seed: index }),
  );
  solid(g, walls, "#a5622c", { texture: () => logs(g, [-92, -180, 184, 180], { colour: "#a5622c", size: 17 }) });
  for (const [x, y] of [
    [-48, -62],
    [0, -122],
    [52, -62],
  ]) {
    glow(g, x, y, 52, "#ffc04a", 0.7, "screen");
    solid(g, box(x - 24, y - 16, 48, 32, 2), "#178a80", { depth: 2 });
    solid(g, box(x - 14, y - 17, 28, 34, 3), ["#fff6c0", "#ffae3a"], { depth: 2 });
    stroke(g, svg(`M${x} ${y - 17}v34M${x - 14} ${y}h28`), "#5a2c10", 2);
  }
  solid(g, arch(-15, -56, 34, 56), "#6a2c18");
  tube(g, svg("M-110-90L0-180L110-90"), "#5a2c18", 13);
  tube(g, svg("M-112-101L0-192L112-101"), "#ffffff", 16, { outline: "#8fa8dc" });
  snowCap(g, 0, 0, 230, 22, 4);
}

/** It stands on the origin, lit from within. */
export function tent(g, colour) {
  solid(g, svg("M-20-128Q22-114 62-116Q84-50 122-10L58 2Z"), darken(colour, 0.16));
  solid(g, svg("M-20-128Q-44-52-98 0H58Q6-52-20-128Z"), colour);
  fill(g, svg("M-20-98Q-28-40-54 0H16Q-12-40-20-98Z"), ["#7a2c10", "#ff9a3a", "#ffe9a0"]);
  tube(g, svg("M-20-124V-142"), "#c9ced8", 3);
}

function drawPitchedTent(g) {
  groundShadow(g, 10, 0, 140, 0.3);
  stroke(g, svg("M-20-128L-128 6M62-116L140 0"), "#fff1c9", 1.5);
  tent(g, "#ffc62e");
  glow(g, -20, -4, [80, 30], "#ffc04a", 0.7);
}

export function drawPennants(g, [fromX, fromY], [toX, toY], count) {
  const points = times(count + 2, (_, t) => [lerp(fromX, toX, t), lerp(fromY, toY, t) + hump(t) * 26]);
  stroke(g, curve(points), "#3a2a48", 1.5);
  points.slice(1, -1).forEach((point, index) => {
    const colour = PENNANT_COLOURS[index % PENNANT_COLOURS.length];
    at(g, ...point, () => solid(g, svg("M-10 0H10L1 26Z"), colour, { depth: 2, outlineWidth: 0.6 }));
  });
}

export function snowfall(g, [x, y, width, height], count) {
  const next = random("snowfall");
  times(count, () => fill(g, circle(x + next(width), y + next(height), next(1, 2.6)), alpha("#fff", next(0.4, 0.9))));
}

function scenery(g) {
  sky(g, [0, 30, 1366, 420], DAWN, { stars: 40 });
  sun(g, 1262, 236, 30);
  cloud(g, 90, 160, 170, { colour: "#ffd0dc" });
  cloud(g, 1180, 140, 190, { colour: "#ffd0dc", seed: 2 });
  mountains(g, [-20, 150, 1406, 330], "#8a74cc", { peaks: 7, snow: "#ffe2dc", seed: 3 });
  mountains(g, [-60, 290, 1486, 230], "#4c56a8", { peaks: 9, snow: "#f2ecff", seed: 8 });
  drawCableCar(g);
  hills(g, [0, 440, 1366, 240], "#b4c4f2", { rise: 40, seed: 2 });
  const next = random("firs");
  times(34, (_, t) =>
    fir(g, t * 1366 + next(-14, 14), next(484, 512), next(60, 105), { colour: "#1c6470", snow: "#e4eeff" }),
  );
  hills(g, [0, 500, 1366, 420], "#e4eeff", { rise: 30, seed: 5 });
  times(26, () => fill(g, oval(next(1366), next(545, 660), next(24, 70), next(2, 5)), "#7f9ce040", { blur: 1.5 }));
  at(g, 1196, 566, () => drawChalet(g));
  fir(g, 1340, 640, 270, { colour: "#17605c", snow: "#ffffff" });
  fir(g, 40, 620, 300, { colour: "#17605c", snow: "#ffffff" });
  drawPennants(g, [44, 350], [300, 372], 8);
  drawPennants(g, [1066, 322], [1196, 374], 4);
  at(g, 250, 628, { scale: 0.92 }, drawPitchedTent);
  glow(g, 640, 622, [190, 56], "#ffa23a", 0.6);
  groundShadow(g, 480, 626, 76, 0.3);
  emoji(g, "backpack", 452, 628, 66, { anchor: [0.5, 1], outline: "#3a1a12", outlineWidth: 1 });
  at(g, 514, 586, { scale: 0.7, rotate: 14 }, iceAxe);
  at(g, 500, 624, { scale: [0.7, 0.36] }, ropeCoil);
  snowfall(g, [0, 60, 1366, 600], 150);
  vignette(g, WHOLE_SCREEN, 0.35, "#141858");
}

function capWithSnow(g, [x, y, width]) {
  for (const side of [0.13, 0.87]) snowCap(g, x + width * side, y - 1, width * 0.3, 15, side);
}

export const LOOK = {
  name: "Spindrel",
  scenery,
  frame: {
    material: "rope",
    colour: "#56649a",
    trim: PLATINUM,
    accent: "#ee4a3a",
    texture: (g, outer, { colour }) => rock(g, outer, { colour, size: 44 }),
    decorate: capWithSnow,
  },
  reels: { colour: "#eef7ff", shade: "#86a8dc" },
  indicators: "diamond",
  well: ["#0a1038", "#1c2a68"],
  lettering: { fill: ["#ffffff", "#e4f6ff", "#7cc8f8"], outline: "#14246a" },
  cloth: "#1f5c9c",
};
