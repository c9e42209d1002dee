// The bonus game's first part: the miner pulls a lever ("tumblr"), and its cart ("tachka") tips a gem or acid.
import {
  around,
  at,
  backdrop,
  ease,
  gem,
  glow,
  lerp,
  MOVES,
  oval,
  phase,
  polygon,
  POSES,
  ribbon,
  SCREEN,
  sparkles,
  times,
  union,
  wave,
} from "../../kit/machine/index.mjs";
import { DRENCHED_MINER, MINER, standing } from "./cast.mjs";
import { acidBlob, acidSpray, coveredCart, lever, leverKnob, RUBY, tippedCart, umbrella } from "./gear.mjs";
import { gallery } from "./halls.mjs";

/** The game places the miner by his frame's centre, so the frame has as much room below it as the umbrella needs above. */
const FIGURE = { width: 290, height: 380, density: 1 };
const FEET = [FIGURE.width / 2, FIGURE.height / 2 + 92];
/** The lever's foot, from the feet of the miner who pulls it. */
const LEVER_FOOT = [46.08, -7.52];
const GEM_RADIUS = 30;
const PROP = { density: 1.4 };

const AT_REST = { ...POSES.akimbo, leftHand: [-34, -70], rightHand: [34, -70], look: [0, -0.6] };
const WATCHING = { leftHand: [-50, -84], rightHand: [50, -84], look: [0, -1], mood: "surprised" };

function pulling(pulled) {
  const [x, y] = leverKnob(pulled);
  const shift = pulled * 16;
  const rightHand = [LEVER_FOOT[0] + x - shift - 4, LEVER_FOOT[1] + y - 6 * pulled];
  return { pulled, x: shift, y: 6 * pulled, turn: 0.7, rightHand, leftHand: [-34, -72] };
}

const holdingGem = (level) => (g) => gem(g, 0, level, GEM_RADIUS, RUBY);
const sheltering = (open, y) => ({
  y,
  leftHand: [-30, -92],
  rightHand: [50, -162],
  rightGrip: -24,
  rightProp: (g) => at(g, 0, 0, { scale: 1.16 }, () => umbrella(g, open)),
  leftFoot: [-24, 0],
  rightFoot: [24, 0],
  look: [0, -1],
});

/** Declares the frames of an animation from poses, which may also say `who` and draw `behind` and `over` him. */
function declareAct(art, name, poses, order, delay = 0.1) {
  const draw = (g, _, number) => {
    const { who = MINER, pulled, behind, over, ...pose } = poses[number - 1];
    at(g, ...FEET, () => {
      if (pulled !== undefined) at(g, ...LEVER_FOOT, () => lever(g, pulled));
      behind?.(g);
      standing(g, who, pose, 0, 0, 200);
      over?.(g);
    });
  };
  art.bonus.frames(`${name}_`, poses.length, FIGURE.width, FIGURE.height, draw, FIGURE);
  art.bonus.animation(name, `${name}_`, order, delay);
}

function declareSelect(art) {
  const reaching = { turn: 0.6, leftHand: [-34, -70], rightHand: [50, -88] };
  const poses = [reaching, ...[0, 0.35, 0.75, 1].map(pulling), WATCHING];
  // The game hides the lever's own sprite from the fifth step to the eighth.
  declareAct(art, "quibbet_bonus_select", poses, [1, 1, 2, 2, 2, 3, 4, 5, 5, 6]);
}

function declareWin(art) {
  const cupped = { leftHand: [-30, -102], rightHand: [30, -102], mood: "grin" };
  const aloft = (jump) => ({
    ...POSES.cheer,
    jump,
    rightProp: (g) => {
      holdingGem(-30)(g);
      sparkles(g, [-40, -70, 80, 70], { count: 4, size: 18, seed: jump });
    },
  });
  const poses = [
    { ...cupped, leftHand: [-48, -118], rightHand: [48, -118], look: [0, -1] },
    { ...cupped, y: 10, look: [0, 1], over: holdingGem(-106) },
    aloft(0),
    aloft(22),
    { ...AT_REST, rightHand: [40, -84], mood: "wink", rightProp: (g) => gem(g, 4, -8, 18, RUBY) },
    AT_REST,
  ];
  // The falling gem reaches his hands after four steps.
  declareAct(art, "quibbet_bonus_win", poses, [1, 1, 1, 1, 2, 2, 3, 4, 4, 3, 4, 3, 5, 6]);
}

