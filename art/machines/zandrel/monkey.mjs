// What the monkeys of both machines share: their build, their bananas, their poses and the way their clips are cut.
import {
  animalHead,
  at,
  box,
  capsule,
  circle,
  dizzyStars,
  fill,
  groundShadow,
  POSES,
  puppet,
  PUPPET_LAYERS,
  rope,
  screenPoint,
  solid,
  star,
  stroke,
  svg,
  times,
} from "../../kit/machine/index.mjs";

const BANANA_YELLOW = "#ffd52e";

/** A monkey of this colouring; `dress` adds the puppet's options for its clothes. */
export function monkeyCharacter({ fur, pale, iris, ruff }, dress) {
  const behind = (g) => {
    if (ruff) solid(g, star(0, 4, 49, { points: 13, inner: 0.8, rounding: 3 }), ruff, { depth: 4 });
    solid(g, svg("M-15-32Q-18-47-6-54Q-7-46-2-43Q2-55 15-54Q8-48 10-42Q15-45 20-42L14-30Z"), fur, { depth: 2 });
  };
  const head = animalHead("monkey", { fur, pale, iris, behind, eyeSize: 1.12, mouthY: 19 });
  return {
    head,
    fur,
    skin: fur,
    gloves: pale,
    shoes: pale,
    belly: pale,
    tail: "thin",
    girth: 0.84,
    limbs: 0.86,
    headSize: 1.14,
    ...dress,
  };
}

/** A banana centred on (x, y), lying like a smile. */
export function banana(g, x, y, length, rotate = 0) {
  at(g, x, y, { rotate, scale: length / 100 }, () => {
    const ridge = () => stroke(g, svg("M-42-10Q0 26 44-14"), "#d8960c90", 2);
    solid(g, svg("M40-16L43-31L52-29L49-11Z"), "#8a9a24", { depth: 0 });
    solid(g, svg("M-48-16Q0 10 42-20L50-12C36 34-36 34-50-10Z"), BANANA_YELLOW, {
      texture: ridge,
      depth: 5,
      outline: "#7a4a08",
    });
    fill(g, circle(-49, -13, 3.6), "#4a2a10");
  });
}

export function bananaBunch(g, x, y, size) {
  at(g, x + size * 0.3, y - size * 0.3, { scale: size / 100 }, () => {
    for (const degrees of [-50, -28, -6]) at(g, 0, 0, { rotate: degrees }, () => banana(g, -39, 24, 84));
    solid(g, box(-7, -10, 15, 15, 4), "#7a8a20", { depth: 2 });
  });
}

export const heldBanana = (g) => banana(g, -6, -14, 62, -50);

/** A peeled banana in the hand, of which the share `left` is still uneaten. */
const peeledBanana = (left) => (g) => {
  if (left > 0) solid(g, capsule(0, -10, 6.5, -left * 8, -12 - left * 24, 6), "#fff6cc", { depth: 2 });
  solid(g, svg("M-8-14Q-8 8 4 20Q10 4 8-14Z"), BANANA_YELLOW, { depth: 2 });
  for (const flip of [false, true])
    at(g, 0, -13, { flip }, () => solid(g, svg("M0 0Q20-12 23 13Q12 2 0 6Z"), BANANA_YELLOW, { depth: 2 }));
};

const bite = (left, atMouth) => ({
  leftHand: [-16, -76],
  rightHand: atMouth ? [14, -102] : [40, -94],
  rightProp: peeledBanana(left),
  mood: atMouth ? "grin" : "chewing",
  tilt: atMouth ? 3 : -5,
  wag: atMouth ? 1 : -1,
});

export const LOOKING_UP = { look: [0, -1], mood: "surprised", y: 3, leftHand: [-50, -92], rightHand: [50, -92] };

