// What the soda parlour serves. Each thing stands on the origin unless it says otherwise.
import {
  across,
  alpha,
  at,
  box,
  circle,
  clipped,
  darken,
  emoji,
  fill,
  GOLD,
  hump,
  intersect,
  lerp,
  lighten,
  oval,
  polyline,
  random,
  SILVER,
  solid,
  stroke,
  svg,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

const GLASS_EDGE = "#3a6a90";
const GLASS_BODY = across(["#bfe6f8", "#ffffff", "#d8f2fc", "#94c8e8"]);
const SPRINKLES = ["#ff4a7a", "#ffe14a", "#38c8f0", "#ffffff", "#7ad84a"];

export function sprinkles(g, [x, y, width, height], count, { size = 5, seed = 1, opacity = 1 } = {}) {
  const next = random(seed);
  times(count, () =>
    at(g, x + next(width), y + next(height), { rotate: next(180), opacity }, () =>
      fill(g, box(-size / 2, -size / 6, size, size / 3, size / 6), next.pick(SPRINKLES)),
    ),
  );
}

/** A ball of ice cream about (x, y), with a frilled skirt. */
function scoop(g, x, y, radius, colour) {
  const frills = times(5, (_, t) =>
    circle(x + radius * lerp(-0.8, 0.8, t), y + radius * (0.42 + hump(t) * 0.2), radius * 0.3),
  );
  const dome = intersect(circle(x, y, radius), box(x - radius, y - radius, 2 * radius, 1.6 * radius));
  solid(g, union(dome, ...frills), colour, { depth: radius * 0.3 });
  fill(g, oval(x - radius * 0.4, y - radius * 0.5, radius * 0.22, radius * 0.12, -35), "#ffffffa0");
}

function cherry(g, x, y, radius) {
  stroke(g, svg(`M${x} ${y}q0 ${-radius * 2} ${radius * 1.2} ${-radius * 2.5}`), "#3c7a22", radius * 0.25);
  solid(g, circle(x, y, radius), "#e8142e", { depth: radius * 0.4 });
  fill(g, circle(x - radius * 0.35, y - radius * 0.35, radius * 0.24), "#ffffffd0");
}

function whippedCream(g, x, y, width) {
  const cream = { outline: "#a8806a", outlineWidth: 0.8 };
  times(3, (tier) =>
    solid(g, oval(x, y - tier * width * 0.17, (width / 2) * (1 - tier * 0.28), width * 0.17, -6), "#fffaf0", cream),
  );
}

/** A rod with slanting stripes: a straw or a wafer roll. */
function stripedRod(g, x, y, length, width, rotate, [base, stripe]) {
  const stripes = () =>
    times(Math.ceil(length / (width * 1.8)) + 1, (index) =>
      stroke(
        g,
        polyline([
          [-width, -index * width * 1.8],
          [width, -index * width * 1.8 - width],
        ]),
        stripe,
        width * 0.7,
      ),
    );
  at(g, x, y, { rotate }, () =>
    solid(g, box(-width / 2, -length, width, length, 2), base, { texture: stripes, depth: 1.5, outlineWidth: 0.8 }),
  );
}

function stem(g) {
  solid(g, svg("M-22 0Q-6-5-4-12V-24H4V-12Q6-5 22 0Q0 5-22 0Z"), GLASS_BODY, {
    outline: GLASS_EDGE,
    depth: 0,
    outlineWidth: 0.8,
  });
}

/** 124 high and 84 wide. */
export function sundae(g) {
  const bowl = svg("M-42-56Q-38-20 0-20Q38-20 42-56Q32-50 21-56Q10-50 0-56Q-10-50-21-56Q-32-50-42-56Z");
  const flutes = () => [-21, 0, 21].forEach((x) => stroke(g, svg(`M${x}-56Q${x}-34 ${x / 4}-20`), "#ffffffb0", 2));
  stripedRod(g, 14, -66, 52, 8, 26, ["#f0c078", "#7a3c1c"]);
  scoop(g, -19, -62, 20, "#7ee0b0");
  scoop(g, 19, -62, 20, "#8a4c2c");
  scoop(g, 0, -80, 20, "#ff8ab4");
  sprinkles(g, [-14, -92, 28, 20], 9, { size: 4.5 });
  whippedCream(g, 0, -99, 20);
  cherry(g, 0, -111, 6.5);
  stem(g);
  solid(g, bowl, across(["#58b8f0", "#d8f6ff", "#7cd0f8", "#3890d8"]), {
    outline: GLASS_EDGE,
    depth: 3,
    texture: flutes,
    outlineWidth: 0.9,
  });
}

/** A tall glass of soda under cream, 160 high and 64 wide. */
export function soda(g, colour, garnish) {
  const glass = svg("M-29-112Q-32-84-20-62Q-14-44-12-22Q0-14 12-22Q14-44 20-62Q32-84 29-112Z");
  const fizz = () => {
    const next = random(colour);
    times(22, () => stroke(g, circle(next(-24, 24), next(-106, -24), next(0.8, 2.4)), "#ffffffb0", 0.7));
    stroke(g, svg("M-21-104Q-22-84-13-64Q-8-46-7-30"), "#ffffffa0", 3.5);
  };
  stripedRod(g, 8, -108, 54, 5, 16, ["#ffffff", "#f0305a"]);
  whippedCream(g, 0, -115, 58);
  sprinkles(g, [-17, -132, 34, 18], 12, { size: 3.6, seed: colour });
  stem(g);
  solid(g, glass, [lighten(colour, 0.55), colour, darken(colour, 0.15)], {
    outline: GLASS_EDGE,
    depth: 5,
    texture: fizz,
    outlineWidth: 0.9,
  });
  solid(g, box(-31, -114, 62, 5, 2.5), GLASS_BODY, { outline: GLASS_EDGE, depth: 0, outlineWidth: 0.7 });
  emoji(g, garnish, -7, -142, 22, { rotate: -14 });
}

/** Held at the origin; it reaches 50 units up. */
export function cone(g) {
  const wafer = () =>
    times(7, (line) => {
      for (const slope of [-1, 1])
        stroke(
          g,
          polyline([
            [-14, line * 6 - 24 - slope * 9],
            [14, line * 6 - 24 + slope * 9],
          ]),
          "#9a5a1c",
          0.9,
        );
    });
  solid(g, svg("M-12-18H12L0 18Z"), "#eab060", { texture: wafer, depth: 3 });
  scoop(g, 0, -23, 13, "#7ee0b0");
  scoop(g, 0, -37, 11.5, "#fff0b0");
}

/** A counter bell, 30 high; `pressed` runs from 0 to 1. */
export function serviceBell(g, pressed) {
  tube(
    g,
    polyline([
      [0, -20],
      [0, -26 + pressed * 4],
    ]),
    "#c9ced8",
    3,
  );
  solid(g, oval(0, -27 + pressed * 4, 5, 2.4), SILVER, { depth: 0 });
  solid(g, svg("M-20-5Q-19-22 0-22Q19-22 20-5Z"), GOLD, { depth: 3 });
  solid(g, box(-24, -6, 48, 6, 3), "#5a2a48", { depth: 1.5 });
}

/** A bottle of syrup, 78 high, with its fruit on the label. */
export function syrupBottle(g, colour, fruit) {
  const bottle = svg("M-6-70V-58Q-17-52-17-40V-4Q-17 0-13 0H13Q17 0 17-4V-40Q17-52 6-58V-70Z");
  solid(g, bottle, colour, { depth: 5, shadow: true });
  solid(g, box(-7.5, -78, 15, 10, 2), GOLD, { depth: 0 });
  fill(g, box(-14, -37, 28, 28, 5), "#fffaf0");
  emoji(g, fruit, 0, -23, 22);
  stroke(g, svg("M-3-60Q-12-50-12-42"), "#ffffffb0", 2.2);
}

/** A jar of sweets, 66 high. */
export function sweetJar(g, seed) {
  const jar = box(-25, -54, 50, 54, 13);
  const next = random(seed);
  fill(g, jar, alpha("#e8faff", 0.7), { shadow: true });
  clipped(g, jar, () =>
    times(20, (sweet) =>
      solid(
        g,
        circle((sweet % 5) * 10 - 20 + next(-2, 2), -6 - Math.floor(sweet / 5) * 10, 5.6),
        next.pick(SPRINKLES),
        { depth: 2, outlineWidth: 0.4 },
      ),
    ),
  );
  stroke(g, jar, GLASS_EDGE, 1.4);
  stroke(g, svg("M-18-42V-14"), "#ffffffb0", 3.5);
  solid(g, circle(0, -63, 5), SILVER, { depth: 0 });
  solid(g, box(-20, -61, 40, 8, 4), SILVER, { depth: 0 });
}
