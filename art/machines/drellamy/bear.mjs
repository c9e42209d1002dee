// Drellamy the bear, in his day clothes and in his night clothes. Beyond the puppet's own, a pose may have
// `stung` (0..1, swells his nose) and `sticky` (honey round his mouth).
import {
  animalHead,
  at,
  box,
  circle,
  clamp,
  clipped,
  darken,
  fill,
  glow,
  oval,
  polar,
  puppet,
  PUPPET_LAYERS,
  REST,
  solid,
  star,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { runny } from "./honey.mjs";

const FUR = "#a9622c";
const PALE = "#f6d7a4";
const DENIM = "#2f7fd8";
const PYJAMAS = "#7ad4ea";

const SKULL = svg(
  "M0-37C22-37 36-26 39-8Q45 2 46 10L42 11Q46 17 44 22L40 21Q28 39 0 39Q-28 39-40 21L-44 22Q-46 17-42 11L-46 10Q-45 2-39-8C-36-26-22-37 0-37Z",
);

const EYES = [16, -9];
/** The sides on which an eye is open and at ease, by mood. */
const GENTLE_EYES = { smile: [-1, 1], grin: [-1, 1], wink: [-1] };

/** Large dark pupils over the usual ones, which would make him stare. */
function drawPupils(g, { mood = "smile", turn = 0, look = [turn, 0], blink }) {
  for (const side of (!blink && GENTLE_EYES[mood]) || [])
    at(g, turn * 8 + side * EYES[0], EYES[1], () =>
      clipped(g, oval(0, 0, 8.5, 10), () =>
        at(g, look[0] * 2.6 - side * 0.6, look[1] * 2.6 + 0.6, () => {
          fill(g, oval(0, 0, 7.2, 8.2), ["#1c0c08", "#2e1408", "#8a4a18"]);
          fill(g, circle(-2.2, -3, 2.7), "#ffffff");
          fill(g, circle(2.6, 2.8, 1.2), "#ffffffd0");
        }),
      ),
    );
}

function drawCheeksAndNose(g, { turn = 0, stung = 0, sticky }) {
  for (const side of [-1, 1]) glow(g, turn * 6 + side * 30, 11, 12, "#ff6a5a", 0.8);
  if (sticky)
    at(g, turn * 9, 0, () =>
      runny(g, svg("M6 30Q16 28 20 20Q26 24 21 32Q19 35 19 42A3.5 3.5 0 0 1 12 42Q13 35 6 35Z"), { depth: 1.5 }),
    );
  if (stung > 0) solid(g, oval(turn * 11, 8, 8 + stung * 8, 6 + stung * 7), "#f2362e", { gloss: 0.5 });
}

const head = animalHead("bear", {
  fur: FUR,
  pale: PALE,
  skull: SKULL,
  mask: oval(0, 19, 23, 18),
  nose: [8, 9],
  eyes: EYES,
  eyeSize: 1.12,
  mouthY: 21,
  over(g, pose) {
    drawPupils(g, pose);
    drawCheeksAndNose(g, pose);
  },
});

function drawStrawHat(g) {
  const straw = "#f7d060";
  at(g, 3, -34, { rotate: 7 }, () => {
    solid(g, oval(0, 0, 31, 7), straw, { depth: 2 });
    solid(g, svg("M-17-1Q-19-19 0-19Q19-19 17-1Q0 4-17-1Z"), straw, {
      depth: 3,
      texture: () => stroke(g, svg("M-19-4Q0 1 19-4"), "#e0302c", 6),
    });
    times(7, (petal) => fill(g, circle(...polar(13, -6, 4, (petal * 360) / 7), 2.4), "#ffffff"));
    fill(g, circle(13, -6, 2.6), "#ffb018");
  });
}

function drawNightcap(g) {
  const stars = () =>
    [
      [-8, -44],
      [10, -52],
      [16, -38],
      [32, -50],
    ].forEach((place) => fill(g, star(...place, 4.5), "#ffe45c"));
  solid(g, svg("M-25-30Q-18-62 14-62Q44-62 52-30Q40-44 30-44Q28-36 27-28Z"), "#e0407c", { texture: stars, depth: 4 });
  tube(g, svg("M-25-28Q0-37 27-27"), "#fffaf0", 8);
  solid(g, star(52, -25, 9, { points: 9, inner: 0.84 }), "#fffaf0", { depth: 2 });
}

function drawDungarees(g) {
  stroke(g, svg("M-15-98L-17-124M15-98L17-124"), darken(DENIM, 0.15), 7);
  solid(g, svg("M-19-100H19Q20-80 40-74V-40H-40V-74Q-20-80-19-100Z"), DENIM, { depth: 0 });
  stroke(g, box(-9, -87, 18, 17, [1, 1, 8, 8]), "#cfe8ff", 1.2, { dash: [2, 2.5] });
  for (const side of [-1, 1]) solid(g, circle(side * 14, -95, 3), "#ffd23c", { depth: 0, outlineWidth: 0.6 });
}

const BEAR = { head, fur: FUR, girth: 1.36, limbs: 1.34, headSize: 1.18 };

export const DAY_BEAR = { ...BEAR, hat: drawStrawHat, pattern: drawDungarees, trousers: DENIM };

export const NIGHT_BEAR = {
  ...BEAR,
  hat: drawNightcap,
  shirt: PYJAMAS,
  trousers: PYJAMAS,
  stripes: "#ffffff",
  buttons: "#e0407c",
  shoes: "#e0407c",
};

function drawFoot(g, colour) {
  solid(g, svg("M-16-3Q-17-17-2-17Q8-17 14-13Q27-11 26-1Q26 6 18 6H-10Q-16 6-16-3Z"), colour, { depth: 3 });
  if (colour === FUR) stroke(g, svg("M11-1V5M19-1V5"), darken(FUR, 0.55), 1.3);
  else solid(g, star(15, -12, 6, { points: 8, inner: 0.84 }), "#fffaf0", { depth: 1.5, outlineWidth: 0.7 });
}

/** The puppet, standing on (x, y), with feet large enough for a bear. `layers` is as for puppet(). */
export function drawBear(g, bear, pose, x, y, height, layers = PUPPET_LAYERS) {
  const { leftFoot, rightFoot, jump, turn } = { ...REST, ...pose };
  const draw = (wanted) => puppet(g, bear, pose, 0, -5, 200, { layers: layers.filter(wanted) });
  at(g, x, y, { scale: height / 200 }, () => {
    draw((layer) => layer === "legs");
    if (layers.includes("legs"))
      [leftFoot, rightFoot].forEach(([along, level], index) => {
        const flip = index === 0 && turn <= 0.5;
        const rotate = (flip ? -1 : 1) * clamp(-level, 0, 20);
        at(g, along, level - 5 - jump, { flip, rotate }, () => drawFoot(g, bear.shoes ?? FUR));
      });
    draw((layer) => layer !== "legs");
  });
}

/** His head and hat alone, centred on (x, y) and about `size` across. */
export function portrait(g, bear, pose, x, y, size) {
  at(g, x, y, { scale: size / 92, rotate: pose.tilt ?? 0 }, () => {
    bear.head(g, pose);
    bear.hat(g, pose);
  });
}

/** The sole of a hind paw, toes upwards. */
export function sole(g, x, y, rotate) {
  at(g, x, y, { rotate }, () => {
    solid(g, oval(0, 0, 17, 23), FUR, { depth: 4 });
    fill(g, oval(0, 7, 9.5, 10), PALE);
    for (const along of [-9, 0, 9]) fill(g, oval(along, Math.abs(along) * 0.5 - 13, 3.6, 4.4), PALE);
  });
}

/** A forepaw at rest. */
export function paw(g, x, y) {
  solid(g, oval(x, y, 14, 11.5), FUR, { depth: 3 });
  stroke(g, svg(`M${x + 7} ${y - 3}h6M${x + 7} ${y + 4}h6`), darken(FUR, 0.55), 1.3);
}
