// The place: the tinkerer's workshop at night, all green brick, copper pipes and clockwork.
import {
  across,
  alongEdge,
  arch,
  around,
  at,
  atCorners,
  barrel,
  blend,
  box,
  bricks,
  circle,
  clipped,
  emoji,
  fill,
  flame,
  floor,
  glow,
  GOLD,
  groundShadow,
  grown,
  IRON,
  lamp,
  PAPER,
  planks,
  polar,
  polyline,
  rim,
  rivet,
  SKIES,
  sky,
  solid,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
  WHOLE_SCREEN,
  WOOD,
} from "../../kit/machine/index.mjs";
import { BRASS, cog, COPPER, hammer, oilCan, saw, spanner } from "./tools.mjs";

export const WALL = "#1f7a78";

/** Copper pipe through points, with a flange on each stretch. */
export function pipe(g, points, width = 18) {
  stroke(g, polyline(points), "#00000050", width, { shadow: { blur: 6, x: 3, y: 5 } });
  tube(g, polyline(points), COPPER, width);
  points.slice(1).forEach((to, index) => {
    const upright = to[0] === points[index][0];
    at(g, ...blend(points[index], to, 0.5), { rotate: upright ? 90 : 0 }, () =>
      solid(g, box(-5, -width * 0.72, 10, width * 1.44, 3), BRASS, { depth: 2 }),
    );
  });
}

export function dial(g, x, y, radius, needle = 40) {
  solid(g, circle(x, y, radius), GOLD, { depth: 2, shadow: true });
  solid(g, circle(x, y, radius * 0.78), PAPER, { depth: 2 });
  times(7, (mark) => {
    const ends = [0.52, 0.68].map((reach) => polar(x, y, radius * reach, mark * 40 - 120));
    stroke(g, polyline(ends), mark > 4 ? "#e02f2b" : "#3a2a2a", 1.6);
  });
  stroke(g, polyline([[x, y], polar(x, y, radius * 0.58, needle)]), "#e02f2b", 2.2);
  rivet(g, x, y, radius * 0.12);
}

export function hangingLamp(g, x, y, reach = 300) {
  fill(g, svg(`M${x - 26} ${y}h52l${reach * 0.36} ${reach}h${-52 - reach * 0.72}Z`), ["#ffd87070", "#ffd87000"], {
    blur: 5,
    blend: "screen",
  });
  stroke(g, svg(`M${x} 0V${y - 24}`), "#1c1820", 3);
  lamp(g, x, y + 2, 11);
  solid(g, svg(`M${x - 34} ${y}q4-28 34-30q30 2 34 30Z`), "#d8402c", { depth: 4 });
}

export function blueprint(g, x, y, rotate) {
  at(g, x, y, { rotate }, () => {
    solid(g, box(-48, -58, 96, 116, 3), "#2a62c8", { depth: 0, shadow: true });
    const sketch = svg(
      "M-14-44h28v22h-28ZM-20-18h40v36h-40ZM-20-12l-14 22M20-12l14-18M-10 18v24h-8M10 18v24h8M-7-35v3M7-35v3",
    );
    stroke(g, sketch, "#dff0ff", 1.8);
    stroke(g, circle(0, 0, 9), "#dff0ff", 1.5, { dash: [2, 3] });
    stroke(g, box(-43, -53, 86, 106), "#dff0ff70", 1);
    rivet(g, 0, -53, 3.5, "#e02f2b");
  });
}

function drawRoundWindow(g, x, y) {
  const pane = circle(x, y, 76);
  clipped(g, pane, () => {
    sky(g, around(x, y, 160, 160), SKIES.night, { stars: 22 });
    sun(g, x + 26, y - 28, 17, "#dfe8ff");
    fill(g, svg(`M${x - 80} ${y + 80}v-44l22-18l22 18v-14h12v20l26-24l28 22v-26h12v18l38 14v34Z`), "#141238");
  });
  stroke(g, svg(`M${x - 76} ${y}h152M${x} ${y - 76}v152`), "#6a4010", 5);
  tube(g, pane, BRASS, 14);
  times(12, (index) => rivet(g, ...polar(x, y, 76, index * 30), 3));
}