/** From the outstretched arms to the empty peel. */
export const FEAST = [
  { leftHand: [-60, -172], rightHand: [60, -172], look: [0, -1], mood: "grin", squash: -0.04 },
  { rightHand: [58, -158], rightProp: heldBanana, leftHand: [-56, -112], look: [1, -0.5], mood: "grin" },
  bite(1, false),
  bite(1, true),
  bite(0.5, false),
  bite(0.5, true),
  { ...bite(0, false), mood: "content" },
];

/** From the blow to a dazed seat on the ground. */
export const KNOCKED_DOWN = [
  { ...POSES.crouch, squash: 0.2, y: 22, mood: "scared", leftHand: [-66, -124], rightHand: [66, -124] },
  { ...POSES.stand, lean: -12, tilt: -12, y: 10, mood: "dizzy", leftHand: [-60, -84], rightHand: [56, -122] },
  { ...POSES.sit, lean: 8, tilt: 12, mood: "dizzy" },
  { ...POSES.sit, lean: -6, tilt: -10, mood: "dizzy" },
];

const BARE = PUPPET_LAYERS.filter((layer) => layer !== "hat");

/**
 * Cuts a character's frames on a sheet. The stage gives their size, `feet` (the point in them where it stands) and
 * its `tall`ness. The bonus games show the hat as a sprite of its own, so it has frames of its own.
 */
export function actor(sheet, character, { width, height, feet, tall, density = 1.3 }) {
  const drawBody = (pose) => (g) => {
    groundShadow(g, feet[0] + (pose.shift ?? 0), feet[1] - 1, tall * 0.26, 0.45);
    puppet(g, character, pose, feet[0] + (pose.shift ?? 0), feet[1], tall, {
      layers: pose.hatted ? PUPPET_LAYERS : BARE,
    });
  };
  const drawHat = (pose) => (g) =>
    puppet(g, character, pose, feet[0] + (pose.shift ?? 0), feet[1], tall, { layers: ["hat"] });
  const cutter = (draw) => {
    const frame = (name, pose) => sheet.frame(`${name}.png`, width, height, draw(pose), { density });
    /** The poses are numbered from `first`; `order` lists the numbers to play. */
    const clip = (name, poses, { first = 1, order = poses.map((_, index) => first + index), delay = 0.1 } = {}) => {
      poses.forEach((pose, index) => frame(`${name}_${first + index}`, pose));
      sheet.animation(name, `${name}_`, order, delay);
    };
    return { frame, clip };
  };
  return { ...cutter(drawBody), hat: cutter(drawHat) };
}

/** An anvil centred on (x, y). */
export function anvil(g, x, y, width, colour = "#66708a") {
  at(g, x, y, { scale: width / 100 }, () => {
    const body = svg("M-50-22H-22V-27H47V-12Q22-10 20 4Q22 15 36 18V27H-26V18Q-10 15-9 4Q-10-6-22-7Q-42-9-50-22Z");
    solid(g, body, colour, { depth: 5, outline: "#14141e", outlineWidth: 1.6 });
    fill(g, box(-19, -25, 63, 4, 2), "#ffffffa0");
  });
}

/** Stars that circle about (x, y) for the second and a half that the monkey sits dazed. */
export function declareStars(sheet, name, [width, height], [x, y]) {
  const order = times(18, (step) => (step % 4) + 1);
  sheet.clip(name, { frames: 4, order, delay: 0.08, loop: true, width, height, density: 1.5 }, (g, t) =>
    dizzyStars(g, x, y, 52, t),
  );
}

/** A length of rope that joins its like without a seam; `twists` is the number of strands that cross it. */
export function ropeLength(g, x, height, twists, colour) {
  rope(
    g,
    [
      [x, -height],
      [x, 2 * height],
    ],
    height / twists / 0.75,
    colour,
  );
}

/** The ropes of the bonus game, on the screen. */
export const ROPE_XS = times(5, (index) => screenPoint(-0.4 + 0.2 * index, 1)[0]);
