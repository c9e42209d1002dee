// What stands and shines by the lake at night: painted hives, lanterns, toadstools, fireflies and the owl.
import {
  alpha,
  at,
  box,
  circle,
  curve,
  darken,
  fill,
  glow,
  grain,
  groundShadow,
  hump,
  lerp,
  lighten,
  mix,
  oval,
  polygon,
  radial,
  random,
  solid,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { drips, hexagon } from "../drellamy/honey.mjs";

const PAINT = "#2fb4c0";
const ROOF = "#e0503c";
const TIMBER = "#8a5a3c";
export const LAMPLIGHT = "#ffc850";

export const hiveTray = (g) => solid(g, box(-66, -24, 132, 26, 5), "#f4e4c4", { depth: 4, outline: "#5a3820" });

/** A wooden hive like a little house with its lights on, standing on the origin, 144 wide and 156 high. */
export function hiveHouse(g) {
  const lit = radial(["#fffbd8", LAMPLIGHT, "#f08a14"]);
  const boards = () => times(5, (row) => fill(g, box(-60, -44 - row * 22, 120, 2), alpha(darken(PAINT, 0.6), 0.7)));
  solid(
    g,
    polygon(
      [
        [-59, -20],
        [-59, -108],
        [0, -146],
        [59, -108],
        [59, -20],
      ],
      3,
    ),
    PAINT,
    { texture: boards, depth: 8 },
  );
  hiveTray(g);
  tube(g, svg("M-66-102L0-147L66-102"), ROOF, 16);
  glow(g, 0, -62, 58, LAMPLIGHT, 0.7);
  solid(g, hexagon(0, -92, 19), lit, { outline: "#fff4dc", outlineWidth: 3, depth: 0 });
  stroke(g, svg("M0-109V-75M-15-92H15"), "#8a4c14", 2);
  solid(g, box(-30, -48, 60, 15, 7.5), ["#2a1004", "#a85410"], { outline: "#fff4dc", outlineWidth: 2.4, depth: 0 });
  drips(g, -27, -36, 54, [6, 17, 10], 7);
}

/** A low bench whose top is at the origin; its feet are 62 lower. */
export function trestle(g) {
  groundShadow(g, 0, 60, 82, 0.7);
  tube(g, svg("M-44 36H44"), darken(TIMBER, 0.2), 8);
  for (const side of [-1, 1]) tube(g, svg(`M${side * 40} 8L${side * 52} 56`), TIMBER, 14);
  solid(g, box(-70, -1, 140, 15, 5), TIMBER, { depth: 3, texture: () => grain(g, [-70, 0, 140, 15], TIMBER) });
}

/** A lit paper lantern that hangs from (x, y). */
export function lantern(g, x, y, radius, colour) {
  at(g, x, y, { scale: radius / 30 }, () => {
    glow(g, 0, 38, 100, colour, 0.6, "screen");
    stroke(g, svg("M0 0V10M0 66V80"), "#f0c060", 2.5);
    const paper = oval(0, 38, 31, 27);
    fill(g, paper, radial(["#fffbd8", lighten(colour, 0.3), darken(colour, 0.15)], { reach: 0.52 }));
    for (const half of [11, 23, 31]) stroke(g, oval(0, 38, half, 27), alpha(darken(colour, 0.45), 0.55), 1.3);
    for (const level of [8, 62]) solid(g, box(-11, level, 22, 6, 2), "#5a2c20", { depth: 0, outlineWidth: 0.5 });
  });
}

/** Lanterns on a cord that sags between two points. */
export function garland(g, [x, y], [toX, toY], count, radius) {
  const colours = ["#ff8a2a", "#ff5a9a", "#ffd23c", "#5adcc8"];
  const point = (t) => [lerp(x, toX, t), lerp(y, toY, t) + hump(t) * Math.abs(toX - x) * 0.08];
  stroke(g, curve(times(9, (_, t) => point(t))), "#d8b488", 2);
  times(count, (index) => lantern(g, ...point((index + 0.5) / count), radius, colours[index % colours.length]));
}

/** A toadstool that grows from (x, y). */
export function toadstool(g, x, y, height, colour, rotate = 0) {
  const spots = () =>
    [
      [-24, -70, 7],
      [4, -86, 8],
      [27, -68, 6],
    ].forEach((spot) => fill(g, circle(...spot), "#ffffffd0"));
  at(g, x, y, { scale: height / 100, rotate }, () => {
    solid(g, svg("M-14 0Q-8-30-10-60H10Q8-30 14 0Q0 6-14 0Z"), "#e8ecff", { depth: 5 });
    solid(g, svg("M-50-58Q-44-100 0-100Q44-100 50-58Q0-44-50-58Z"), colour, { texture: spots, depth: 6 });
  });
}

/** A pumpkin lying on (x, y). */
export function pumpkin(g, x, y, width) {
  at(g, x, y, { scale: width / 100 }, () => {
    tube(g, svg("M0-66Q0-80 10-84"), "#4a8a34", 9);
    for (const [along, half] of [
      [-28, 22],
      [28, 22],
      [-14, 22],
      [14, 22],
      [0, 17],
    ])
      solid(g, oval(along, -35, half, 35 - Math.abs(along) * 0.12), "#f58220", { depth: 6, outlineWidth: 0.8 });
  });
}

export function fireflies(g, [x, y, width, height], count) {
  const next = random(count);
  times(count, () => {
    const [place, size] = [[x + next(width), y + next(height)], next(1.4, 2.8)];
    glow(g, ...place, size * 7, "#e4ff6a", 0.85, "screen");
    fill(g, circle(...place, size), "#fcffd8");
  });
}

export function mapleLeaf(g, x, y, size, rotate, colour = "#f0561e") {
  const half = [
    [0, -50],
    [9, -32],
    [19, -37],
    [15, -10],
    [29, -24],
    [33, -15],
    [48, -18],
    [42, -1],
    [49, 4],
    [24, 22],
    [27, 32],
    [2, 28],
  ];
  const blade = polygon(
    [
      ...half,
      ...half
        .slice(1)
        .reverse()
        .map(([along, level]) => [-along, level]),
    ],
    2.5,
  );
  const veins = () =>
    stroke(g, svg("M0 28V-36M0 22L34-8M0 22L-34-8M0-4L9-18M0-4L-9-18"), alpha(lighten(colour, 0.6), 0.8), 2);
  at(g, x, y, { scale: size / 100, rotate }, () => {
    stroke(g, svg("M0 24Q0 40 5 50"), darken(colour, 0.2), 5);
    solid(g, blade, [lighten(mix(colour, "#ffc820", 0.5), 0.1), colour, darken(colour, 0.2)], {
      texture: veins,
      depth: 4,
    });
  });
}

/** An owl about the origin, 100 high. */
export function owl(g) {
  const feathers = "#a874dc";
  for (const side of [-1, 1]) solid(g, oval(side * 14, 47, 10, 5), "#ffb020", { depth: 0 });
  solid(g, svg("M-36-50Q-24-40-12-40H12Q24-40 36-50Q42-30 39-14Q52 46 0 46Q-52 46-39-14Q-42-30-36-50Z"), feathers);
  fill(g, oval(0, 22, 23, 22), "#f4e4ff");
  stroke(g, svg("M-15 16q5 7 10 0q5 7 10 0q5 7 10 0M-10 28q5 7 10 0q5 7 10 0"), feathers, 2);
  for (const side of [-1, 1]) {
    solid(g, oval(side * 37, 17, 10, 24, side * 8), darken(feathers, 0.25));
    solid(g, circle(side * 17, -16, 18), "#fffaf0", { depth: 2, outline: darken(feathers, 0.5) });
    fill(g, circle(side * 16, -15, 11), ["#f08a0c", "#ffd83c"]);
    fill(g, circle(side * 16, -15, 7), "#1c1020");
    fill(g, circle(side * 16 - 3, -19, 3), "#ffffff");
  }
  solid(
    g,
    polygon(
      [
        [-7, -7],
        [7, -7],
        [0, 9],
      ],
      3,
    ),
    "#ffb020",
    { depth: 1.5 },
  );
}
