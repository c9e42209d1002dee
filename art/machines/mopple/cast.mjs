// The characters: the granny, her cat, the wolf, and Mopple, the bun that ran away.
import {
  animalHead,
  at,
  circle,
  curve,
  darken,
  face,
  fill,
  glow,
  humanHead,
  hump,
  lerp,
  oval,
  polar,
  polygon,
  radial,
  solid,
  star,
  stroke,
  subtract,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";

const SCARF = "#e0302c";

function drawScarf(g, { back }) {
  const whole = svg("M0-52C34-50 49-24 46 4Q42 38 0 46Q-42 38-46 4C-49-24-34-50 0-52Z");
  const ring = (count, radius) =>
    times(count, (dot) => fill(g, circle(...polar(0, -1, radius, (dot * 360) / count), 2.6), "#fff6e0"));
  const dots = () =>
    [
      [16, 42.5],
      [10, 27],
      [4, 11],
    ].forEach(([count, radius]) => ring(count, radius));
  if (back)
    solid(
      g,
      polygon(
        [
          [-30, 30],
          [30, 30],
          [0, 70],
        ],
        4,
      ),
      SCARF,
    );
  solid(g, back ? whole : subtract(whole, oval(0, 4, 35.5, 37)), SCARF, { texture: dots, depth: 4 });
  if (back) return;
  for (const side of [-1, 1]) solid(g, oval(side * 12, 50, 12, 5.5, side * 32), SCARF, { depth: 2 });
  solid(g, circle(0, 45, 5.5), SCARF, { depth: 2 });
}

function drawApron(g, { back }) {
  const stitches = () => {
    stroke(g, svg("M-30-31Q0-22 30-31"), SCARF, 2);
    times(6, (_, t) => fill(g, star(lerp(-20, 20, t), -38 + hump(t) * 4, 3.6, { points: 4 }), SCARF));
  };
  const apron = svg("M-20-80Q0-76 20-80Q28-54 28-26Q0-16-28-26Q-28-54-20-80Z");
  if (!back) solid(g, apron, "#fffaf0", { texture: stitches, depth: 4, outline: "#8a6a58" });
  stroke(g, svg("M-33-80Q0-73 33-80"), "#ffc62e", 4.5);
  if (back) for (const side of [-1, 1]) solid(g, oval(side * 9, -77, 9, 5, side * -15), "#ffc62e");
}

const GRANNY_FACE = {
  skin: "#f9c8a0",
  hair: "#e4e2ea",
  hairStyle: "parted",
  glasses: "#b8791c",
  iris: "#3f8fd8",
  nose: 1.1,
};

export const GRANNY = {
  head: humanHead(GRANNY_FACE),
  hat: drawScarf,
  outfit: drawApron,
  shirt: "#3f86d8",
  skirt: "#2c9a58",
  trousers: "#f2e6d0",
  shoes: "#a0301e",
  girth: 1.14,
  headSize: 1.04,
};

function drawSoot(g, smudges) {
  for (const smudge of smudges) fill(g, oval(...smudge), "#2c2830b0", { blur: 2 });
}

export const SOOTY_GRANNY = {
  ...GRANNY,
  hat: (g, pose) => {
    drawScarf(g, pose);
    drawSoot(g, [
      [-23, 20, 9, 5, 20],
      [24, 17, 7, 4, -30],
      [10, -40, 16, 6, 14],
      [-36, -16, 5, 12, 20],
    ]);
  },
  outfit: (g, pose) => {
    drawApron(g, pose);
    drawSoot(g, [
      [-8, -62, 11, 6, -20],
      [12, -44, 9, 5, 30],
    ]);
  },
};

export const WOLF = {
  head: animalHead("wolf"),
  fur: "#7d8496",
  belly: "#dfe2ea",
  trousers: "#7a3c8c",
  belt: "#3a2418",
  tail: "bushy",
  headSize: 1.1,
};

const CAT_FUR = "#f59a2e";
const CAT_STRIPE = "#c25c14";

export const catHead = animalHead("cat", {
  fur: CAT_FUR,
  markings: (g) => [-11, 0, 11].forEach((x) => fill(g, oval(x, -33, 3, 13 - Math.abs(x) * 0.3), CAT_STRIPE)),
});

/** The cat sitting on (x, y). The pose is a head's, with wag (-1..1), paw (0..1 raises it), tilt and stretch. */
export function sittingCat(g, x, y, height, pose = {}) {
  const { wag = 0, paw = 0, tilt = 0, stretch = 0 } = pose;
  const stripes = () =>
    [-1, 1].forEach((side) => times(3, (row) => fill(g, oval(side * 33, row * 14 - 48, 13, 3, side * 18), CAT_STRIPE)));
  at(g, x, y, { scale: height / 150 }, () => {
    tube(
      g,
      curve([
        [24, -10],
        [50, -14],
        [56 + wag * 5, -40],
        [50 + wag * 16, -66],
      ]),
      CAT_FUR,
      13,
    );
    at(g, 0, 0, { scale: [1, 1 + stretch] }, () => {
      solid(g, svg("M0-84C24-84 26-56 34-36Q46-2 22-1H-22Q-46-2-34-36C-26-56-24-84 0-84Z"), CAT_FUR, {
        texture: stripes,
      });
      fill(g, oval(0, -46, 15, 24), "#fff1dc", { blur: 1.5 });
    });
    at(g, 0, -96 - stretch * 80, { rotate: tilt }, () => catHead(g, pose));
    for (const [side, lift] of [
      [1, 0],
      [-1, paw],
    ]) {
      const end = [side * lerp(11, 14, lift), lerp(-8, -72, lift)];
      tube(g, curve([[side * 16, -44], [side * lerp(13, 28, lift), lerp(-26, -48, lift)], end]), CAT_FUR, 13);
      solid(g, oval(end[0], end[1] + 1, 10, 7), "#fff1dc", { depth: 2, outline: darken(CAT_FUR, 0.6) });
    }
  });
}

/** Mopple, centred on (x, y). The pose is a head's, with tilt and squash. */
export function bun(g, x, y, radius, pose = {}) {
  const { tilt = 0, squash = 0 } = pose;
  const crust = radial(["#fff0a8", "#ffc93e", "#ee9a1c", "#c86a10"], { x: 0.4, y: 0.36, reach: 0.72 });
  at(g, x, y, { rotate: tilt, scale: [(radius / 42) * (1 + squash), (radius / 42) * (1 - squash)] }, () => {
    solid(g, circle(0, 0, 42), crust, { outline: "#7a3a0a", depth: 6 });
    for (const along of [-13, 0, 13])
      solid(g, oval(along, -32 + Math.abs(along) * 0.2, 2.6, 6, 25 + along), "#fff0c0", {
        outline: "#d08420",
        outlineWidth: 0.6,
        depth: 0,
      });
    for (const side of [-1, 1]) glow(g, side * 26, 13, 14, "#ff4a3a", 0.85);
    face(g, { mood: "grin", ...pose }, { iris: "#2f8ae0", brow: "#9a4c10", eyes: [14, -3], eyeSize: 1.08, mouthY: 16 });
  });
}
