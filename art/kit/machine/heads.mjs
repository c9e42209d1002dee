// Heads for the puppet. A head is a function (g, pose) that draws about the origin, about 40 units in radius.
// It reads from the pose: mood (a key of MOODS), turn (-1..1, left to right), look ([x, y], -1..1), blink,
// and back (seen from behind).
import { alpha, darken, lighten } from "../colour.mjs";
import { glow } from "../light.mjs";
import { times } from "../motion.mjs";
import { at, clipped, fill, radial, solid, stroke } from "../paint.mjs";
import { box, circle, curve, oval, polar, star, svg } from "../shapes.mjs";

const LINE = "#3a1812";

/** brows: degrees that their inner ends are lowered by. */
const MOODS = {
  smile: { eyes: "open", mouth: "smile", brows: 0 },
  grin: { eyes: "open", mouth: "laugh", brows: 0 },
  happy: { eyes: "laughing", mouth: "laugh", brows: -10 },
  content: { eyes: "laughing", mouth: "smile", brows: -8 },
  wink: { eyes: "wink", mouth: "laugh", brows: 0 },
  surprised: { eyes: "wide", mouth: "round", brows: -12 },
  scared: { eyes: "wide", mouth: "scream", brows: -26 },
  sad: { eyes: "open", mouth: "frown", brows: -24 },
  angry: { eyes: "open", mouth: "snarl", brows: 26 },
  sly: { eyes: "narrow", mouth: "teeth", brows: 18 },
  dizzy: { eyes: "spiral", mouth: "wobble", brows: -14 },
  asleep: { eyes: "closed", mouth: "round", brows: -6 },
  chewing: { eyes: "laughing", mouth: "wobble", brows: -8 },
};

function drawEye(g, kind, { iris, lid, look }) {
  if (kind === "laughing") return stroke(g, svg("M-7 2Q0-8 7 2"), LINE, 2.8);
  if (kind === "closed") return stroke(g, svg("M-7 0Q0 7 7 0"), LINE, 2.6);
  const wide = kind === "wide";
  const white = wide ? oval(0, -1, 9, 11) : oval(0, 0, 7.6, 9);
  stroke(g, white, alpha(LINE, 0.75), 2);
  fill(g, white, ["#d9deec", "#ffffff", "#ffffff"]);
  if (kind === "spiral") return stroke(g, curve(times(12, (step) => polar(0, 0, step * 0.58, step * 70))), LINE, 1.5);
  clipped(g, white, () => {
    at(g, look[0] * 2.8, look[1] * 3 + 0.5, { scale: wide ? 0.7 : 1 }, () => {
      fill(g, circle(0, 0, 5.6), [darken(iris, 0.5), lighten(iris, 0.15)]);
      fill(g, circle(0, 0, 3.2), "#140a10");
      fill(g, circle(-1.8, -2.2, 1.8), "#ffffff");
    });
    if (kind === "narrow")
      fill(g, box(-10, -12, 20, 10), darken(lid, 0.2), { shadow: { blur: 0.5, y: 1.2, colour: LINE } });
  });
}

function drawMouth(g, kind, fangs) {
  const lines = { smile: "M-11-1Q0 9 11-1", frown: "M-8 5Q0-3 8 5", wobble: "M-10 3Q-6-2-3 2T3 2T10 2" };
  if (lines[kind]) return stroke(g, svg(lines[kind]), LINE, 2.4);
  const opening = {
    laugh: svg("M-13-2Q0 1 13-2Q11 14 0 14Q-11 14-13-2Z"),
    round: oval(0, 5, 4.5, 5.5),
    scream: svg("M-10 13Q-11-3 0-3Q11-3 10 13Q0 10-10 13Z"),
    snarl: svg("M-15 10Q-14-3 0-2Q14-3 15 10Q0 14-15 10Z"),
    teeth: svg("M-16-4Q0 3 16-4Q11 10 0 10Q-11 10-16-4Z"),
  }[kind];
  stroke(g, opening, LINE, 2.4);
  fill(g, opening, "#6e1420");
  clipped(g, opening, () => {
    fill(g, oval(0, 14, 8, 6), "#f56a7a");
    if (fangs) fill(g, svg(`M-17-6V-2${"l2.8 8l2.8-8".repeat(6)}V-6Z`), "#ffffff");
    else if (kind !== "round") fill(g, box(-16, -5, 32, kind === "teeth" ? 10 : 7.5), "#ffffff");
  });
}

/**
 * Eyes, brows and mouth in the pose's mood, for drawing a face on anything.
 * Options: iris, lid, brow (colours), eyes ([apart, y]), eyeSize, mouthY, fangs, nose(g) (drawn last).
 */