function drawWorkbench(g) {
  planks(g, [20, 340, 250, 128], { colour: "#8a5a30", size: 32 });
  stroke(g, box(20, 340, 250, 128, 3), "#3a2010", 5);
  [saw, hammer, spanner].forEach((tool, index) =>
    at(g, 66 + index * 76, 404, { rotate: index ? 90 : -90, scale: 0.9 }, tool),
  );
  groundShadow(g, 140, 622, 170);
  for (const left of [14, 250]) solid(g, box(left, 530, 18, 94, 3), "#7a4420");
  solid(g, box(30, 530, 222, 50, 3), "#9a5a28");
  for (const left of [40, 146]) {
    solid(g, box(left, 540, 96, 32, 4), "#b5743a", { depth: 3 });
    rivet(g, left + 48, 556, 5, BRASS);
  }
  solid(g, box(-10, 514, 296, 20, 5), WOOD, { depth: 3 });
  at(g, 220, 490, { scale: 0.56 }, oilCan);
  emoji(g, "alarm-clock", 60, 516, 46, { anchor: [0.5, 1] });
  cog(g, 130, 494, 22, { colour: COPPER });
}

function drawBoiler(g, x) {
  groundShadow(g, x, 626, 120);
  for (const side of [-1, 1]) solid(g, box(x + side * 50 - 10, 596, 20, 32, 4), IRON);
  solid(g, box(x - 76, 350, 152, 254, [70, 70, 12, 12]), across(["#a04a1c", "#ffb070", COPPER, "#7a3010"]));
  for (const level of [418, 578]) {
    solid(g, box(x - 80, level, 160, 13, 4), BRASS, { depth: 2 });
    times(7, (_, t) => rivet(g, x - 68 + t * 136, level + 6, 2.6));
  }
  dial(g, x - 28, 462, 23);
  dial(g, x + 30, 466, 16, -50);
  solid(g, arch(x - 40, 500, 80, 70), IRON);
  fill(g, arch(x - 31, 509, 62, 54), ["#7a1408", "#ff8a1c"]);
  flame(g, x, 564, 50);
  times(4, (_, t) => stroke(g, svg(`M${x - 21 + t * 42} 510v54`), "#30353f", 4));
  glow(g, x, 610, [150, 60], "#ff9a2a", 0.5, "screen");
}

function scenery(g) {
  bricks(g, [0, 30, 1366, 550], { colour: WALL, size: [62, 27] });
  fill(g, box(0, 30, 1366, 550), ["#04102890", "#04102810", "#04102850"]);
  cog(g, 1330, 130, 104, { colour: "#b8862a", teeth: 14 });
  cog(g, 1252, 256, 56, { colour: COPPER, rotate: 12 });
  cog(g, 1334, 296, 42, { colour: "#8a94a6", teeth: 8 });
  pipe(g, [
    [-20, 84],
    [1196, 84],
    [1196, 360],
  ]);
  pipe(
    g,
    [
      [1190, 540],
      [1090, 540],
      [420, 540],
      [420, 590],
    ],
    13,
  );
  floor(g, [0, 576, 1366, 90], { colour: "#6a4a3a", checker: "#a8805c", size: 62 });
  solid(g, box(-5, 566, 1376, 13), "#4a2c1c", { depth: 2 });
  drawRoundWindow(g, 112, 212);
  blueprint(g, 1128, 236, 4);
  drawWorkbench(g);
  drawBoiler(g, 1196);
  barrel(g, 1326, 634, 104);
  groundShadow(g, 690, 640, 80);
  cog(g, 716, 604, 36, { colour: "#8a94a6" });
  solid(g, box(622, 590, 70, 52, 3), WOOD, { texture: () => planks(g, [622, 590, 70, 52], { size: 17 }) });
  at(g, 656, 582, { scale: 0.56 }, spanner);
  hangingLamp(g, 244, 170, 350);
  hangingLamp(g, 1124, 132, 350);
  glow(g, 520, 610, [300, 80], "#ffc860", 0.4, "screen");
  vignette(g, WHOLE_SCREEN, 0.5, "#04101c");
}

function rivetAndGear(g, outer) {
  rim(g, ...outer, { radius: 12, thickness: 5 });
  alongEdge(grown(outer, -9), 36, (x, y) => rivet(g, x, y, 2.6, BRASS));
  atCorners(g, outer, () => cog(g, 6, 6, Math.min(22, outer[2] * 0.07)));
}

export const LOOK = {
  name: "Torvelle",
  scenery,
  frame: { material: "steel", colour: "#b85a26", trim: GOLD, ornament: rivetAndGear },
  reels: { colour: "#fbf0d4", shade: "#b08a54" },
  indicators: "hexagon",
  well: ["#04161a", "#0e3a40"],
  cloth: "#25509c",
};
