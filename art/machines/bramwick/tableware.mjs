// The bistro's things: bottles, the gramophone, the boiler's caps, and the plates with their dishes.
import {
  across,
  at,
  box,
  BRONZE,
  capsule,
  circle,
  clipped,
  darken,
  fill,
  gloss,
  GOLD,
  GOLD_TEXT,
  groundShadow,
  innerShadow,
  IRON,
  leaf,
  lighten,
  oval,
  PAPER,
  polar,
  polyline,
  radial,
  rivet,
  solid,
  star,
  steam,
  stroke,
  subtract,
  svg,
  text,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

export const COPPER = across(["#8a3c18", "#f0a060", "#ffd8a8", "#d87838", "#b05424", "#6e2c12"]);
const CHROME = across(["#66748c", "#dce6f4", "#ffffff", "#b4c0d4", "#8492ac", "#c8d4e6", "#5a6880"]);
const CHROME_LINE = { outline: "#2c3450" };
export const CAP_RADIUS = 58;

/** A bottle standing on (x, y); a stout one is a flask. */
export function bottle(g, x, y, height, colour, stout) {
  const body = stout
    ? svg("M-7-78V-58Q-28-50-26-22Q-25 0-14 0H14Q25 0 26-22Q28-50 7-58V-78Z")
    : svg("M-5-92V-72Q-15-64-15-52V-4Q-15 0-10 0H10Q15 0 15-4V-52Q15-64 5-72V-92Z");
  at(g, x, y, { scale: height / 100 }, () => {
    solid(g, box(-6.5, stout ? -88 : -100, 13, 14, 2), GOLD, { depth: 0 });
    solid(g, body, across([darken(colour, 0.3), lighten(colour, 0.35), colour, darken(colour, 0.45)]), { depth: 0 });
    fill(g, box(-12, -42, 24, 26, stout ? 12 : 2), PAPER);
    fill(g, circle(0, -29, 5), darken(colour, 0.1));
  });
}

/** The horn, which grows up and to the left from its foot on the origin. */
export function gramophoneHorn(g) {
  solid(g, svg("M-4 2Q2-24-14-28Q-26-30-40-20L-36-74Q-26-52-10-46Q14-36 5 2Z"), GOLD, { depth: 3 });
  at(g, -42, -48, { rotate: 8, scale: [0.68, 1] }, () => {
    solid(g, star(0, 0, 33, { points: 10, inner: 0.86, rounding: 5 }), GOLD, { depth: 2 });
    fill(g, circle(0, 0, 26), radial(["#3a1404", "#b86410", "#ffd860"], { x: 0.62 }));
    times(10, (rib) => stroke(g, polyline([[6, 0], polar(0, 0, 26, rib * 36 + 18)]), "#6a340880", 1.2));
  });
}

/** The box under a horn whose foot is at (x, y). */
export function gramophoneCase(g, x, y) {
  tube(g, svg(`M${x - 52} ${y + 20}h-8v9h-6`), "#c4ccda", 3);
  solid(g, box(x - 52, y + 6, 64, 30, 3), "#9a4a24", { depth: 4 });
  stroke(g, box(x - 45, y + 13, 50, 16, 3), GOLD, 1.5);
  solid(g, oval(x - 24, y + 4, 27, 5), "#242030", { depth: 1 });
  fill(g, oval(x - 24, y + 4, 8, 1.8), "#f04838");
  solid(g, box(x - 6, y - 3, 13, 10, 2), GOLD, { depth: 0 });
}

/** The round lid of a cap. */
function capLid(g) {
  solid(g, circle(0, 0, 50), GOLD, { depth: 4 });
  solid(g, circle(0, 0, 41), "#1f9c94", { depth: 7, outlineWidth: 0.8 });
  times(16, (tooth) => stroke(g, polyline([31, 37].map((reach) => polar(0, 0, reach, tooth * 22.5))), "#0c5a5c", 3));
  gloss(g, circle(0, 0, 41), 0.25);
  text(g, "?", 0, 0, { size: 56, fill: GOLD_TEXT });
}

/** A cap that swings up on its hinge as `open` runs from 0 to 1. */
export function cap(g, open = 0) {
  const hinge = -CAP_RADIUS + 4;
  const swing = Math.cos(open * Math.PI * 0.72);
  solid(g, circle(0, 0, CAP_RADIUS), IRON, { depth: 3 });
  times(10, (bolt) => rivet(g, ...polar(0, 0, 53.5, bolt * 36 + 18), 2.6, "#ffd88a"));
  fill(g, circle(0, 0, 48), radial(["#c8480e", "#3a0e0c", "#140608"], { y: 1.08, reach: 0.8 }));
  innerShadow(g, circle(0, 0, 48), "#000000d0", 8, 0, 4);
  at(g, 0, hinge, { scale: [1, swing] }, () =>
    at(g, 0, -hinge, () => {
      if (swing > 0) return capLid(g);
      solid(g, circle(0, 0, 50), GOLD, { depth: 4 });
      solid(g, circle(0, 0, 39), "#1a6a68");
    }),
  );
  solid(g, box(-15, hinge - 6, 30, 12, 5), BRONZE, { depth: 2 });
}

/** The plates and dishes are drawn about a point this far above the platter's rim. */
const RIM = 52;

function platter(g) {
  groundShadow(g, 0, RIM + 20, 132);
  solid(g, oval(0, RIM + 2, 124, 23), CHROME, { depth: 2, ...CHROME_LINE });
  fill(g, oval(0, RIM + 1, 104, 16), ["#8c98b4", "#f4f8ff"]);
}

export function coveredPlate(g) {
  platter(g);
  solid(g, circle(0, -70, 13), GOLD, { depth: 3 });
  solid(g, svg(`M-104 ${RIM}C-104-98 104-98 104 ${RIM}Q0 ${RIM + 30}-104 ${RIM}Z`), CHROME, {
    depth: 9,
    ...CHROME_LINE,
  });
  stroke(g, svg(`M-104 ${RIM - 1}Q0 ${RIM + 29} 104 ${RIM - 1}`), GOLD, 7);
  text(g, "?", 0, 4, { size: 80, fill: GOLD_TEXT });
}

/** The cover stands on its hinge behind the platter; the game writes the prize on its dark inside. */
export function openPlate(g) {
  const mouth = oval(0, -52, 100, 94);
  solid(g, circle(0, -160, 12), GOLD, { depth: 3 });
  solid(g, oval(0, -56, 107, 102), CHROME, { depth: 3, ...CHROME_LINE });
  fill(g, mouth, radial(["#141a38", "#242c54", "#66749c"], { y: 0.35, reach: 0.66 }));
  stroke(g, mouth, GOLD, 7);
  platter(g);
}

/**
 * The near half of the platter's rim. The game draws a dish behind its lifted plate, so the dish's frame holds the
 * raised cover and the platter, and the plate's frame only this lip in front of them.
 */
export function platterLip(g) {
  const ring = subtract(oval(0, RIM + 2, 124, 23), oval(0, RIM + 1, 104, 16));
  clipped(g, box(-130, RIM + 1, 260, 40), () => solid(g, ring, CHROME, { depth: 2, ...CHROME_LINE }));
}

/** A dish as it stands under its lifted plate. */
export const served = (dish) => (g) => {
  openPlate(g);
  dish(g);
};

/** A roast chicken that lies on the origin, about 170 wide. */
export function roastChicken(g) {
  const roast = radial(["#ffc868", "#e88a28", "#a84a10"], { x: 0.38, y: 0.25, reach: 0.75 });
  const crisp = { outline: "#5a2408" };
  const drumstick = (x, y) =>
    at(g, x, y, () => {
      solid(g, union(capsule(22, -22, 5, 44, -44, 5), circle(43, -52, 7.5), circle(52, -44, 7.5)), "#fff6e4", {
        depth: 2,
      });
      solid(g, capsule(-8, 2, 27, 26, -26, 10), roast, { ...crisp, depth: 5 });
    });
  drumstick(14, -50);
  solid(g, svg("M-72-14C-82-86 20-102 58-42Q76-6 40 0H-48Q-70 0-72-14Z"), roast, { ...crisp, depth: 9 });
  fill(g, oval(-30, -60, 22, 7, -22), "#fff4c8a0", { blur: 2 });
  solid(g, svg("M-58-34Q-40-46-24-28Q-14-10-34-8Q-58-8-58-34Z"), roast, { ...crisp, depth: 3 });
  drumstick(30, -26);
}

export function chickenDish(g) {
  for (const side of [-1, 1])
    [60, 80, 100].forEach((degrees) => leaf(g, side * 56, RIM + 2, 54, side * degrees, "#58b830"));
  at(g, 0, RIM + 8, roastChicken);
  for (const x of [-70, -48, 72]) solid(g, circle(x, RIM + 6, 10), "#f03828", { gloss: 0.4 });
}

/** A fish that someone has already eaten. */
export function fishDish(g) {
  const [scales, bone] = ["#78a8b4", "#fff6e4"];
  at(g, 0, RIM - 26, () => {
    tube(g, svg("M-40 2Q10-4 66 2"), bone, 7);
    times(5, (rib) => tube(g, svg(`M${rib * 18 - 14} ${rib * 3 - 30}q-16 ${30 - rib * 3} 0 ${60 - rib * 6}`), bone, 5));
    solid(g, svg("M62 2Q80-26 102-28Q90 2 102 30Q80 28 62 2Z"), scales);
    solid(g, svg("M-36-36Q-80-34-100 4Q-80 36-36 34Q-48 0-36-36Z"), scales);
    stroke(g, svg("M-72-16l14 14m0-14l-14 14M-94 12q10-6 20 6"), "#1c2c3c", 3.5);
  });
  steam(g, 0, -14, 90, 0.2, { colour: "#9ad838" });
}

/** The dial between the plates, with its hand `degrees` clockwise from straight up. */
export function dial(g, degrees) {
  solid(g, circle(0, 0, 66), GOLD, { depth: 4, shadow: true });
  solid(g, circle(0, 0, 56), "#fff4dc", { depth: 6 });
  times(12, (mark) => fill(g, circle(...polar(0, 0, 49, mark * 30), mark % 3 ? 2 : 4), "#1a7a78"));
  at(g, 0, 0, { rotate: degrees }, () =>
    solid(g, svg("M0-52L21-18H8L11 34L0 26L-11 34L-8-18H-21Z"), "#e82c2c", { depth: 3, shadow: true }),
  );
  rivet(g, 0, 0, 6, "#ffd23c");
}