export function face(g, pose = {}, options = {}) {
  const {
    iris = "#6a4020",
    lid = "#e8b088",
    brow = LINE,
    eyes = [14, -3],
    eyeSize = 1,
    mouthY = 19,
    fangs,
    nose,
  } = options;
  const { turn = 0, look = [turn, 0], blink } = pose;
  const mood = MOODS[pose.mood ?? "smile"];
  if (!mood) throw new Error(`there is no mood "${pose.mood}"; try ${Object.keys(MOODS).join(", ")}`);
  for (const side of [-1, 1]) {
    const kind = mood.eyes === "wink" ? (side < 0 ? "open" : "laughing") : mood.eyes;
    at(g, turn * 8 + side * eyes[0], eyes[1], { scale: eyeSize }, () => {
      drawEye(g, blink ? "closed" : kind, { iris, lid, look });
      const raised = kind === "wide" ? -17 : mood.brows > 0 ? -10 : -14;
      at(g, 0, raised, { rotate: -side * mood.brows }, () => stroke(g, svg("M-6.5 1Q0-2.5 6.5 1"), brow, 3));
    });
  }
  at(g, turn * 9, mouthY, () => drawMouth(g, mood.mouth, fangs));
  if (nose) at(g, turn * 11, 0, nose);
}

const bothSides = (g, draw) => [false, true].forEach((flip) => at(g, 0, 0, { flip }, draw));

const HAIR = {
  short: "M-38 2Q-46-42-6-43Q6-49 14-42Q46-38 38 2Q34-16 26-21Q2-14-20-24Q-33-18-38 2Z",
  parted: "M-39 8Q-46-43 0-43Q46-43 39 8Q30-20 0-28Q-30-20-39 8Z",
  spiky: "M-38 0L-44-24L-34-26L-34-44L-19-39L-10-54L2-42L18-52L22-38L38-41L35-25L44-20L38 0Q32-22 0-23Q-32-22-38 0Z",
  fringe: "M-39 6Q-45-14-33-24Q-31-6-34 6ZM39 6Q45-14 33-24Q31-6 34 6Z",
};
const BEARDS = {
  full: "M-37 2Q-30 14-16 11Q0 6 16 11Q30 14 37 2Q42 46 0 56Q-42 46-37 2Z",
  stubble: "M-36 6Q-20 16 0 10Q20 16 36 6Q32 38 0 39Q-32 38-36 6Z",
};

/**
 * Options: skin, hair (colours), hairStyle ("short", "parted", "spiky", "fringe", "long", "bald"), beard ("full",
 * "stubble"), moustache, glasses (a colour), nose (its size, 1), iris, and behind(g, pose) and over(g, pose).
 */
export function humanHead(options = {}) {
  const {
    skin = "#f7c49a",
    hair = "#6a3c1c",
    hairStyle = "short",
    beard,
    moustache,
    glasses,
    nose = 1,
    iris,
  } = options;
  const skull = svg("M0-39C26-39 37-22 37-2C40 24 22 38 0 38C-22 38-40 24-37-2C-37-22-26-39 0-39Z");
  const hairline = HAIR[hairStyle === "long" ? "parted" : hairStyle];
  const drawNose = (g) => {
    if (moustache)
      bothSides(g, () => solid(g, svg("M0 11Q12 6 17 14Q22 17 26 12Q24 24 11 21Q3 20 0 16Z"), hair, { depth: 2 }));
    solid(g, oval(0, 8, 6 * nose, 5 * nose), darken(skin, 0.07), {
      outline: alpha(darken(skin, 0.5), 0.55),
      outlineWidth: 0.8,
      depth: 2.5,
    });
  };
  return (g, pose = {}) => {
    const { turn = 0, back } = pose;
    options.behind?.(g, pose);
    if (hairStyle === "long") solid(g, svg("M-38-14Q-54 30-42 50Q0 58 42 50Q54 30 38-14Z"), hair);
    at(g, -turn * 3, 0, () => bothSides(g, () => solid(g, oval(38, 4, 7, 9), skin, { depth: 3 })));
    solid(g, skull, skin, { depth: 7 });
    if (back) {
      if (hairline) solid(g, svg("M-38 6Q-46-43 0-43Q46-43 38 6Q30 30 0 30Q-30 30-38 6Z"), hair);
    } else {
      for (const side of [-1, 1]) glow(g, turn * 6 + side * 23, 13, 13, "#ff5a5a", 0.65);
      if (beard === "stubble") fill(g, svg(BEARDS.stubble), alpha(hair, 0.3));
      if (beard === "full") solid(g, svg(BEARDS.full), hair);
      if (hairline) solid(g, svg(hairline), hair, { depth: 4 });
      face(g, pose, { iris, lid: skin, brow: darken(hair, 0.3), mouthY: moustache ? 23 : 19, nose: drawNose });
      if (glasses) at(g, turn * 8, -2, () => bothSides(g, () => drawLens(g, glasses)));
    }
    options.over?.(g, pose);
  };
}

function drawLens(g, colour) {
  fill(g, circle(14.5, 0, 12), ["#ffffff50", "#bfe6ff18"]);
  stroke(g, circle(14.5, 0, 12), colour, 2);
  stroke(g, svg("M0-3L3-2M26-3L33-5"), colour, 2);
}

const pointedEar = svg("M10-32Q22-50 36-55Q42-34 35-14Z");
const tuftedSkull = svg(
  "M0-36C22-36 35-24 37-6L47 6L39 10L44 20Q24 38 0 38Q-24 38-44 20L-39 10L-47 6L-37-6C-35-24-22-36 0-36Z",
);

