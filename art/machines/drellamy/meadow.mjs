// The summer meadow, and the honeycomb look that the cabinet, the risk table and the icon share.
import {
  at,
  box,
  circle,
  cloud,
  emoji,
  fill,
  fir,
  foliage,
  glow,
  GOLD,
  grass,
  groundShadow,
  grown,
  hills,
  IRON,
  leaf,
  mountains,
  random,
  rays,
  rim,
  rope,
  SCREEN,
  sky,
  stroke,
  sun,
  times,
} from "../../kit/machine/index.mjs";
import { DAY_BEAR } from "./bear.mjs";
import {
  balloon,
  daisy,
  fence,
  greatTrunk,
  hollow,
  lupin,
  skep,
  skepTray,
  stump,
  sunflower,
  windmill,
} from "./garden.mjs";
import { cell, drips, eachCell, hexagon, honeyJar } from "./honey.mjs";
import { beeOnTrail } from "./insects.mjs";

export const SUMMER_SKY = ["#1f86ea", "#62c4fb", "#e2f8ff"];
const BARK = "#8a5428";
const WILD_FLOWERS = ["#ffffff", "#ff7ab0", "#ffffff", "#b48cff", "#ff5a48"];

function rainbow(g, x, y, radius) {
  ["#ff5a5a", "#ffa83c", "#fff04a", "#5ae06a", "#4ab0ff", "#a070ff"].forEach((colour, band) =>
    stroke(g, circle(x, y, radius - band * 11), colour, 12, { opacity: 0.42, blur: 2.5 }),
  );
}

/** The sky and the land as far as the lawn, which begins at `lawn`. */
function countryside(g, lawn, millX) {
  const band = (top) => [0, top, SCREEN.width, SCREEN.height - top];
  sky(g, [0, 0, SCREEN.width, lawn - 60], SUMMER_SKY);
  rays(g, 1190, 130, 620, { count: 16, colour: "#fffbd0", strength: 0.4 });
  sun(g, 1190, 130, 40);
  rainbow(g, 700, lawn + 60, 400);
  [
    [330, 230, 190],
    [1010, 220, 170],
    [1310, 236, 150],
    [1120, 290, 110],
  ].forEach(([x, y, width]) => cloud(g, x, y, width, { seed: x }));
  mountains(g, [-60, lawn - 220, SCREEN.width + 120, 160], "#7aa6e0", { peaks: 8, seed: 5 });
  hills(g, band(lawn - 130), "#6cc48a", { rise: 50, seed: 3 });
  const next = random("copses");
  times(26, (_, t) =>
    fir(g, t * SCREEN.width + next(-20, 20), lawn - next(50, 72), next(34, 56), { colour: "#2f9468" }),
  );
  hills(g, band(lawn - 84), "#a4dc48", { rise: 44, humps: 2, seed: 8 });
  windmill(g, millX, lawn - 40, 104);
  fence(g, 0, lawn + 14, SCREEN.width, 50);
  hills(g, band(lawn), "#6cc42e", { rise: 16, humps: 1.5, seed: 2 });
  glow(g, SCREEN.centre, lawn + 130, [620, 130], "#f4ff80", 0.55);
  grass(g, band(lawn + 18), { colour: "#62bc2c", size: 17, flowers: WILD_FLOWERS });
}

function oak(g, x, y) {
  greatTrunk(g, x, y, BARK);
  hollow(g, x - 4, y - 290, BARK, () =>
    emoji(g, "chipmunk", 0, -8, 52, { anchor: [0.5, 1], outline: "#3a1a12", outlineWidth: 1 }),
  );
  [
    [236, 62, 110, 60],
    [-50, 96, 120, 96],
    [110, 62, 130, 78],
  ].forEach(([along, level, ...radii]) =>
    foliage(g, x + along, level, ...radii, { colour: "#46a82a", leafSize: 32, seed: along }),
  );
}

function flowerBed(g, x, y) {
  [
    [-58, 120, "#8a5cf0"],
    [-20, 150, "#f0509c"],
    [22, 124, "#5a7cf8"],
    [56, 100, "#f0509c"],
  ].forEach(([along, height, colour]) => lupin(g, x + along, y - 12, height, colour, along * 0.16));
  foliage(g, x, y, 92, 34, { colour: "#3f9e2c", leafSize: 28, seed: x });
  [
    [-56, -8, 17],
    [-12, -18, 21],
    [34, -6, 16],
    [66, -14, 13],
  ].forEach(([along, up, radius]) => daisy(g, x + along, y + up, radius));
}

