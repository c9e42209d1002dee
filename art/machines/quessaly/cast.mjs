// The characters: the frog, his sweetheart and the alligator, and the lily pads that they live among.
import {
  alpha,
  animalHead,
  at,
  box,
  capsule,
  circle,
  clipped,
  curve,
  darken,
  fill,
  glow,
  hump,
  lerp,
  lighten,
  oval,
  polar,
  polygon,
  polyline,
  solid,
  stroke,
  subtract,
  svg,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";

const FROG_SKIN = "#6cc828";
const SWEETHEART_SKIN = "#a0dc48";
const BELLY = "#eef8b4";
const HIDE = "#2f8a5c";
const GATOR_BELLY = "#d8dc8c";

/** A water lily that opens upwards from (x, y). */
export function lily(g, x, y, size, colour = "#ff7ab8") {
  const petal = svg("M0 0C-20-14-15-40 0-52C15-40 20-14 0 0Z");
  const petals = (angles, tone, scale) =>
    angles.forEach((rotate) =>
      at(g, 0, 0, { rotate, scale }, () =>
        solid(g, petal, [tone, lighten(tone, 0.75)], { outline: darken(colour, 0.45), depth: 0 }),
      ),
    );
  at(g, x, y, { scale: size / 100 }, () => {
    petals([-50, 50, -18, 18], darken(colour, 0.1), 1.1);
    solid(g, oval(0, -26, 17, 12), "#ffd428");
    petals([-86, 86, -46, 46], colour, 1);
    petals([0], lighten(colour, 0.15), 0.68);
  });
}

/** A floating leaf centred on (x, y). */
export function lilyPad(g, x, y, radius, { colour = "#3fae3c", notch = 140, flatness = 0.42 } = {}) {
  const wedge = polygon([[0, 0], polar(0, 0, 70, notch - 11), polar(0, 0, 70, notch + 11)]);
  const blade = subtract(circle(0, 0, 50), wedge);
  const veins = () =>
    times(9, (vein) =>
      stroke(g, polyline([[0, 0], polar(0, 0, 44, notch + 36 * (vein + 1))]), alpha(lighten(colour, 0.5), 0.55), 1.6),
    );
  at(g, x, y, { scale: [radius / 50, (radius / 50) * flatness] }, () => {
    stroke(g, circle(0, 5, 56), "#ffffff50", 2);
    at(g, 0, 8, () => fill(g, blade, darken(colour, 0.55)));
    solid(g, blade, colour, { texture: veins, depth: 6 });
  });
}

/** As it sits on a head that is centred on the origin. */
export function strawHat(g) {
  at(g, 2, -40, { rotate: 8 }, () => {
    solid(g, oval(0, 0, 30, 6.5), "#f2c45c", { depth: 2 });
    solid(g, svg("M-16-1L-14-17Q0-22 14-17L16-1Q0 4-16-1Z"), "#f2c45c", { depth: 3 });
    stroke(g, svg("M-14.5-4Q0 1 14.5-4"), "#e02f2b", 4.5);
  });
}

function drawBowTie(g) {
  onBothSides(g, () =>
    solid(
      g,
      polygon(
        [
          [0, 40],
          [17, 31],
          [17, 49],
        ],
        3,
      ),
      "#e02f2b",
      { depth: 2 },
    ),
  );
  solid(g, circle(0, 40, 4.5), "#e02f2b", { depth: 1 });
}

const blush = (g) => onBothSides(g, () => glow(g, 31, 10, 12, "#ff6a7a", 0.9));

export const FROG = {
  skin: FROG_SKIN,
  head: animalHead("frog", {
    fur: FROG_SKIN,
    pale: BELLY,
    eyeSize: 1.25,
    iris: "#c87a14",
    behind: strawHat,
    over(g) {
      blush(g);
      drawBowTie(g);
    },
  }),
};

export const SWEETHEART = {
  skin: SWEETHEART_SKIN,
  head: animalHead("frog", {
    fur: SWEETHEART_SKIN,
    pale: BELLY,
    eyeSize: 1.25,
    iris: "#2f8ae0",
    behind: (g) => lily(g, 0, -28, 64),
    over(g) {
      blush(g);
      onBothSides(g, () => stroke(g, svg("M30-28l7-4M31-23l8-1"), "#3a1812", 1.8));
      times(7, (_, t) =>
        solid(g, circle(lerp(-21, 21, t), 37 + hump(t) * 8, 4), "#ffffff", { depth: 1, outlineWidth: 0.5 }),
      );
    },
  }),
};

function webbedFoot(g, x, y, degrees, skin) {
  const toes = [-42, 0, 42].map((spread) => capsule(0, 0, 4.5, ...polar(0, 0, 13, degrees + spread), 4));
  at(g, x, y, () => solid(g, union(...toes), skin, { depth: 2 }));
}

/**
 * A frog sitting on (x, y). The pose is a head's, with tilt, squash, leap (0..1 stretches the legs) and arms (0..1
 * raises them). `layers` picks out of "body" and "head".
 */
export function sittingFrog(g, { skin, head }, x, y, height, pose = {}, layers = ["body", "head"]) {
  const { tilt = 0, squash = 0, leap = 0, arms = 0 } = pose;
  const lift = leap * 26;
  const drawHindLeg = () => {
    webbedFoot(g, 36 - leap * 14, -4, 100 + leap * 50, skin);
    solid(g, oval(33 - leap * 12, -22 - lift / 2, 14 - leap * 3, 21 + leap * 6, 32 - leap * 38), skin);
  };
  const drawArm = () => {
    const hand = [lerp(14, 58, arms), lerp(-7, -74, arms) - lift];
    tube(g, curve([[21, -46 - lift], [lerp(22, 44, arms), lerp(-26, -52, arms) - lift], hand]), skin, 9);
    webbedFoot(g, ...hand, lerp(170, 25, arms), skin);
  };
  at(g, x, y, { scale: [(height / 130) * (1 + squash), (height / 130) * (1 - squash)] }, () => {
    if (layers.includes("body")) {
      onBothSides(g, drawHindLeg);
      solid(g, oval(0, -35 - lift, 30, 33), skin, { texture: () => fill(g, oval(0, -29 - lift, 19, 26), BELLY) });
      onBothSides(g, drawArm);
    }
    if (layers.includes("head")) at(g, 0, -86 - lift, { rotate: tilt }, () => head(g, pose));
  });
}

/** The frog swimming to the right, about the origin. */
export function swimmingFrog(g) {
  const { skin, head } = FROG;
  fill(g, oval(-6, 18, 74, 20), "#ffffff40");
  stroke(g, oval(-6, 18, 74, 20), "#ffffffb0", 2);
  for (const [knee, foot] of [
    [
      [-38, 2],
      [-60, 8],
    ],
    [
      [-34, 30],
      [-58, 26],
    ],
  ]) {
    tube(g, curve([[-14, 16], knee, foot]), skin, 10);
    webbedFoot(g, ...foot, -90, skin);
  }
  solid(g, oval(0, 14, 30, 17, -8), skin);
  tube(g, svg("M14 22Q32 32 48 26"), skin, 7);
  webbedFoot(g, 48, 26, 90, skin);
  at(g, 24, -8, { scale: 0.68, rotate: 6 }, () => head(g, { turn: 0.7, look: [0.6, -1] }));
}

function drawTeeth(g, from, count, direction) {
  times(count, (tooth) => {
    const x = from + tooth * 15;
    solid(
      g,
      polygon(
        [
          [x, 0],
          [x + 12, 0],
          [x + 6, direction * 15],
        ],
        1.5,
      ),
      "#fffdf0",
      { depth: 0, outlineWidth: 0.7 },
    );
  });
}

/** The alligator's head, facing right from the hinge of its jaws, 150 long. `gape` runs from 0 to 1. */
export function gatorHead(g, gape = 0, { content } = {}) {
  const [upper, lower] = [-gape * 34, gape * 20];
  if (gape > 0)
    fill(g, polygon([[-8, 0], polar(0, 0, 92, 90 + upper), [44, 0], polar(0, 0, 88, 90 + lower)]), "#8a1428");
  at(g, 0, 0, { rotate: lower }, () => {
    if (gape > 0) solid(g, oval(52, -1, 40, 9), "#f56a7a", { depth: 2 });
    drawTeeth(g, 42, 5, -1);
    const chin = () => fill(g, oval(40, 34, 96, 20), GATOR_BELLY);
    solid(g, svg("M-34-4H116Q128 2 118 16Q60 28 10 36Q-34 40-34-4Z"), HIDE, { texture: chin, depth: 5 });
  });
  at(g, 0, 0, { rotate: upper }, () => {
    drawTeeth(g, 34, 6, 1);
    solid(g, circle(26, -46, 16), darken(HIDE, 0.12));
    const warts = () =>
      [
        [56, -18],
        [72, -14],
        [86, -19],
        [-20, -16],
        [-8, -8],
      ].forEach((wart) => fill(g, oval(...wart, 5, 3), darken(HIDE, 0.3)));
    solid(
      g,
      svg("M-36 4Q-44-36-16-42Q-12-64 8-62Q26-60 30-38Q62-26 98-29Q106-44 120-37Q138-24 128 0H20Q0 2-10-6Q-20 8-36 4Z"),
      HIDE,
      { texture: warts, depth: 7 },
    );
    fill(g, oval(113, -29, 5, 3, 20), "#10281c");
    if (content) return stroke(g, svg("M-4-40Q7-54 18-40"), "#10281c", 3.5);
    solid(g, oval(7, -42, 12, 13), "#ffe23c", { depth: 2 });
    fill(g, oval(10, -41, 3.2, 9), "#140a10");
    stroke(g, svg("M-8-58L22-47"), darken(HIDE, 0.55), 6);
  });
}

/** The alligator rearing out of the water at (x, y). `rise` runs from 0 to 1; `pitch` lifts its snout, in degrees. */
export function rearingGator(g, x, y, { rise = 1, gape = 0, pitch = 20, content } = {}) {
  const plates = () => {
    fill(g, oval(34, -20, 26, 90), GATOR_BELLY);
    times(6, (row) => stroke(g, svg(`M10 ${-row * 16}q16 6 36 0`), darken(GATOR_BELLY, 0.35), 1.5));
  };
  const drawBeast = () => {
    times(4, (spike) =>
      solid(
        g,
        polygon(
          [
            [-38, -16 - spike * 25],
            [-62 + spike * 2, -32 - spike * 25],
            [-32, -42 - spike * 25],
          ],
          3,
        ),
        darken(HIDE, 0.25),
      ),
    );
    solid(g, svg("M-48 30Q-48-70-34-116H22Q40-60 44 30Z"), HIDE, { texture: plates, depth: 9 });
    tube(g, svg("M-8-52Q10-24 46-40"), HIDE, 18);
    webbedFoot(g, 52, -42, 80, HIDE);
    at(g, -4, -112, { rotate: -pitch }, () => gatorHead(g, gape, { content }));
  };
  at(g, x, y, () => {
    fill(g, oval(0, 0, 76, 19), "#ffffff50");
    stroke(g, oval(0, 0, 76, 19), "#ffffffc0", 3);
    clipped(g, union(box(-200, -400, 400, 400), oval(0, 0, 52, 11)), () => at(g, 0, (1 - rise) * 250, drawBeast));
  });
}

/** A clay jug standing on (x, y). */
export function jug(g, x, y, height, rotate = 0) {
  const clay = "#e07a34";
  const glaze = () => {
    stroke(g, svg("M-40-46Q0-36 40-46"), "#fff1c9", 15);
    stroke(g, svg("M-36-42l9-5l9 9l9-7l9 8l9-8l9 7l9-9l9 5"), "#2068c0", 3.5);
  };
  at(g, x, y, { scale: height / 100, rotate }, () => {
    tube(g, svg("M16-80C54-90 56-50 32-42"), clay, 8);
    solid(g, svg("M-22-94Q-12-80-18-70C-48-56-42-12-22-2Q0 4 22-2C42-12 48-56 18-70Q12-80 22-94Z"), clay, {
      texture: glaze,
      outlineWidth: 1.8,
    });
    solid(g, oval(0, -94, 24, 7), lighten(clay, 0.2), { depth: 0, outline: darken(clay, 0.6) });
    fill(g, oval(0, -94, 17, 4), "#3a1408");
  });
}

export function firefly(g, x, y, size = 5) {
  glow(g, x, y, size * 4, "#f4ff6a", 0.9);
  fill(g, circle(x, y, size * 0.5), "#ffffe0");
}

/** A dragonfly about the origin, 110 across. */
export function dragonfly(g) {
  onBothSides(g, () => {
    for (const [y, degrees] of [
      [-24, -16],
      [-2, 14],
    ]) {
      solid(g, oval(28, y, 26, 9.5, degrees), ["#ffffff", "#9ce4ff"], { outline: "#2878b8", depth: 0 });
      at(g, 28, y, { rotate: degrees }, () => stroke(g, svg("M-22 0H20M-6 0l8-6M6 0l8 5"), "#58a8e0", 1));
    }
  });
  const rings = () => times(5, (ring) => fill(g, box(-8, 6 + ring * 9, 16, 3), "#143c98"));
  solid(g, capsule(0, -4, 6.5, 0, 50, 4), "#2f8cf0", { texture: rings });
  solid(g, oval(0, -14, 9, 14), "#7a4ce0");
  solid(g, circle(0, -34, 10), "#2f8cf0");
  onBothSides(g, () => {
    solid(g, circle(7, -38, 6.5), "#ffffff", { depth: 1 });
    fill(g, circle(6.5, -38, 3), "#140a10");
  });
}
