// The chest game: chests that appear in a puff of smoke ("dim") and open on gold or on a skeleton.
import {
  at,
  ease,
  GOLD_TEXT,
  groundShadow,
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

/** The game takes a chest to stand at 0.6 of its frame's width, and writes its prize just right of the frame's centre. */
const FRAME = { width: 124, height: 150, density: 1.5 };
const CHEST = [74, 144, 94];
const PRIZE_TAG = [48, 39, 74, 34];
const PREFIX = "gorvath_bonus2_chest_";

const shadow = (g) => groundShadow(g, CHEST[0], CHEST[1] - 2, 50);
const rattled = (g, t, draw) =>
  at(g, CHEST[0], CHEST[1], { rotate: t < 0.35 ? wave(t, 6) * 3 : 0 }, () => draw(0, 0, CHEST[2]));

function drawWin(g, t) {
  const open = phase(t, 0.35, 0.8);
  shadow(g);
  rattled(g, t, (...place) => treasureChest(g, ...place, open));
  if (open === 1) sparkles(g, [34, 72, 76, 34], { count: 4, size: 10, t });
  if (t < 1) return;
  plaque(g, ...PRIZE_TAG, { fill: LOOK.well, radius: 15, thickness: 3 });
  text(g, "x", PRIZE_TAG[0] + 16, PRIZE_TAG[1] + 15, { size: 24, fill: GOLD_TEXT });
}

function drawLoss(g, t) {
  const pose = { open: phase(t, 0.35, 0.6), rise: ease.back(phase(t, 0.45, 0.8)), jaw: 0.5 + wave(t, 4, 0.25) * 0.4 };
  shadow(g);
  rattled(g, t, (...place) => hauntedChest(g, ...place, pose));
}

function declareSmoke(sheet) {
  const drawSmoke = (g, t) =>
    times(7, (index) => {
      const [x, y] = polar(80, 108, lerp(20, 44, t), index * 51);
      puff(g, x, y - t * 12, lerp(32, 20, t), { opacity: 1.15 - t, seed: index });
    });
  const steps = ["1", "1b", "2", "2b", "3", "3b"];
  sheet.frames(PREFIX, steps, 160, 170, drawSmoke, { density: 0.75 });
  sheet.animation(`${PREFIX}dim`, PREFIX, steps, 0.07);
}

export default function (art) {
  const sheet = art.bonus;
  declareSmoke(sheet);
  sheet.frame(`${PREFIX}4.png`, FRAME.width, FRAME.height, (g) => drawWin(g, 0));
  sheet.clip(`${PREFIX}win`, { frames: 11, delay: 0.11, ...FRAME }, drawWin);
  sheet.clip(`${PREFIX}lose`, { frames: 11, delay: 0.11, ...FRAME }, drawLoss);
}