/** ear: one of them, its lining shrunk about `earCentre`. mask: the paler part of the face. nose: [y, radius]. */
const ANIMALS = {
  bear: {
    fur: "#9a5a2c",
    pale: "#ecc48e",
    ear: circle(29, -30, 14),
    earCentre: [29, -30],
    skull: oval(0, 0, 42, 38),
    mask: oval(0, 18, 21, 17),
    nose: [9, 8],
    eyes: [16, -8],
  },
  monkey: {
    fur: "#8a4c24",
    pale: "#f7cd9c",
    ear: circle(42, 0, 14),
    earCentre: [43, 0],
    skull: oval(0, 0, 38, 38),
    mask: svg("M0-18C12-34 38-20 25 5C38 26 18 36 0 36C-18 36-38 26-25 5C-38-20-12-34 0-18Z"),
    nose: [9, 4],
    eyes: [13, -6],
  },
  cat: {
    fur: "#f29a34",
    pale: "#fff1dc",
    lining: "#ff9eae",
    ear: pointedEar,
    earCentre: [29, -32],
    skull: tuftedSkull,
    mask: oval(0, 19, 20, 15),
    nose: [10, 5],
    noseColour: "#f0607a",
    eyes: [16, -4],
    iris: "#58b830",
    whiskers: true,
  },
  wolf: {
    fur: "#7d8496",
    pale: "#e6e8ee",
    lining: "#4a4458",
    ear: svg("M8-32Q20-56 34-66Q44-40 35-14Z"),
    earCentre: [27, -36],
    skull: tuftedSkull,
    mask: svg("M0-8Q8 6 38 12Q26 42 0 43Q-26 42-38 12Q-8 6 0-8Z"),
    nose: [11, 9],
    eyes: [16, -9],
    iris: "#f5b80e",
    fangs: true,
  },
  mouse: {
    fur: "#a8a2ae",
    pale: "#efe8ea",
    lining: "#ffa8b8",
    ear: circle(33, -33, 23),
    earCentre: [33, -33],
    skull: oval(0, 2, 37, 35),
    mask: oval(0, 19, 19, 15),
    nose: [10, 6],
    noseColour: "#f0607a",
    eyes: [13, -5],
    whiskers: true,
  },
  frog: {
    fur: "#5cb82e",
    pale: "#dcf0a0",
    ear: circle(21, -24, 17),
    lining: false,
    skull: oval(0, 6, 46, 31),
    mask: oval(0, 24, 34, 13),
    eyes: [21, -23],
    mouthY: 11,
  },
};

/** kind: "bear", "monkey", "cat", "wolf", "mouse" or "frog". Options: any field of ANIMALS, behind, and over. */
export function animalHead(kind, options = {}) {
  const animal = { ...ANIMALS[kind], ...options };
  const {
    fur,
    pale,
    lining = pale,
    ear,
    earCentre,
    skull,
    mask,
    nose,
    noseColour = "#33202a",
    whiskers,
    mouthY = 22,
  } = animal;
  const drawNose = (g) => {
    if (whiskers) bothSides(g, () => stroke(g, svg("M18 15L44 9M19 19L46 20M18 23L41 30"), alpha(LINE, 0.6), 1.1));
    if (!nose) return;
    const snout = svg("M-1-.4Q0-1 1-.4Q.9.6 0 .8Q-.9.6-1-.4Z");
    at(g, 0, nose[0], { scale: nose[1] }, () => {
      fill(
        g,
        snout,
        radial([lighten(noseColour, 0.5), noseColour, darken(noseColour, 0.3)], { x: 0.4, y: 0.2, reach: 0.6 }),
      );
    });
  };
  return (g, pose = {}) => {
    const { turn = 0, back } = pose;
    options.behind?.(g, pose);
    at(g, -turn * 3, 0, () =>
      bothSides(g, () => {
        solid(g, ear, fur, { depth: 4 });
        if (!lining || back) return;
        at(g, ...earCentre, { scale: 0.58 }, () =>
          at(g, -earCentre[0], -earCentre[1], () => fill(g, ear, [darken(lining, 0.2), lining])),
        );
      }),
    );
    solid(g, skull, fur, { depth: 7, texture: animal.markings });
    if (!back) {
      at(g, turn * 8, 0, () => solid(g, mask, pale, { outline: false, depth: 4 }));
      face(g, pose, { ...animal, lid: fur, brow: darken(fur, 0.55), mouthY, nose: drawNose });
    }
    options.over?.(g, pose);
  };
}

/** Stars that circle a dazed head at (x, y), in a seamless loop over t. */
export function dizzyStars(g, x, y, radius, t) {
  times(4, (index) => {
    const [along, depth] = polar(0, 0, radius, (index + t) * 90);
    solid(g, star(x + along, y + depth * 0.28, radius * (0.19 + (0.04 * depth) / radius)), "#ffd428", {
      outlineWidth: 0.8,
    });
  });
}
