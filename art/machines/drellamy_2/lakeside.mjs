// The lakeside on an autumn night, and the look of birch and lamplight that the cabinet, the risk table and the icon share.
import {
  alpha,
  at,
  box,
  circle,
  cloud,
  fill,
  fir,
  foliage,
  glow,
  GOLD,
  grass,
  groundShadow,
  grown,
  hills,
  lamp,
  lerp,
  mountains,
  oval,
  polar,
  radial,
  random,
  SCREEN,
  sky,
  solid,
  stroke,
  svg,
  times,
  water,
} from "../../kit/machine/index.mjs";
import { NIGHT_BEAR } from "../drellamy/bear.mjs";
import { greatTrunk, hollow } from "../drellamy/garden.mjs";
import {
  fireflies,
  garland,
  hiveHouse,
  hiveTray,
  LAMPLIGHT,
  lantern,
  mapleLeaf,
  owl,
  pumpkin,
  toadstool,
  trestle,
} from "./orchard.mjs";

export const NIGHT_SKY = ["#0c0c40", "#2c2488", "#7a48b8", "#e88ab0"];
const BARK = "#5a3858";
const AUTUMN = ["#e8621c", "#c8342c", "#f09a1c"];

export function fullMoon(g, x, y, radius) {
  glow(g, x, y, radius * 4, "#b8c4ff", 0.75);
  fill(g, circle(x, y, radius), radial(["#fffef0", "#fff6c8", "#f0dc98"], { x: 0.4, y: 0.38, reach: 0.66 }));
  [
    [-0.4, -0.2, 0.2],
    [0.3, 0.35, 0.26],
    [0.25, -0.5, 0.13],
    [-0.3, 0.5, 0.11],
  ].forEach(([along, down, size]) =>
    fill(g, circle(x + along * radius, y + down * radius, size * radius), ["#d8c08070", "#e8d8a030"]),
  );
}

/** The sky, the far shore and the lake as far as the bank, which begins at `bank`. */
function lake(g, bank, moonX) {
  const shore = bank - 104;
  const next = random("shore");
  sky(g, [0, 0, SCREEN.width, shore], NIGHT_SKY, { stars: 190 });
  fullMoon(g, moonX, 168, 58);
  cloud(g, moonX - 70, 238, 140, { colour: "#7868c8" });
  mountains(g, [-60, shore - 120, SCREEN.width + 120, 120], "#4a3c9c", { peaks: 7, snow: "#c8c0f8", seed: 11 });
  times(58, (_, t) => fir(g, t * SCREEN.width + next(-10, 10), shore + 8, next(34, 72), { colour: "#1c2c68" }));
  water(g, [0, shore, SCREEN.width, 140], "#3444b0");
  times(12, (_, t) =>
    fill(g, oval(moonX + next(-12, 12), shore + 6 + t * 100, lerp(22, 62, t) * next(0.6, 1.1), 2.2), "#fff6c8", {
      opacity: 0.8 - t * 0.4,
    }),
  );
  hills(g, [0, bank, SCREEN.width, SCREEN.height - bank], "#14685c", { rise: 20, humps: 2, seed: 6 });
  glow(g, SCREEN.centre, bank + 120, [640, 130], "#a8e858", 0.45);
  grass(g, [0, bank + 22, SCREEN.width, SCREEN.height - bank], { colour: "#2c8c78", size: 17 });
  times(34, () =>
    mapleLeaf(g, next(SCREEN.width), next(bank + 40, SCREEN.height), next(14, 22), next(360), next.pick(AUTUMN)),
  );
}

/** A maple at the right-hand edge, with an owl on its bough. */
function maple(g, x, y) {
  greatTrunk(g, x, y, BARK, { flip: true });
  [
    [-236, 66, 110, 62],
    [50, 96, 120, 96],
    [-100, 52, 130, 70],
  ].forEach(([along, level, ...radii], index) =>
    foliage(g, x + along, level, ...radii, { colour: AUTUMN[index], leafSize: 32, seed: along }),
  );
  hollow(g, x + 2, y - 290, BARK, () => at(g, 0, -32, { scale: 0.62 }, owl));
}

function bulrushes(g, x, y) {
  [
    [-34, 150, -9],
    [-10, 196, -3],
    [16, 168, 5],
    [38, 124, 12],
  ].forEach(([along, height, rotate]) =>
    at(g, x + along, y, { rotate }, () => {
      fill(g, svg(`M-5 0Q-6 ${-height * 0.5} -30 ${-height * 0.75}Q2 ${-height * 0.5} 4 0Z`), ["#48b090", "#14504c"]);
      stroke(g, svg(`M0 0V${-height - 14}`), "#2c8c78", 3.5);
      solid(g, box(-6.5, -height, 13, 42, 6.5), "#9a5a3c", { depth: 3 });
    }),
  );
}

