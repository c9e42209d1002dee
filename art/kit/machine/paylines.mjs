// The nine paylines: their pictures, their indicators and the geometry that the game draws them by.
import { darken, lighten } from "../colour.mjs";
import { glow } from "../light.mjs";
import { lerp, times } from "../motion.mjs";
import { at, fill, gloss, radial, solid, stroke } from "../paint.mjs";
import { box, circle, polar, polygon, polyline, star } from "../shapes.mjs";
import { text } from "../text.mjs";
import { plaque } from "../widgets.mjs";
import { CABINETS } from "./facts.mjs";
import { REELS, SCREEN } from "./layout.mjs";

/** rows: counted from the bottom. slot: where its indicator stands in its row. */
const LINES = [
  { rows: [1, 1, 1, 1, 1], slot: 0, colour: "#f5333c" },
  { rows: [2, 2, 2, 2, 2], slot: 0, colour: "#39c23a" },
  { rows: [0, 0, 0, 0, 0], slot: 0, colour: "#2f8cff" },
  { rows: [2, 1, 0, 1, 2], slot: -1, colour: "#ffc61a" },
  { rows: [0, 1, 2, 1, 0], slot: 1, colour: "#b052f5" },
  { rows: [2, 2, 1, 2, 2], slot: 1, colour: "#ff8419" },
  { rows: [0, 0, 1, 0, 0], slot: -1, colour: "#19cfc4" },
  { rows: [1, 0, 0, 0, 1], slot: 1, colour: "#ff62b8" },
  { rows: [1, 2, 2, 2, 1], slot: -1, colour: "#a4d81c" },
];

const INDICATOR = { size: 40, radius: 16, fromWindow: 29, spacing: 37 };
/** The point of the lines' own coordinates that the game puts on the reel field's position. */
const LINE_ORIGIN = [331, 175.45];
const DESIGN_WIDTH = 1024;
const SHORT_MARK_REACH = 10;

const INDICATOR_SHAPES = {
  round: (radius) => circle(0, 0, radius),
  square: (radius) => box(-radius, -radius * 0.92, 2 * radius, radius * 1.84, radius * 0.35),
  hexagon: (radius) =>
    polygon(
      times(6, (corner) => polar(0, 0, radius * 1.12, 30 + corner * 60)),
      2,
    ),
  diamond: (radius) =>
    polygon(
      times(4, (corner) => polar(0, 0, radius * 1.24, corner * 90)),
      5,
    ),
  flower: (radius) => star(0, 0, radius * 1.22, { points: 8, inner: 0.74, rounding: 4 }),
};

const rowCentre = ([, top], row) => top + (REELS.rows - row - 0.5) * REELS.rowHeight;

function indicatorLevel(window, line, spread) {
  const level = rowCentre(window, line.rows[0]) + line.slot * INDICATOR.spacing;
  return lerp(window[1], level, spread);
}

/** A line's points on the screen, from the rim of its left indicator to that of its right one. */
function route(window, line, spread) {
  const [left, , width] = window;
  const [level, gap] = [indicatorLevel(window, line, spread), INDICATOR.fromWindow - INDICATOR.radius - 2];
  const cells = line.rows.map((row, reel) => [left + (reel + 0.5) * REELS.width, rowCentre(window, row)]);
  const [start, end] = [left + SHORT_MARK_REACH, left + width - SHORT_MARK_REACH];
  return [[left - gap, level], [start, level], ...cells, [end, level], [left + width + gap, level]];
}

function lineSettings(window, [fieldX, fieldY], spread) {
  const encode = (points) =>
    points.map(([x, y]) => [x - fieldX + LINE_ORIGIN[0], y - fieldY + LINE_ORIGIN[1]].map(Math.round)).join(" ");
  const routes = LINES.map((line) => route(window, line, spread));
  return {
    set: routes.map(encode).join("#"),
    set_2: routes.map((points) => `${encode(points.slice(0, 2))}/${encode(points.slice(-2))}`).join("#"),
  };
}

