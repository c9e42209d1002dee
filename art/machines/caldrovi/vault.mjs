// The vault of the bonus game: the hall, the stand for the safes, and the doorways of the super game.
import {
  across,
  at,
  atCorners,
  box,
  bricks,
  circle,
  clipped,
  darken,
  fill,
  floor,
  glow,
  GOLD,
  groundShadow,
  innerShadow,
  IRON,
  lamp,
  lighten,
  lightShafts,
  plaque,
  polar,
  polyline,
  puppet,
  radial,
  rivet,
  SCREEN,
  screenPoint,
  SILVER,
  slanted,
  solid,
  stroke,
  subtract,
  svg,
  text,
  times,
  title,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { GUARD, OPERATOR } from "./cast.mjs";
import { bomb, BRASS, goldBars } from "./gadgets.mjs";
import { cabinetDrawer } from "./hideout.mjs";

const FLOOR_LINE = 636;
const STEEL = "#5a6c88";

/** The middles of the safes' top edges. */
const SAFE_PLACES = times(4, (index) => screenPoint(-0.25 + 0.22 * index, 0.58));

function hazardStripes(g, area) {
  const [x, y, width, height] = area;
  const stripes = () =>
    times(Math.ceil(width / 30) + 1, (stripe) =>
      fill(g, svg(`M${x + stripe * 30} ${y}h15l${-height} ${height}h-15Z`), "#22222a"),
    );
  solid(g, box(...area, 2), "#ffc821", { texture: stripes, depth: 2 });
}

function ventilator(g, x, y, radius) {
  solid(g, circle(x, y, radius + 12), IRON, { shadow: true, depth: 5 });
  fill(g, circle(x, y, radius), radial(["#b8fff0", "#2ab0b0", "#0c3c50"]));
  times(5, (blade) =>
    at(g, x, y, { rotate: blade * 72 + 14, scale: radius / 50 }, () =>
      fill(g, svg("M0 0Q-26-26-12-46Q14-52 18-38Q4-24 0 0Z"), "#141c2c"),
    ),
  );
  rivet(g, x, y, 10);
  times(10, (bolt) => rivet(g, ...polar(x, y, radius + 6, bolt * 36), 2.6));
  lightShafts(g, x, y, 380, { colour: "#7af0e0", degrees: x < SCREEN.centre ? 16 : -16, strength: 0.16 });
}

function gauge(g, x, y, degrees) {
  solid(g, circle(x, y, 24), GOLD, { shadow: true, depth: 2 });
  solid(g, circle(x, y, 19), "#fffaf0", { depth: 3 });
  times(7, (mark) => fill(g, circle(...polar(x, y, 14, mark * 40 - 120), 1.4), mark > 4 ? "#e02020" : "#22222a"));
  stroke(g, polyline([[x, y], polar(x, y, 14, degrees)]), "#e02020", 2.2);
}

/** One side of the hall; the other is its mirror image. */
function hallSide(g) {
  for (const x of [0, 296]) {
    solid(g, box(x, 40, 46, FLOOR_LINE - 36), darken(STEEL, 0.2), { shadow: { blur: 14, y: 0 }, depth: 8 });
    times(15, (row) => [11, 35].forEach((along) => rivet(g, x + along, 84 + row * 37, 3, "#9aa8c0")));
    hazardStripes(g, [x - 3, FLOOR_LINE - 30, 52, 36]);
  }
  solid(g, box(62, 376, 218, 260, 5), darken(BRASS, 0.3), { shadow: true });
  times(20, (locker) => {
    const area = [68 + (locker % 4) * 52, 382 + Math.floor(locker / 4) * 50, 50, 48];
    solid(g, box(...area, 3), darken("#a02c48", ((locker * 7) % 4) * 0.08), { depth: 3 });
    fill(g, box(area[0] + 13, area[1] + 9, 24, 8, 1), GOLD);
    fill(g, svg(`M${area[0] + 23} ${area[1] + 31}a4 4 0 1 1 4 0l2 8h-8Z`), "#2c1a08");
  });
  tube(g, svg("M-10 330H232Q262 330 262 300V122Q262 92 292 92H690"), "#b8683a", 17);
  for (const y of [150, 270]) solid(g, box(249, y, 26, 10, 3), GOLD, { depth: 0 });
  gauge(g, 196, 330, 50);
}

export function hall(g) {
  bricks(g, WHOLE_SCREEN, { colour: "#34466a", size: [92, 44] });
  floor(g, [0, FLOOR_LINE, SCREEN.width, SCREEN.height - FLOOR_LINE], { colour: "#70809a", checker: "#3a4660" });
  glow(g, 720, 330, [560, 380], "#ffc870", 0.5, "screen");
  hallSide(g);
  at(g, SCREEN.width, 0, { flip: true }, () => hallSide(g));
  for (const x of [146, 1220]) ventilator(g, x, 190, 58);
  glow(g, 720, 700, [520, 80], "#ffc870", 0.4, "screen");
  vignette(g, WHOLE_SCREEN, 0.6, "#040818");
}

/** The round door of the strongroom, about the origin. */
function strongroomDoor(g) {
  solid(g, circle(0, 0, 214), darken(STEEL, 0.3), { shadow: { blur: 24, y: 6 }, depth: 8 });
  times(28, (bolt) => rivet(g, ...polar(0, 0, 201, (bolt * 360) / 28), 4.5, "#9aa8c0"));
  solid(g, circle(0, 0, 186), slanted(["#c4d0e0", "#7c8ca8", "#a8b6cc", "#4a5874"]), { depth: 10 });
  stroke(g, circle(0, 0, 132), GOLD, 5, { shadow: true });
  times(12, (bar) =>
    at(g, 0, 0, { rotate: bar * 30 + 15 }, () => {
      solid(g, box(-7, -196, 14, 110, 4), across(["#ffffff", "#8494ac"]), { depth: 0, shadow: true });
      solid(g, box(-13, -170, 26, 20, 3), BRASS, { depth: 2 });
    }),
  );
  solid(g, circle(0, 0, 92), darken(STEEL, 0.2), { depth: 8 });
  times(6, (spoke) => tube(g, polyline([[0, 0], polar(0, 0, 78, spoke * 60)]), BRASS, 9));
  tube(g, circle(0, 0, 60), BRASS, 10);
}

/** The safes stand at its front edge and the agent walks behind them; the plates take the multipliers. */
export function stand(g) {
  at(g, 744, 356, { scale: 0.92 }, () => strongroomDoor(g));
  groundShadow(g, 730, 668, 460, 0.7);
  tube(g, svg("M376 402V344H1084V402M376 372H1084"), "#8494ac", 5);
  solid(g, svg("M372 398H1088L1108 470H352Z"), ["#4a5670", "#9aa8c0"], { depth: 3 });
  solid(g, box(360, 480, 740, 188, 4), STEEL, { depth: 8 });
  hazardStripes(g, [350, 468, 760, 18]);
  for (const [x] of SAFE_PLACES) {
    solid(g, box(x - 78, 498, 156, 94, 6), lighten(STEEL, 0.1), { depth: 4 });
    atCorners(g, [x - 78, 498, 156, 94], () => rivet(g, 10, 10, 3));
    plaque(g, x - 42, 520, 84, 50, { fill: ["#04100f", "#0e3030"], radius: 9 });
    cabinetDrawer(g, [x - 78, 600, 156, 56], lighten(STEEL, 0.1));
  }
  tube(g, svg(`M384 450V670M350 450V670${times(6, (rung) => `M350 ${492 + rung * 31}h34`).join("")}`), BRASS, 5);
}

/** About the origin. */
export function warningSign(g) {
  solid(g, box(-116, -36, 232, 72, 9), "#ffcf26", { shadow: true, depth: 4 });
  stroke(g, box(-110, -30, 220, 60, 6), "#22222a", 2.5);
  at(g, -78, -1, { scale: 0.66 }, () => bomb(g, 0));
  text(g, "DANGER!", 28, -11, { size: 30, fill: "#d01c1c", outline: false });
  text(g, "PICK A SAFE", 28, 15, { size: 21, fill: "#22222a", outline: false });
}

// A doorway and all in it are drawn about the middle of its threshold.
export const DOORWAY = { width: 300, height: 470, threshold: [162, 467], console: [-142, -97], bulb: [73, -437] };
export const OPENING = [-96, -392, 192, 392];

export function doorFrame(g) {
  const opening = box(...OPENING, [40, 40, 0, 0]);
  solid(g, box(-160, -170, 50, 172, 6), darken(STEEL, 0.2), { depth: 5 });
  solid(g, subtract(box(-132, -462, 264, 464, [22, 22, 0, 0]), opening), lighten(STEEL, 0.12), { depth: 8 });
  clipped(g, box(-132, -420, 264, 420), () => stroke(g, box(-99, -395, 198, 420, [43, 43, 0, 0]), GOLD, 6));
  times(9, (row) => [-116, 116].forEach((x) => rivet(g, x, -390 + row * 42, 4)));
  for (const x of [-132, 102]) hazardStripes(g, [x, -34, 30, 36]);
  plaque(g, -104, -452, 144, 36, { fill: ["#04100f", "#0e3030"], radius: 9, thickness: 3 });
  text(g, "OPEN ME", -32, -434, { size: 22, fill: "#7af0c0" });
}

export function passage(g) {
  clipped(g, box(...OPENING), () => {
    bricks(g, OPENING, { colour: "#7a4430", size: [48, 24] });
    floor(g, [-96, -64, 192, 64], { colour: "#70809a", checker: "#3a4660", size: 40 });
    glow(g, 0, -200, [130, 220], "#ffc870", 0.6, "screen");
    innerShadow(g, box(...OPENING), "#000000", 30, 0, 14);
  });
}

/** The steel shutter, which rolls up as `open` runs from 0 to 1. */
export function shutter(g, open) {
  const [x, y, width, height] = OPENING;
  clipped(g, box(...OPENING), () =>
    at(g, 0, -open * (height - 8), () => {
      times(14, (slat) => fill(g, box(x, y + slat * 28, width, 28), ["#7fd0c4", "#2f9a8c", "#22786e", "#0e3a38"]));
      hazardStripes(g, [x, -24, width, 24]);
      solid(g, circle(0, -280, 50), "#14303a", { outline: "#ffd866", outlineWidth: 4 });
      title(g, "?", 0, -282, { size: 78 });
    }),
  );
}

/** About the origin. */
export function keypad(g, pressed) {
  solid(g, box(-19, -34, 46, 68, 6), "#242a38", { depth: 3, outline: BRASS });
  fill(g, box(-13, -28, 34, 13, 2), pressed ? "#6cff7a" : "#8a1c1c");
  if (pressed) glow(g, 4, -22, 24, "#6cff7a", 0.7);
  times(9, (key) =>
    fill(
      g,
      box(-13 + (key % 3) * 12, -9 + Math.floor(key / 3) * 13, 10, 10, 2),
      pressed && key % 2 === 0 ? "#ffe14a" : SILVER,
    ),
  );
}

export function signalBulb(g, lit) {
  solid(g, circle(0, 0, 19), IRON, { depth: 3 });
  lamp(g, 0, 0, 14, lit ? 1 : 0.45, lit ? "#4cf060" : "#ff4030");
}

/** With the gold that she has found. */
export function operator(g, pose) {
  groundShadow(g, 0, -14, 70);
  at(g, 56, -48, { scale: 0.8 }, () => goldBars(g));
  puppet(g, OPERATOR, pose, -4, -12, 250);
}

export function guard(g, pose, layers) {
  puppet(g, GUARD, { mood: "angry", turn: -0.3, ...pose }, 0, -12, 262, { layers });
}
