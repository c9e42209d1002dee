// Where the fishing game is played: the shore ice at sunrise, its five holes and the signs that name the catches.
import {
  around,
  at,
  barrel,
  box,
  capsule,
  clipped,
  fill,
  fir,
  glow,
  GOLD,
  GOLD_TEXT,
  grain,
  grown,
  innerShadow,
  lerp,
  mountains,
  polar,
  polygon,
  radial,
  rays,
  SCREEN,
  screenPoint,
  sky,
  solid,
  sun,
  svg,
  text,
  times,
  tube,
  vignette,
  water,
  WHITE_TEXT,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { fish } from "./cast.mjs";
import { iceberg, iceHole, igloo, shadowOnSnow, SNOW, snowCap, snowfall, snowfield } from "./tundra.mjs";

const HORIZON = 318;
const SHORE = 420;
export const HOLES = times(5, (hole) => screenPoint(-0.48 + 0.221 * hole, 0.05));
export const SIGN = { width: 190, height: 140, density: 1.25 };
/** In the order of CATCHES. */
const SIGN_PLACES = [
  [-0.4, 0.65],
  [-0.4, 0.45],
  [0.4, 0.65],
  [0.4, 0.45],
].map((place) => screenPoint(...place));

function drawSignpost(g, x) {
  shadowOnSnow(g, x, 556, 50);
  tube(g, svg(`M${x} 552V186`), "#8a5428", 18);
  snowCap(g, x, 180, 30);
  solid(g, svg(`M${x - 38} 562Q${x} 526 ${x + 38} 562Z`), "#ffffff", { outline: false });
}

export function pointer(g, x, y, paint = GOLD) {
  const arrow = polygon(
    [
      [0, 0],
      [-21, -22],
      [-9, -22],
      [-9, -40],
      [9, -40],
      [9, -22],
      [21, -22],
    ],
    3,
  );
  at(g, x, y, () => solid(g, arrow, paint, { depth: 3, outline: "#6a3008", shadow: true }));
}

export function shoreIce(g) {
  sky(g, [0, 0, SCREEN.width, HORIZON], ["#3458b8", "#8c8ce0", "#ffb0b8", "#ffe6b0"], {
    clouds: 6,
    cloudColour: "#ffe4ec",
    seed: 4,
  });
  sun(g, SCREEN.centre - 90, HORIZON - 22, 44);
  mountains(g, [-60, 190, 500, HORIZON - 190], "#8c94dc", { peaks: 3, snow: "#fff0f4", seed: 2 });
  mountains(g, [1000, 176, 440, HORIZON - 176], "#8c94dc", { peaks: 3, snow: "#fff0f4", seed: 7 });
  water(g, [0, HORIZON, SCREEN.width, SHORE + 60 - HORIZON], "#2880d0");
  glow(g, SCREEN.centre - 90, HORIZON + 26, [150, 50], "#ffe6b0", 0.9);
  iceberg(g, 130, 372, 230, 150);
  iceberg(g, 512, 336, 76, 46);
  iceberg(g, 1230, 384, 250, 120);
  snowfield(g, SHORE, "#f2f8ff");
  igloo(g, 1236, 560, 210);
  for (const [x, y, height] of [
    [40, 560, 220],
    [130, 600, 170],
    [214, 520, 110],
  ]) {
    shadowOnSnow(g, x, y, height * 0.3);
    fir(g, x, y, height, { colour: "#1c7068", snow: SNOW });
  }
  for (const [x] of [SIGN_PLACES[0], SIGN_PLACES[2]]) drawSignpost(g, x);
  shadowOnSnow(g, 222, 692, 50);
  at(g, 210, 612, { rotate: -110, scale: 0.55 }, () => fish(g));
  at(g, 236, 612, { rotate: -70, scale: 0.55 }, () => fish(g, { colour: "#ff9a24", fins: "#e2352c" }));
  barrel(g, 222, 694, 82);
  for (const [x, y] of HOLES) iceHole(g, x, y, 60);
  snowfall(g, WHOLE_SCREEN, 70);
  vignette(g, WHOLE_SCREEN, 0.25, "#1c2878");
}

/** A sign, centred on the origin, that shows a catch and what it pays. */
export function catchSign(g, { draw, value }, lit) {
  const board = around(0, 0, 160, 108);
  if (lit) fill(g, box(...grown(board, 5), 16), "#fff06a", { blur: 4 });
  solid(g, box(...board, 12), "#a8692e", { texture: () => grain(g, board, "#a8692e"), depth: 4, shadow: true });
  const inlay = box(...grown(board, -9), 7);
  fill(g, inlay, lit ? radial(["#ffffff", "#ffe14a", "#ff9a1c"], { reach: 0.7 }) : ["#0c2460", "#1c5c94"]);
  if (lit) clipped(g, inlay, () => rays(g, -22, 0, 110, { colour: "#ffffff" }));
  innerShadow(g, inlay, "#00000080", 5, 0, 2);
  at(g, -25, 2, { scale: 0.52 }, () => draw(g, 0));
  text(g, `x${value}`, 42, 3, { size: 34, width: 56, fill: lit ? WHITE_TEXT : GOLD_TEXT });
  snowCap(g, 0, -54, 166);
}

/** Drops that fly from the water at (x, y) as t runs from 0 to 1. */
export function splash(g, x, y, t) {
  times(9, (index, along) => {
    const degrees = lerp(-55, 55, along);
    const reach = (index % 2 ? 70 : 100) * t;
    const drop = capsule(...polar(x, y, reach, degrees), 7 - t * 3, ...polar(x, y, reach * 0.6, degrees), 1.5);
    solid(g, drop, "#9ee0ff", { outline: "#2880d0", outlineWidth: 0.7, depth: 1 });
  });
}
