// The mountaineer, the snow monster, and the climber's gear.
import {
  at,
  blob,
  box,
  circle,
  darken,
  face,
  fill,
  GOLD,
  humanHead,
  hump,
  oval,
  random,
  rivet,
  SILVER,
  solid,
  star,
  stroke,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";

const JACKET = "#f2601c";
const WOOL = "#13a8a0";
const FUR = "#e9f1ff";
const MONSTER_SKIN = "#6fa8e8";
export const ROPE_COLOUR = "#f5b62e";

function drawBobbleHat(g) {
  const knit = () => stroke(g, svg(`M-42-40${"l7-7l7 7".repeat(6)}`), "#fff6e0", 3.5);
  solid(g, svg("M-38-24Q-36-60 0-60Q36-60 38-24Z"), WOOL, { texture: knit, depth: 5 });
  solid(g, svg("M-41-17Q0-32 41-17L40-30Q0-43-40-30Z"), "#fff6e0", { depth: 3 });
  solid(g, star(0, -64, 12, { points: 11, inner: 0.8 }), "#ffd23c", { depth: 3 });
}

function drawHarness(g) {
  for (const offset of [0, 6]) stroke(g, svg(`M${offset - 24}-118Q${offset - 6}-84 ${offset + 24}-70`), "#7a4a10", 6.5);
  for (const offset of [0, 6])
    stroke(g, svg(`M${offset - 24}-118Q${offset - 6}-84 ${offset + 24}-70`), ROPE_COLOUR, 4.5);
  stroke(g, box(-24, -66, 8, 14, 4), SILVER, 2.5);
}

export const CLIMBER = {
  head: humanHead({ hair: "#b8541c", beard: "full", moustache: true, iris: "#2f8ae0", nose: 1.25 }),
  hat: drawBobbleHat,
  pattern: (g) => times(4, (row) => stroke(g, svg(`M-36 ${row * 13 - 112}q36 9 72 0`), darken(JACKET, 0.25), 1.6)),
  outfit: drawHarness,
  shirt: JACKET,
  trousers: "#27427c",
  belt: "#2a2030",
  gloves: WOOL,
  shoes: "#6a3818",
  limbs: 1.12,
  girth: 1.08,
  headSize: 0.94,
};

export function monsterHead(g, pose = {}) {
  const horn = svg("M24-30Q50-34 48-62Q68-30 36-14Z");
  for (const flip of [false, true]) at(g, 0, 0, { flip }, () => solid(g, horn, "#f2d49a", { depth: 3 }));
  solid(g, star(0, 0, 51, { points: 15, inner: 0.84, rounding: 2 }), FUR, { outline: "#4a6498", depth: 8 });
  solid(g, svg("M0-20C16-32 36-22 30 2C38 28 18 37 0 37C-18 37-38 28-30 2C-36-22-16-32 0-20Z"), MONSTER_SKIN, {
    depth: 4,
  });
  const nose = () => solid(g, oval(0, 7, 6.5, 4), "#2a4a8c", { depth: 1 });
  face(g, pose, { iris: "#f5a80e", lid: MONSTER_SKIN, brow: "#ffffff", eyes: [13, -6], fangs: true, nose });
}

export const MONSTER = {
  head: monsterHead,
  fur: FUR,
  belly: "#b8d4f8",
  gloves: MONSTER_SKIN,
  shoes: MONSTER_SKIN,
  girth: 1.5,
  limbs: 1.6,
  headSize: 1.12,
};

/** About its middle, 110 long. */
export function iceAxe(g) {
  tube(g, svg("M0-42V46"), "#e02f2b", 9);
  tube(g, svg("M0 18V42"), "#33303c", 11);
  solid(g, svg("M-4 47H4L0 60Z"), SILVER, { depth: 1 });
  solid(g, svg("M-30-54L-8-50Q28-58 48-28L38-33L35-30L30-37L26-34L20-39H-8L-30-34Z"), SILVER, { depth: 2 });
  rivet(g, 0, -45, 3);
}

/** About its middle, 90 across. */
export function ropeCoil(g) {
  const strand = (line) => {
    tube(g, line, ROPE_COLOUR, 7.5);
    stroke(g, line, "#c8401c", 3, { dash: [0.5, 8] });
  };
  strand(svg("M-6-36Q-52-34-48 14Q-46 30-54 38"));
  for (const [width, degrees] of [
    [36, 8],
    [27, -7],
    [18, 4],
  ])
    strand(oval(0, 2, width, 24 + width / 2, degrees));
  for (const offset of [-8, 0, 8]) tube(g, svg(`M${offset}-45V-26`), ROPE_COLOUR, 7.5);
  at(g, 33, 12, { rotate: -24 }, () => tube(g, box(-8, -14, 17, 32, 8), "#cfd8e6", 4));
}

/** Its pole stands on the origin and is 120 high. It flutters in a seamless loop over t. */
export function pennant(g, t = 0) {
  const flap = wave(t) * 7;
  const cloth = svg(`M2-116Q24 ${-122 + flap} 66 ${-96 - flap}Q26 ${-84 + flap} 2-72Z`);
  solid(g, cloth, WOOL, { depth: 3, texture: () => stroke(g, svg("M20-126V-70M42-126V-70"), "#fff6e0", 9) });
  tube(g, svg("M0 0V-118"), "#c9ced8", 4);
  solid(g, circle(0, -121, 4.5), GOLD, { depth: 1 });
}

/** A lumpy cushion of snow, centred on (x, y). */
export function snowCap(g, x, y, width, height, seed = 1) {
  const next = random(seed);
  const count = Math.max(5, Math.round(width / 46));
  const edge = (side) =>
    times(count, (step) => {
      const along = (step + 1) / (count + 1);
      const depth = hump(along) ** 0.3 * (step % 2 ? next(0.28, 0.4) : next(0.42, 0.58));
      return [x + side * (along - 0.5) * width, y - side * height * depth];
    });
  const outline = blob([[x - width / 2, y], ...edge(1), [x + width / 2, y], ...edge(-1)]);
  fill(g, outline, ["#ffffff", "#f2f8ff", "#b9d2f4"], { shadow: { blur: 3, y: 2, colour: "#14205070" } });
}
