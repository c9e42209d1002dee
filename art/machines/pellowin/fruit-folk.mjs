// The fruit people of both Pellowin machines. A body is drawn about its middle, some 55 units in radius.
import {
  alpha,
  at,
  box,
  capsule,
  circle,
  clipped,
  curve,
  darken,
  face,
  fill,
  gloss,
  glow,
  groundShadow,
  leaf,
  lighten,
  oval,
  polygon,
  radial,
  solid,
  sparkle,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";

const BERRY = svg("M0-44C22-54 57-48 57-12C57 26 26 58 0 58C-26 58-57 26-57-12C-57-48-22-54 0-44Z");
const LEAF_GREEN = "#3cb43a";
const RED_BERRY = { skin: "#f02440", seeds: "#ffe9a0" };
export const GOLDEN_BERRY = { skin: "#ffc01e", seeds: "#fffbe0" };

/** Rosy cheeks and a face in the pose's mood. */
export function fruitFace(g, pose, lid = RED_BERRY.skin) {
  for (const side of [-1, 1]) glow(g, side * 27, 10, 11, "#ffc0c8", 0.9);
  at(g, 0, 0, { scale: 1.15 }, () => face(g, pose, { iris: "#2c8a3c", lid, eyes: [14, -6], eyeSize: 1.1, mouthY: 13 }));
}

function seedsOf(g, colour) {
  times(7, (row) =>
    times(8, (column) => {
      const [x, y] = [(column - 3.5 + (row % 2) / 2 - 0.25) * 16, row * 15 - 38];
      const underFace = Math.hypot(x / 36, (y - 2) / 33) < 1;
      if (underFace) return;
      fill(g, oval(x, y + 0.8, 3, 4.2, x / 3), "#50000050");
      fill(g, oval(x, y, 1.8, 3, x / 3), colour);
    }),
  );
}

/** A strawberry without its face. */
export function berryBody(g, { skin, seeds } = RED_BERRY) {
  const ripe = radial([lighten(skin, 0.32), skin, darken(skin, 0.22)], { x: 0.38, y: 0.32, reach: 0.72 });
  solid(g, BERRY, ripe, { outline: darken(skin, 0.65), depth: 9, texture: () => seedsOf(g, seeds) });
  fill(g, oval(-38, -26, 6, 13, 32), "#ffffff90", { blur: 1.2 });
  tube(g, svg("M0-46Q-1-60 8-66"), darken(LEAF_GREEN, 0.15), 7);
  for (const degrees of [-58, 58, -84, 84]) leaf(g, 0, -46, 38, degrees, darken(LEAF_GREEN, 0.12));
  for (const degrees of [-112, 112]) leaf(g, 0, -49, 36, degrees, LEAF_GREEN);
  leaf(g, 0, -52, 22, 180, lighten(LEAF_GREEN, 0.12));
}

export function strawberry(g, pose = {}, kind = RED_BERRY) {
  berryBody(g, kind);
  fruitFace(g, pose, kind.skin);
}

/** A bendy limb that sags by `sag` units half-way. */
function limb(g, [fromX, fromY], [toX, toY], [sagX, sagY]) {
  const middle = [(fromX + toX) / 2 + sagX, (fromY + toY) / 2 + sagY];
  tube(g, curve([[fromX, fromY], middle, [toX, toY]]), LEAF_GREEN, 8);
}

function glove(g, x, y, rotate = 0) {
  const cloth = { outline: "#4a3050", depth: 2.5 };
  at(g, x, y, { rotate }, () => {
    for (const finger of [-1, 0, 1])
      solid(g, capsule(finger * 4, -2, 3.6, finger * 7, -11 + Math.abs(finger) * 2, 3.6), "#ffffff", cloth);
    solid(g, oval(0, 0, 9.5, 8.5), "#ffffff", cloth);
  });
}

/** An arm with a white glove. `prop(g)` is drawn about the hand, under the glove. */
export function arm(g, shoulder, hand, { prop, sag = 7 } = {}) {
  const outwards = Math.sign(hand[0] - shoulder[0]);
  limb(g, shoulder, hand, [outwards * 4, sag]);
  if (prop) at(g, ...hand, prop);
  glove(g, ...hand, (Math.atan2(hand[0] - shoulder[0], shoulder[1] - hand[1] + 2 * sag) * 180) / Math.PI);
}

/** A trainer that points to the right, its sole on (x, y). */
export function trainer(g, x, y, colour, options = {}) {
  at(g, x, y, options, () => {
    const toeCap = () => fill(g, oval(22, -3, 10, 12), "#ffffff");
    solid(g, svg("M-10-3V-17Q-2-21 5-17Q12-13 19-12Q27-10 26-3Z"), colour, { depth: 3, texture: toeCap });
    solid(g, box(-12, -5, 40, 6, 3), "#ffffff", { depth: 1.5, outline: "#4a3050" });
  });
}

/**
 * A whole fruit person standing on (x, y), about 165 high at scale 1. The pose: hands and feet (each the left one and
 * the right one, from the body's middle and from the ground), props, tilt, and the mood of the face.
 */
export function fruitPerson(g, body, pose, x, y, { scale = 1, shoes = "#22b8d8", shadow = true } = {}) {
  const {
    hands = [
      [-78, 26],
      [78, 26],
    ],
    feet = [
      [-20, 0],
      [20, 0],
    ],
    props = [],
    tilt = 0,
  } = pose;
  const middle = -96;
  at(g, x, y, { scale }, () => {
    if (shadow) groundShadow(g, 0, 0, 66);
    feet.forEach(([footX, footY], right) => {
      const side = right ? 1 : -1;
      limb(g, [side * 12 - tilt * 0.7, middle + 40], [footX, footY - 14], [side * 6, 0]);
      trainer(g, footX, footY, shoes, { flip: !right, rotate: side * footY * 1.2 });
    });
    at(g, 0, middle, { rotate: tilt }, () => {
      body(g, pose);
      hands.forEach((hand, right) => arm(g, [right ? 47 : -47, 8], hand, { prop: props[right] }));
    });
  });
}

/** The ice cube, about 84 units wide, seen from a little above. */
export function iceCube(g, pose = {}) {
  const edge = { outline: "#1f6aa8", depth: 4 };
  const front = box(-42, -26, 70, 68, 12);
  solid(
    g,
    polygon(
      [
        [-42, -26],
        [-22, -43],
        [43, -43],
        [43, 24],
        [26, 42],
        [-42, 42],
      ],
      11,
    ),
    ["#ffffff", "#8fd8f8", "#3f9fe0"],
    edge,
  );
  fill(g, front, radial(["#f2fdff", "#b4ecff", "#6cc4f4"], { x: 0.4, y: 0.4, reach: 0.7 }));
  stroke(g, front, alpha("#ffffff", 0.85), 2);
  clipped(g, front, () => stroke(g, svg("M-46 0L-14-32M-46 12L-4-32"), "#ffffff90", 4));
  gloss(g, front, 0.25);
  at(g, -7, 6, { scale: 0.82 }, () => {
    for (const side of [-1, 1]) fill(g, circle(side * 27, 12, 6), "#ff9ec880", { blur: 1.5 });
    face(g, pose, { iris: "#2470d0", lid: "#9fdcf8", brow: "#1f5a98", mouthY: 15 });
  });
  sparkle(g, 30, -34, 11);
}
