// The chest game: chests that appear in a puff of smoke ("dim") and open on gold or on a skeleton.
import {
  at,
  ease,
  GOLD_TEXT,
  groundShadow,
  group,
  lerp,
  phase,
  plaque,
  polar,
  puff,
  sparkles,
  text,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { LOOK } from "./ship.mjs";
import { hauntedChest, treasureChest } from "./treasure.mjs";

const PREFIX = "gorvath_bonus2_chest_";
/** The closed chest's frame is its hit area; the frames of its opening are wider, about the same centre. */
const CLOSED = { width: 124, height: 150, density: 1.5 };
const OPENING = { ...CLOSED, width: 144, frames: 10, delay: 0.12 };
// From the frame's centre. The game's arrow and smoke are a little to the right of it, and so is the prize's label.
const FOOT = [8, 68];
const PRIZE_TAG = [-20, -38, 88, 36];
const WIDTH = 104;

/** Stands a chest in the light and rattles it while t is small; draw(g) draws it on the origin. */
function onDeck(g, t, draw) {
  groundShadow(g, FOOT[0], FOOT[1] - 3, 52);
  const effects = { outline: "#fff0b8", outlineWidth: 1.6 };
  group(g, [-72, -75, 144, 150], effects, (layer) =>
    at(layer, ...FOOT, { rotate: t < 0.35 ? wave(t, 6) * 3 : 0 }, draw),
  );
}

function drawWin(g, t) {
  const open = phase(t, 0.35, 0.8);
  onDeck(g, t, (layer) => treasureChest(layer, 0, -2, WIDTH, open));
  if (open === 1) sparkles(g, [-30, -8, 76, 34], { count: 4, size: 10, t });
  if (t < 1) return;
  plaque(g, ...PRIZE_TAG, { fill: LOOK.well, radius: 15, thickness: 3 });
  text(g, "x", PRIZE_TAG[0] + 20, PRIZE_TAG[1] + 17, { size: 26, fill: GOLD_TEXT });
}

function drawLoss(g, t) {
  const pose = { open: phase(t, 0.35, 0.6), rise: ease.back(phase(t, 0.45, 0.8)), jaw: 0.5 + wave(t, 4, 0.25) * 0.4 };
  onDeck(g, t, (layer) => hauntedChest(layer, 0, -2, WIDTH, pose));
}

function declareSmoke(sheet) {
  const drawSmoke = (g, t) =>
    times(8, (index) => {
      const [x, y] = polar(80, 116, index < 7 ? lerp(20, 44, t) : 0, index * 51);
      puff(g, x, y - t * 12, lerp(32, 20, t), { opacity: 1.15 - t, seed: index });
    });
  const steps = ["1", "1b", "2", "2b", "3", "3b"];
  sheet.frames(PREFIX, steps, 160, 176, drawSmoke, { density: 0.75 });
  sheet.animation(`${PREFIX}dim`, PREFIX, steps, 0.07);
}

export default function (art) {
  const sheet = art.bonus;
  declareSmoke(sheet);
  const centred =
    ({ width, height }, draw) =>
    (g, t) =>
      at(g, width / 2, height / 2, () => draw(g, t));
  sheet.frame(
    `${PREFIX}4.png`,
    CLOSED.width,
    CLOSED.height,
    centred(CLOSED, (g) => drawWin(g, 0)),
    CLOSED,
  );
  sheet.clip(`${PREFIX}win`, OPENING, centred(OPENING, drawWin));
  sheet.clip(`${PREFIX}lose`, OPENING, centred(OPENING, drawLoss));
}