function drawIndicator(g, number, lit, { shape, trim }) {
  const { colour } = LINES[number - 1];
  const outline = INDICATOR_SHAPES[shape];
  const glass = lit
    ? [lighten(colour, 0.55), colour, darken(colour, 0.3)]
    : [darken(colour, 0.62), darken(colour, 0.82)];
  if (lit) glow(g, 0, 0, INDICATOR.size / 2, colour);
  solid(g, outline(INDICATOR.radius), trim, { depth: 0, outlineWidth: 0.8 });
  fill(g, outline(INDICATOR.radius - 2.6), radial(glass, { y: 0.7, reach: 0.7 }));
  gloss(g, outline(INDICATOR.radius - 2.6), lit ? 0.55 : 0.15);
  text(g, number, 0, -0.5, { size: 20, fill: lit ? "#ffffff" : "#8f8799", outline: darken(colour, 0.8) });
}

/** The pay table's chart: each line on a little grid of its own. */
function drawChart(g, width, height, look) {
  const [cellWidth, cellHeight] = [width / 3, height / 3];
  const pitch = [(cellWidth - 22) / REELS.count, 19];
  LINES.forEach(({ rows, colour }, index) =>
    at(g, (index % 3) * cellWidth, Math.floor(index / 3) * cellHeight, () => {
      const centre = (reel, row) => [11 + (reel + 0.5) * pitch[0], 34 + (2.5 - row) * pitch[1]];
      plaque(g, 3, 20, cellWidth - 6, cellHeight - 24, { radius: 9, thickness: 2.5, metal: look.trim });
      times(REELS.count * REELS.rows, (cell) => {
        const [reel, row] = [cell % REELS.count, Math.floor(cell / REELS.count)];
        const [x, y] = centre(reel, row);
        const paint = rows[reel] === row ? [lighten(colour, 0.3), darken(colour, 0.15)] : "#ffffff22";
        fill(g, box(x - pitch[0] / 2 + 1, y - pitch[1] / 2 + 1, pitch[0] - 2, pitch[1] - 2, 3), paint);
      });
      stroke(g, polyline(rows.map((row, reel) => centre(reel, row))), "#ffffff", 2.5, { shadow: { blur: 2, y: 1 } });
      at(g, cellWidth / 2, 17, { scale: 0.85 }, () => drawIndicator(g, index + 1, true, look));
    }),
  );
}

/** Declares the lines of a reel window whose field is anchored at `fieldPoint`. look: { shape, trim }. */
export function paylines(art, window, fieldPoint, look) {
  const { size, fromWindow } = INDICATOR;
  const { indicatorSpread = 1 } = CABINETS[art.number];
  const reach = window[2] / 2 + fromWindow;
  const sides = { 1: {}, 2: {} };
  LINES.forEach((line, index) => {
    const [number, { colour }, level] = [index + 1, line, indicatorLevel(window, line, indicatorSpread)];
    const cord = [
      [0, darken(colour, 0.6)],
      [0.2, colour],
      [0.42, lighten(colour, 0.6)],
      [0.78, colour],
      [1, darken(colour, 0.6)],
    ];
    art.cabinet.frame(`Line${number}.png`, 8, 6, (g) => fill(g, box(0, 0, 8, 6), cord), { trim: false });
    for (const [state, lit] of Object.entries({ a: true, n: false })) {
      const draw = (g) => at(g, size / 2, size / 2, () => drawIndicator(g, number, lit, look));
      art.cabinet.frame(`${art.codeName}_line_${state}_${number}.png`, size, size, draw);
    }
    for (const [side, x] of Object.entries({ 1: -reach, 2: reach })) {
      sides[side][`btn_${number}`] = [x / DESIGN_WIDTH, 1 - level / SCREEN.height]
        .map((part) => part.toFixed(5))
        .join("#");
      art.stage("cabinet", `${art.codeName}_line_a_${number}.png`, SCREEN.centre + x, level, { z: 50 });
    }
  });
  art.cabinet.frame("Lines.png", 372, 312, (g, width, height) => drawChart(g, width, height, look), { density: 1.25 });
  art.settings({ line_setting: lineSettings(window, fieldPoint, indicatorSpread), Btn_line_set: sides });
}