function sunflowers(g, y) {
  sunflower(g, 1322, y, 330, 58, -8);
  sunflower(g, 1226, y, 262, 52, -14);
  sunflower(g, 1290, y + 10, 160, 46, 6);
}

function meadow(g) {
  countryside(g, 478, 1128);
  oak(g, 76, 612);
  rope(
    g,
    [
      [226, 138],
      [226, 212],
    ],
    5,
  );
  at(g, 226, 306, { scale: 0.68 }, skep);
  beeOnTrail(g, [
    [226, 300],
    [196, 344],
    [232, 372],
    [254, 346],
    [220, 340],
    [186, 392],
  ]);
  beeOnTrail(g, [
    [1200, 330],
    [1150, 300],
    [1170, 268],
    [1186, 296],
    [1124, 232],
  ]);
  sunflowers(g, 640);
  at(g, 1130, 586, { scale: 0.66 }, () => {
    stump(g);
    skep(g);
  });
  flowerBed(g, 244, 644);
  foliage(g, 1290, 650, 110, 36, { leafSize: 30 });
  groundShadow(g, 760, 628, 52);
  honeyJar(g, 760, 630, 70, "#e0302c");
  beeOnTrail(
    g,
    [
      [760, 560],
      [736, 540],
      [718, 560],
      [736, 570],
      [730, 548],
      [690, 540],
    ],
    22,
  );
}

/** The bonus game's place. Its lawn is clear for the hives and barrels. */
function apiary(g) {
  countryside(g, 470, 272);
  balloon(g, 690, 256, 36);
  oak(g, 84, 570);
  foliage(g, 84, 548, 150, 62, { colour: "#3f9e2c", leafSize: 30, seed: 4 });
  sunflowers(g, 690);
  foliage(g, 1300, 700, 116, 44, { leafSize: 30 });
  beeOnTrail(g, [
    [1220, 380],
    [1160, 330],
    [1190, 300],
    [1204, 332],
    [1120, 250],
  ]);
  flowerBed(g, 1230, 762);
  fill(g, box(0, 620, SCREEN.width, 148), ["#0a401000", "#0a401050"]);
}

function drawComb(g, outer) {
  const next = random("comb");
  eachCell(outer, 12, (x, y) => cell(g, x, y, 12, next.pick(["#e8820a", "#f59a10", "#d87008", "#f8ac1c"])));
}

export const drawGoldRim = (g, outer) => rim(g, ...grown(outer, 2), { radius: 20, thickness: 5, metal: GOLD });

function drawDripsAndDaisies(g, outer) {
  const [x, y, width, height] = outer;
  const next = random("drips");
  drawGoldRim(g, outer);
  drips(
    g,
    x + 16,
    y + height - 5,
    width - 32,
    times(Math.round(width / 34), () => next(1, 13)),
    7,
  );
  for (const side of [x + 2, x + width - 2]) {
    for (const degrees of [-70, 10, 100, 215]) leaf(g, side, y + height, 30, side > x + 2 ? degrees : -degrees);
    daisy(g, side, y + height, 18);
  }
}

export const LOOK = {
  name: "Drellamy",
  scenery: meadow,
  frame: { material: "lacquer", colour: "#ffd858", texture: drawComb, ornament: drawDripsAndDaisies },
  reels: {
    colour: "#fffbe6",
    shade: "#f0c260",
    texture: (g, area) => eachCell(area, 25.5, (x, y) => stroke(g, hexagon(x, y, 25.5, 0), "#e8a42014", 2)),
  },
  indicators: "hexagon",
  well: ["#2a1204", "#5a2c0a"],
  cloth: "#23863a",
};

/** The bonus game by day; see parts.mjs. */
export const SETTING = {
  bear: DAY_BEAR,
  look: LOOK,
  apiary,
  hive: skep,
  tray: skepTray,
  stand: stump,
  barrel: { colour: "#c07830", hoops: IRON },
};