function rowingBoat(g, x, y) {
  at(g, x, y, () => {
    glow(g, 34, 14, [60, 16], LAMPLIGHT, 0.7, "screen");
    stroke(g, svg("M44-18V-70Q44-78 30-76"), "#3a2438", 3);
    lantern(g, 30, -76, 12, "#ffb83c");
    solid(g, svg("M-60-22Q0-10 62-26Q52 2 30 4H-38Q-56-2-60-22Z"), "#b0485a", {
      texture: () => stroke(g, svg("M-60-18Q0-6 62-22"), "#f4e4c4", 6),
    });
    fill(g, oval(-2, 5, 66, 3), "#a8b8ff90");
  });
}

function toadstoolRing(g, x, y) {
  glow(g, x, y - 56, 150, "#40c8ff", 0.6, "screen");
  toadstool(g, x, y - 6, 96, "#30c8f0", -5);
  toadstool(g, x + 52, y, 62, "#c868ff", 10);
  toadstool(g, x - 46, y + 4, 48, "#ff6ab0", -14);
}

function pumpkinPatch(g, x, y) {
  groundShadow(g, x - 20, y - 6, 100, 0.7);
  pumpkin(g, x, y - 10, 104);
  pumpkin(g, x - 64, y, 62);
}

function lakeside(g) {
  lake(g, 494, 196);
  maple(g, 1296, 612);
  stroke(g, svg("M1136 136V196M1196 146V270"), "#d8b488", 2);
  lantern(g, 1136, 192, 32, "#ff8a2a");
  lantern(g, 1196, 268, 24, "#ff5a9a");
  bulrushes(g, 56, 580);
  toadstoolRing(g, 226, 630);
  at(g, 1142, 556, { scale: 0.7 }, () => {
    trestle(g);
    hiveHouse(g);
  });
  pumpkinPatch(g, 1286, 650);
  fireflies(g, [0, 260, SCREEN.width, 380], 70);
}

/** The bonus game's place. Its bank is clear for the hives and barrels. */
function apiary(g) {
  lake(g, 500, 290);
  maple(g, 1300, 600);
  garland(g, [-20, 150], [1256, 170], 13, 18);
  rowingBoat(g, 250, 462);
  bulrushes(g, 56, 570);
  pumpkinPatch(g, 1290, 740);
  toadstoolRing(g, 1110, 760);
  fireflies(g, [0, 240, SCREEN.width, 500], 80);
}

function birchPole(g, length, width) {
  const next = random(length);
  const marks = () =>
    times(Math.round(length / 15), (index) =>
      fill(
        g,
        oval(next(length), (index % 2 ? 0.36 : -0.36) * width, next(0.8, 2.2), width * next(0.2, 0.4)),
        "#3a3050",
      ),
    );
  solid(g, box(-width * 0.6, -width / 2, length + width * 1.2, width, width * 0.3), "#eeeaf8", {
    texture: marks,
    depth: width * 0.3,
    shadow: true,
    outline: "#2a2048",
  });
}

/** Four birch poles, `width` thick, that cross at the corners. */
export function birchPoles(g, outer, width) {
  const [x, y, wide, high] = grown(outer, -width * 0.3);
  for (const side of [x, x + wide]) at(g, side, y, { rotate: 90 }, () => birchPole(g, high, width));
  for (const level of [y, y + high]) at(g, x, level, () => birchPole(g, wide, width));
}

function drawPolesAndLights(g, outer) {
  const [x, y, width, height] = outer;
  birchPoles(g, grown(outer, 2), 13);
  times(17, (index, t) => {
    const along = lerp(x + 56, x + width - 56, t);
    const pitch = (width - 112) / 16;
    if (t < 1) stroke(g, svg(`M${along} ${y + height + 2}q${pitch / 2} 12 ${pitch} 0`), "#1c1438", 1.6);
    lamp(g, along, y + height + 4, 5, 1, [LAMPLIGHT, "#ff7ab0", "#6af0dc"][index % 3]);
  });
  for (const [side, way] of [
    [x, -1],
    [x + width, 1],
  ])
    AUTUMN.forEach((colour, index) =>
      mapleLeaf(g, ...polar(side, y + height, 13, way * (index * 100 - 10)), 36, way * (index * 100 - 10), colour),
    );
}

function drawStars(g, [x, y, width, height]) {
  const next = random("reels");
  times(110, () =>
    fill(g, circle(x + next(width), y + next(height), next(0.5, 1.4)), alpha("#ffffff", next(0.15, 0.5))),
  );
}

export const LOOK = {
  name: "Drellamy Nights",
  scenery: lakeside,
  frame: { material: "wood", colour: "#5c3494", trim: GOLD, ornament: drawPolesAndLights },
  reels: { colour: "#34389c", shade: "#12103e", texture: drawStars },
  lettering: { fill: ["#ffffff", "#d8ecff", "#8ab8ff"], outline: "#241468" },
  indicators: "diamond",
  well: ["#0a0824", "#241c5c"],
  cloth: "#2a348c",
};

/** The bonus game by night; see ../drellamy/parts.mjs. */
export const SETTING = {
  bear: NIGHT_BEAR,
  look: LOOK,
  apiary,
  hive: hiveHouse,
  tray: hiveTray,
  stand: trestle,
  barrel: { colour: "#a8506a", hoops: GOLD },
};
