// The friendly bees and the wasp.
import {
  at,
  circle,
  clipped,
  curve,
  darken,
  face,
  fill,
  glow,
  GOLD,
  lighten,
  oval,
  SILVER,
  solid,
  star,
  stroke,
  svg,
  wave,
} from "../../kit/machine/index.mjs";

const BAND = "#35200f";

/** Two wings that grow up from the origin; `beat` runs from -1 to 1. */
function wings(g, length, beat) {
  for (const degrees of [-38, -6])
    at(g, 0, 0, { rotate: degrees + beat * 14 }, () => {
      const wing = oval(0, -length / 2, length * 0.29, length / 2);
      fill(g, wing, ["#ffffff", "#c4ebffe0"]);
      stroke(g, wing, "#3c78b0", length * 0.045);
      stroke(g, svg(`M0 0V${-length * 0.62}`), "#8cc4ea", length * 0.04);
    });
}

/** A bee too small for a face, flying to the right. Options: beat, flip, rotate, colour. */
export function littleBee(g, x, y, size, { beat = 0, flip, rotate, colour = "#ffd21e" } = {}) {
  const body = oval(0, 0, 15, 11);
  at(g, x, y, { scale: size / 30, flip, rotate }, () => {
    at(g, 0, -7, () => wings(g, 17, beat));
    fill(g, svg("M-13-3L-21 1L-13 4Z"), BAND);
    stroke(g, body, BAND, 2.6);
    fill(g, body, [lighten(colour, 0.45), colour, darken(colour, 0.15)]);
    clipped(g, body, () => stroke(g, svg("M-7-12Q-12 0-7 12M2-12Q-3 0 2 12"), BAND, 4));
    fill(g, circle(9, -2, 2), BAND);
  });
}

/** A bee at the end of a dotted trail through the points. */
export function beeOnTrail(g, points, size = 26) {
  stroke(g, curve(points), "#ffffffd0", 2.2, { dash: [3, 7] });
  littleBee(g, ...points.at(-1), size, { flip: points.at(-1)[0] < points.at(-2)[0] });
}

/** The queen of the bees, about `size` across. */
export function queenBee(g, x, y, size) {
  const stripes = () => stroke(g, svg("M-42-6Q-48 14-34 38M-24-8Q-32 14-16 40"), BAND, 9);
  at(g, x, y, { scale: size / 100 }, () => {
    at(g, -20, 0, () => wings(g, 46, 0));
    solid(g, svg("M-44 14L-58 26L-40 28Z"), BAND, { depth: 0 });
    solid(g, oval(-16, 16, 33, 24, -12), "#ffc818", { texture: stripes });
    solid(g, star(10, 14, 24, { points: 11, inner: 0.82 }), "#fffaf0", { depth: 3 });
    solid(g, oval(16, -6, 30, 28), "#ffd430", { depth: 5 });
    for (const side of [-1, 1]) glow(g, 18 + side * 19, 4, 10, "#ff4a5a", 0.9);
    at(g, 16, -5, { scale: 0.72 }, () =>
      face(g, { mood: "grin", turn: 0.2 }, { iris: "#8a3cd8", eyeSize: 1.2, mouthY: 15 }),
    );
    at(g, 20, -31, { rotate: 12 }, () => {
      solid(g, svg("M-15 2L-20-19L-8-10L0-23L8-10L20-19L15 2Q0 5-15 2Z"), GOLD, { depth: 2 });
      solid(g, circle(0, -4, 3.6), "#ee2a5a", { depth: 1 });
    });
  });
}

/** The wasp, facing left with its sting at the ready; it hovers in a seamless loop over t. */
export function wasp(g, x, y, size, t = 0) {
  const stripes = () => stroke(g, svg("M10 6Q30 14 50-2M6 22Q26 34 48 20M4 36Q14 48 34 44"), BAND, 8);
  at(g, x, y + wave(t) * size * 0.025, { scale: size / 110 }, () => {
    at(g, 14, -12, { rotate: 44 }, () => wings(g, 44, wave(t, 2, 0.25)));
    at(g, 0, 0, { rotate: wave(t) * 5 }, () => {
      solid(g, svg("M8 36L-30 52L12 48Z"), SILVER, { depth: 0, outline: BAND });
      solid(g, svg("M20-6C50-10 52 48 4 48Q0 40 6 32Q4 6 20-6Z"), "#ff9a0c", { texture: stripes, gloss: 0.2 });
    });
    stroke(g, svg("M4 2L-8 18L-22 16M8 6L0 26L-14 29"), BAND, 4);
    solid(g, circle(10, -6, 15), "#4a2c1a", { depth: 4 });
    stroke(g, svg("M-28-40Q-32-52-44-50M-10-41Q-10-54-20-56"), BAND, 3.4);
    solid(g, svg("M-46-26Q-44-44-18-44Q8-44 10-26Q10 4-20 8Q-46 2-46-26Z"), "#ffb018", { depth: 5 });
    at(g, -18, -18, { scale: 0.74 }, () =>
      face(
        g,
        { mood: "angry", turn: -0.3 },
        { iris: "#f01818", eyeSize: 1.3, eyes: [15, -5], mouthY: 14, fangs: true },
      ),
    );
  });
}