function declareTwoChance(art) {
  const runOff = (t) => (g) =>
    times(6, (drop) => {
      const fall = (t + drop / 6) % 1;
      acidBlob(g, oval(drop % 2 ? 96 + fall * 10 : -52 - fall * 22, (drop % 2 ? -226 : -168) + fall * 160, 4.5, 8));
    });
  const poses = [
    { ...sheltering(0.3, 10), mood: "scared" },
    ...[0, 0.25].map((t) => ({ ...sheltering(1, 26), mood: "surprised", over: runOff(t) })),
    { ...sheltering(1, 14), mood: "wink" },
    { ...sheltering(0.1, 0), rightHand: [56, -100], rightGrip: 20, mood: "content" },
  ];
  declareAct(art, "quibbet_bonus_two_chance", poses, [1, 2, 3, 2, 3, 2, 3, 2, 4, 4, 4, 5, 5]);
}

function declareLose(art) {
  const puddle = (spread) => (g) => acidBlob(g, union(oval(0, -2, spread, 12), oval(spread * 0.5, 6, spread * 0.4, 8)));
  const soaked = (pose, spread) => ({ who: DRENCHED_MINER, behind: puddle(spread), ...pose });
  const poses = [
    soaked({ ...POSES.scared, lean: 0, squash: -0.06 }, 30),
    soaked({ ...POSES.cheer, mood: "scared", tilt: -7, squash: -0.08 }, 46),
    soaked({ ...POSES.shrug, y: 14, mood: "scared" }, 62),
    ...times(3, (step) => soaked(MOVES.dizzy(step / 3), 84)),
  ];
  declareAct(art, "quibbet_bonus_lose", poses, [1, 2, 1, 2, 3, 3, 4, 5, 6, 4, 5, 6, 4], 0.11);
}

/** The stream falls from the cart's lip to the height of a helmet or an umbrella, and splashes there. */
function drawAcid(g, t) {
  const [lip, bottom] = [2, 160];
  const [head, tail] = [
    lerp(lip + 16, bottom, ease.in(phase(t, 0, 0.5))),
    lerp(lip, bottom - 10, ease.in(phase(t, 0.7, 1))),
  ];
  const bank = (side) =>
    times(6, (_, down) => {
      const y = lerp(tail, head, down);
      return [80 + side * (11 + 20 * (1 - phase(y, lip, 70)) ** 2 + 2 * wave(down - 3 * t, 1.5)), y];
    });
  acidBlob(g, union(polygon([...bank(-1), ...bank(1).reverse()], 6), oval(80, head, head < bottom ? 15 : 28, 12)));
  if (t >= 0.5) acidSpray(g, 80, bottom - 6, 72, t * 2);
}

export default function (art) {
  const sheet = art.bonus;
  const centred = (draw) => (g, width, height) => at(g, width / 2, height / 2, draw);
  backdrop(art, sheet, "quibbet_bonus_fon_1.jpg", [0, 48, SCREEN.width, 720], (g) => {
    gallery(g);
    ribbon(g, ...around(SCREEN.centre, 724, 360, 66), { label: "PULL A LEVER!" });
  });
  sheet.frame("quibbet_bonus_tachka_1.png", 140, 130, centred(coveredCart), PROP);
  sheet.frame("quibbet_bonus_tachka_2.png", 150, 130, centred(tippedCart), PROP);
  for (const [number, pulled] of [
    [1, 1],
    [2, 0],
  ])
    sheet.frame(
      `quibbet_bonus_tumblr_${number}.png`,
      150,
      120,
      (g, width, height) => at(g, width / 2, height, () => lever(g, pulled)),
      PROP,
    );
  // The game turns the gem 86 degrees anticlockwise.
  sheet.frame(
    "quibbet_bonus_stone.png",
    90,
    90,
    (g) => {
      glow(g, 45, 45, 45, "#ff9ab0", 0.9);
      gem(g, 45, 45, GEM_RADIUS, RUBY, { rotate: 86 });
    },
    PROP,
  );
  sheet.clip("quibbet_bonus_acid", { frames: 11, delay: 0.11, width: 160, height: 182, density: 1 }, drawAcid);
  declareSelect(art);
  declareWin(art);
  declareTwoChance(art);
  declareLose(art);
}
