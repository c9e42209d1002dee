// The characters: the sailor Brisolt and his boat, the gull, the dolphin and the shark.
import {
  alpha,
  at,
  box,
  circle,
  clipped,
  darken,
  fill,
  glow,
  GOLD,
  humanHead,
  hump,
  oval,
  polar,
  polygon,
  radial,
  random,
  solid,
  stroke,
  subtract,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";

const NAVY = "#1c4a9c";
const CORAL = "#f0452e";

/** About the head that wears it. */
export function sailorCap(g) {
  at(g, 0, 0, { rotate: -7 }, () => {
    solid(g, circle(0, -57, 8), CORAL, { depth: 3 });
    solid(g, svg("M-32-32Q-54-44-30-52Q0-59 30-52Q54-44 32-32Z"), "#ffffff", { outline: "#44587c", depth: 4 });
    solid(g, svg("M-34-36Q0-44 34-36L35-25Q0-33-35-25Z"), NAVY, { depth: 2 });
    fill(g, circle(0, -34.5, 3.4), GOLD);
  });
}

function neckerchief(g) {
  solid(g, svg("M-22-119Q0-108 22-119Q16-102 0-101Q-16-102-22-119Z"), CORAL, { depth: 2 });
  solid(g, svg("M0-104L-9-88L0-92L9-87Z"), CORAL, { depth: 2 });
}

export const SAILOR = {
  head: humanHead({ skin: "#f5b888", hair: "#e07a24", beard: "stubble", iris: "#2487e6", nose: 1.25 }),
  hat: sailorCap,
  outfit: neckerchief,
  skin: "#f5b888",
  shirt: "#ffffff",
  stripes: "#2868d0",
  shortSleeves: true,
  trousers: NAVY,
  belt: "#5a3018",
  girth: 1.08,
  limbs: 1.08,
};

/** About the origin, 100 wide. */
export function lifeRing(g) {
  const bands = () =>
    times(4, (band) =>
      fill(g, polygon([[0, 0], polar(0, 0, 70, band * 90 + 24), polar(0, 0, 70, band * 90 + 66)]), "#ffffff"),
    );
  stroke(g, box(-43, -43, 86, 86, 24), "#c89850", 3.4);
  solid(g, subtract(circle(0, 0, 46), circle(0, 0, 23)), CORAL, { texture: bands, depth: 6 });
}

/** A ring of foam on the water, lapping in a seamless loop over t. */
export function foam(g, x, y, radius, t = 0) {
  stroke(g, oval(x, y, radius * (1 + t * 0.25), 6 + t * 5), alpha("#fff", 0.7 * (1 - t)), 2);
  times(Math.round(radius / 4), (index, along) => {
    const size = 3.6 + wave(t, 1, index * 0.37) * 1.4;
    fill(g, oval(x + (along - 0.5) * radius * 1.9, y + hump(along) * 3, size * 1.7, size), ["#ffffff", "#c4f0ff"]);
  });
}

/** Spray thrown up from (x, y) as t runs from 0 to 1. */
export function splash(g, x, y, size, t) {
  if (t <= 0 || t >= 1) return;
  const next = random("splash");
  times(14, (_, along) => {
    const lean = along * 2 - 1;
    const place = [x + lean * size * (0.4 + t * 0.7), y - hump(t * 0.8 + 0.1) * size * next(0.4, 1.1)];
    fill(g, oval(...place, next(2.5, 5), next(5, 9), lean * 40), ["#ffffff", "#b0ecff"], { opacity: 1.3 - t });
  });
  foam(g, x, y, size * 0.8, t);
}

/** The rowing boat with its waterline's middle on the origin, 260 long; crew(g) is drawn inside it. */
export function boat(g, crew, t = 0) {
  const hull = svg("M-122-50Q0-28 134-62Q122-12 84 2H-100Q-120-16-122-50Z");
  const strakes = () => {
    fill(g, svg("M-130-32Q0-12 140-42V-70H-130Z"), "#fff6e0");
    stroke(g, svg("M-130-16Q0 0 140-24"), "#00000038", 1.6);
  };
  fill(g, oval(0, 6, 132, 11), "#04407060", { blur: 3 });
  solid(g, svg("M-122-50Q0-66 134-62Q0-20-122-50Z"), "#7a4420", { depth: 4 });
  crew?.(g);
  solid(g, hull, CORAL, { texture: strakes, depth: 6 });
  tube(g, svg("M-123-50Q0-28 135-62"), "#c08440", 7);
  foam(g, -6, 1, 108, t);
}

/** Standing on the origin and facing left, 84 high. Pose: wings (0..1), beak (0..1), nod (degrees), blink. */
export function gull(g, { wings = 0, beak = 0, nod = 0, blink = false } = {}) {
  const feathers = { outline: "#44587c", depth: 4 };
  stroke(g, svg("M-5-20V-1H-13M7-20V-1H-1"), "#f58a14", 3);
  solid(g, svg("M-22-46Q-28-16 4-16Q26-18 44-38L24-38Q6-52-22-46Z"), "#ffffff", feathers);
  at(g, -12, -42, { rotate: -nod }, () => {
    at(g, -13, -21, () => {
      at(g, 0, 0, { rotate: -beak * 30 }, () => solid(g, svg("M2 0L-15 1Q-8 6 2 5Z"), "#f58a14", { depth: 0 }));
      at(g, 0, 0, { rotate: beak * 16 }, () => solid(g, svg("M2-6Q-16-6-19 3L2 1Z"), "#ffc020", { depth: 0 }));
    });
    solid(g, svg("M-11 2Q-12-10-14-20Q-14-36 0-36Q14-36 13-20Q10-8 13 2"), "#ffffff", feathers);
    fill(g, oval(-5, -25, 2.6, blink ? 0.7 : 3), "#1a1420");
  });
  at(g, -4, -40, { rotate: -wings * 62 }, () => {
    const tip = () => fill(g, box(30, -10, 20, 30), "#2c3444");
    solid(g, svg("M-4 0Q14-10 44 6Q20 22 2 14Q-6 8-4 0Z"), "#a8b8d0", { ...feathers, texture: tip });
  });
}

/** About the origin and facing right, 170 long. */
export function dolphin(g) {
  const blue = "#3aa0f0";
  const belly = () => fill(g, svg("M-70 30Q-30-8 20 4Q50 10 92 4V50H-70Z"), "#eaf8ff", { blur: 1 });
  solid(g, svg("M12-30Q0-58-24-58Q-14-42-22-24Z"), darken(blue, 0.12));
  solid(g, svg("M-62 16Q-78 4-94 14Q-80 20-76 28Q-76 40-66 52Q-56 38-60 24Z"), darken(blue, 0.12));
  solid(g, svg("M-70 24Q-48-34 14-35Q58-35 66-6Q88-4 86 5Q80 14 50 18Q10 30-22 14Q-46 10-64 30Z"), blue, {
    texture: belly,
    gloss: 0.15,
  });
  solid(g, svg("M26 12Q20 38-4 42Q6 26 4 12Z"), darken(blue, 0.12));
  stroke(g, svg("M83 6Q60 12 46 1"), "#12386a", 2);
  glow(g, 36, 2, 10, "#ff6a8a", 0.8);
  fill(g, oval(45, -13, 6.5, 7.5), "#ffffff");
  fill(g, circle(46.5, -12.5, 4.4), "#12203a");
  fill(g, circle(45, -14.5, 1.6), "#ffffff");
}

/** Rearing from the origin towards the viewer, 190 high; `gape` runs from 0 to 1. */
export function shark(g, gape) {
  const grey = "#64789a";
  const drop = 14 + gape * 52;
  const mouth = svg(`M-46-84Q0-128 46-84Q34 ${drop - 92} 0 ${drop - 92}Q-34 ${drop - 92}-46-84Z`);
  const belly = () => fill(g, svg("M-56 30Q-70-100 0-134Q70-100 56 30Z"), ["#ffffff", "#d0dcec"], { blur: 1 });
  const tooth = svg("M-7-4L0 15L7-4Z");
  onBothSides(g, () => solid(g, svg("M58-52Q96-40 112-2Q84-16 60-10Z"), darken(grey, 0.1)));
  solid(g, svg("M-68 30Q-84-116-14-184Q0-194 14-184Q84-116 68 30Z"), grey, { texture: belly });
  solid(g, mouth, radial(["#3a0610", "#a81c30"]), { depth: 0, outline: "#e0607a", outlineWidth: 2.5 });
  clipped(g, mouth, () =>
    times(7, (_, t) => {
      const across = t * 2 - 1;
      at(g, across * 33, drop - 92 - across ** 2 * drop * 0.42, { rotate: 180 - across * 24 }, () =>
        fill(g, tooth, "#e4ecf6"),
      );
      at(g, across * 37, -106 + across ** 2 * 14, { rotate: across * 20 }, () => fill(g, tooth, "#ffffff"));
    }),
  );
  onBothSides(g, () => {
    solid(g, oval(32, -134, 10, 9), "#fff07a", { depth: 2 });
    fill(g, circle(30, -132, 4.5), "#14101c");
    stroke(g, svg("M18-137L42-149"), "#1c2438", 5);
    stroke(g, svg("M8-160L11-155M57-66l9-4M58-54l10-4M58-42l11-4"), "#1c243890", 2.2);
  });
}

/** Standing on the origin and swimming to the right. */
export function fin(g) {
  solid(g, svg("M-36 0Q-14-22-30-64Q24-52 38 0Z"), "#5a7098", { depth: 7, outlineWidth: 1.6 });
}
