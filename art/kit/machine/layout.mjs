// Where things are on the screen. Every whole scene is drawn in these coordinates: 1366 x 768, y downwards.
// An area is [x, y, width, height].
import { CABINETS, RISK_TABLES } from "./facts.mjs";

/** The panels cover the screen above `top` and below `bottom`; a 4:3 screen shows only `left` to `right`. */
export const SCREEN = { width: 1366, height: 768, centre: 683, top: 62, bottom: 656, left: 171, right: 1195 };
export const WHOLE_SCREEN = [0, 0, SCREEN.width, SCREEN.height];
export const REELS = { count: 5, rows: 3, width: 132.4, rowHeight: 0.17 * SCREEN.height };

const PICTURE_HEIGHT = 620;

export const around = (x, y, width, height) => [x - width / 2, y - height / 2, width, height];
export const grown = ([x, y, width, height], dx, dy = dx) => [x - dx, y - dy, width + 2 * dx, height + 2 * dy];
export const centreOf = ([x, y, width, height]) => [x + width / 2, y + height / 2];

/** The point that the game calls (W/2 + a * H, b * H). */
export const screenPoint = (a, b) => [SCREEN.centre + a * SCREEN.height, (1 - b) * SCREEN.height];

/** The point at the game's fractions of an area, which are measured from its bottom-left corner. */
export const pointIn = ([x, y, width, height], fx, fy) => [x + fx * width, y + (1 - fy) * height];

/** The area of a picture that the game places at `point` with `anchor` (the game's: y from the bottom). */
export const placed = ([x, y], [anchorX, anchorY], width, height) => [
  x - anchorX * width,
  y - (1 - anchorY) * height,
  width,
  height,
];

export const CABINET_AREA = placed(screenPoint(0, 0.505), [0.5, 0.45], SCREEN.width, PICTURE_HEIGHT);

export function riskTableArea(number) {
  const { centre = 0.55, overlay = PICTURE_HEIGHT } = RISK_TABLES[number];
  return around(...screenPoint(0, centre), SCREEN.width, overlay);
}

/** { window, message, bets }: the areas of the reel window, the message plaque and the bet-per-line plaques. */
export function cabinetLayout(number) {
  const { windowTop, message, bets, oneLine } = CABINETS[number];
  const width = REELS.count * REELS.width;
  const [x, y] = screenPoint(...message);
  // An overlay risk table puts its texts on this plaque too, a little lower.
  const twoLines = RISK_TABLES[number].overlay ? around(x, y + 4, 236, 82) : around(x, y, 212, 76);
  return {
    window: [SCREEN.centre - width / 2, windowTop, width, REELS.rows * REELS.rowHeight],
    message: oneLine ? around(x, y, 430, 54) : twoLines,
    bets: bets.map((bet) => around(...pointIn(CABINET_AREA, ...bet), oneLine ? 66 : 56, oneLine ? 36 : 28)),
  };
}

/**
 * Declares a backdrop that fills `area` of the screen. draw(g) works in screen coordinates, so one scenery function
 * serves any number of backdrops. Options: scene and z stage it for the preview; density (1).
 */
export function backdrop(art, sheet, name, area, draw, { scene, z = -100, density = 1 } = {}) {
  const [x, y, width, height] = area;
  const drawOnScreen = (g) => {
    g.translate(-x, -y);
    draw(g);
  };
  sheet.frame(name, width, height, drawOnScreen, { density });
  if (scene) art.stage(scene, name, x, y, { anchor: [0, 0], z });
}

/** Shows a figure in the "cabinet" preview, its top-left corner at the game's fractions of the cabinet picture. */
export function stageOnCabinet(art, frame, fx, fy, z = 1) {
  art.stage("cabinet", frame, ...pointIn(CABINET_AREA, fx, fy), { anchor: [0, 0], z });
}

/** The same for the "risk" preview and fractions of the risk table. */
export function stageOnRiskTable(art, frame, fx, fy, z = 1) {
  art.stage("risk", frame, ...pointIn(riskTableArea(art.number), fx, fy), { anchor: [0, 0], z });
}
