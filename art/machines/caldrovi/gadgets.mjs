// The tools of the trade, and the safe with all that it may hold.
import {
  across,
  arch,
  at,
  box,
  circle,
  darken,
  fill,
  flame,
  glow,
  GOLD,
  grown,
  hump,
  innerShadow,
  IRON,
  lamp,
  lerp,
  lighten,
  polar,
  polyline,
  radial,
  rivet,
  SILVER,
  solid,
  sparkle,
  star,
  stroke,
  svg,
  text,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";

export const BRASS = "#d9a028";
const SAFE_PAINT = "#2f9a8c";

/** The radio set, 120 wide, standing on the origin. */
export function radioSet(g) {
  stroke(g, svg("M40-70L54-100"), SILVER, 3);
  lamp(g, 54, -100, 4, 1, "#ff5040");
  for (const x of [-40, -20]) {
    solid(g, arch(x - 7, -92, 14, 22), ["#fff6c0", "#ff9a2a"], { depth: 2, outlineWidth: 0.7 });
    glow(g, x, -80, 20, "#ffb040", 0.6);
  }
  solid(g, box(-60, -72, 120, 72, 9), "#a8522a", { depth: 5 });
  solid(g, box(-53, -65, 106, 58, 5), "#2c3444", { depth: 2 });
  fill(g, box(-47, -59, 58, 26, 4), radial(["#fffbd0", "#ffc84a"], { reach: 0.7 }));
  times(9, (mark, t) => fill(g, box(lerp(-43, 6, t), -56, 1.2, mark % 2 ? 5 : 9), "#6a3a10"));
  stroke(g, svg("M-18-34L-9-54"), "#e02020", 2);
  solid(g, circle(32, -44, 15), "#c8a868", { depth: 3 });
  times(5, (slat, t) => fill(g, box(32 - 6 - hump(t) * 6, -54 + slat * 4.6, 12 + hump(t) * 12, 2, 1), "#3a2414"));
  for (const x of [-38, -18, 2]) solid(g, circle(x, -20, 7), GOLD, { depth: 2 });
  lamp(g, 24, -18, 3.4, 1, "#4cf060");
  lamp(g, 40, -18, 3.4, 1, "#ff5040");
}

/** A file of papers about the origin, 84 wide. */
export function dossier(g) {
  solid(g, svg("M-42-34H-14L-8-28H42V30H-42Z"), "#c88a34", { depth: 2 });
  at(g, 0, 0, { rotate: -5 }, () => solid(g, box(-33, -32, 68, 50, 2), "#ffffff", { depth: 2, outlineWidth: 0.6 }));
  solid(g, box(-43, -21, 86, 55, 4), "#f2c468", { depth: 4 });
  at(g, 0, 6, { rotate: -9 }, () => {
    stroke(g, box(-33, -17, 66, 34, 3), "#d02020", 2.2);
    text(g, "TOP\nSECRET", 0, 0, { size: 16, leading: 0.9, fill: "#d02020", outline: false });
  });
}

/** About the origin, 84 wide. */
export function goldBars(g) {
  glow(g, 0, 4, 52, "#ffd23c", 0.8);
  [3, 2, 1].forEach((count, row) =>
    times(count, (bar) =>
      at(g, (bar - (count - 1) / 2) * 29, 34 - row * 18, () =>
        solid(g, svg("M-15 0L-11-17H11L15 0Z"), GOLD, { depth: 2, outline: "#7a4406", gloss: 0.5 }),
      ),
    ),
  );
}

/** A bottle and its glass, about the origin. */
export function bottle(g) {
  const amber = across(["#7a2c08", "#f0982a", "#c8600e", "#6a2406"]);
  glow(g, 0, 4, 52, "#ffd23c", 0.7);
  solid(g, svg("M-17-30H-7V-16Q8-10 8 4V30Q8 35 3 35H-27Q-32 35-32 30V4Q-32-10-17-16Z"), amber, { depth: 3 });
  solid(g, box(-19, -39, 14, 12, 2), GOLD, { depth: 0 });
  solid(g, box(-27, 3, 30, 22, 3), "#fff1c9", { depth: 0, outlineWidth: 0.6 });
  times(3, (index) => fill(g, star(-21 + index * 9, 14, 4.4), "#c02020"));
  stroke(g, svg("M25 24V34M17 35H33"), "#dff4ff", 2.4);
  solid(g, svg("M17 2H33Q43 22 25 25Q7 22 17 2Z"), ["#dff4ff", "#dff4ff", "#f0982a", "#c8600e"], { depth: 0 });
}

/** About the origin. `spark` flickers the fuse; leave it out for a dead one. */
export function bomb(g, spark) {
  if (spark !== undefined) glow(g, 0, 4, 58, "#ff4020", 0.75 + wave(spark) * 0.2);
  stroke(g, svg("M12-16Q18-34 30-28"), "#e8d0a0", 3.4);
  at(g, 0, 8, { rotate: 28 }, () => solid(g, box(-7, -33, 14, 12, 2), IRON, { depth: 2 }));
  solid(g, circle(0, 8, 27), radial(["#8890a8", "#30344a", "#12141e"], { x: 0.34, y: 0.3, reach: 0.75 }));
  if (spark === undefined) return;
  fill(g, star(30, -28, 15 + wave(spark) * 3, { points: 8, inner: 0.4, rotate: spark * 70 }), "#ffb020");
  sparkle(g, 30, -28, 16, { rotate: spark * 140 });
}

/** Standing on the origin, 100 high. */
export function extinguisher(g) {
  const paint = across(["#a81414", "#ff6a58", "#e82820", "#8a0c10"]);
  stroke(g, svg("M-4-86Q-24-88-21-58"), "#1c1c26", 4);
  solid(g, svg("M-23-62H-19L-15-40H-27Z"), "#34384a", { depth: 0 });
  solid(g, box(-2, -90, 11, 16, 2), GOLD, { depth: 0 });
  solid(g, svg("M0-92L23-100L24-95L8-88L24-86L23-82L0-86Z"), SILVER, { depth: 0 });
  solid(g, box(-14, -78, 35, 78, [16, 16, 5, 5]), paint, { depth: 3 });
  solid(g, box(-9, -54, 25, 32, 3), "#fffaf0", { depth: 0, outlineWidth: 0.5 });
  flame(g, 3.5, -26, 23);
}

// The safe is drawn about the middle of its opening.
const DOOR = [-56, -48, 112, 96];
const DIAL_PLACE = [-25, -10];

export function dial(g) {
  solid(g, circle(0, 0, 21), GOLD, { depth: 2 });
  solid(g, circle(0, 0, 17), "#242a38", { depth: 0 });
  times(12, (mark) => stroke(g, polyline([polar(0, 0, 12, mark * 30), polar(0, 0, 15.5, mark * 30)]), "#ffffff", 1.3));
  solid(g, circle(0, 0, 9), SILVER, { depth: 2 });
  stroke(g, svg("M0 0V-8"), "#e02020", 2.6);
}

/** The door swings about its right edge as `open` runs from 0 to 1. */
export function safeDoor(g, open = 0) {
  const [x, y, width, height] = DOOR;
  const facing = lerp(1, -0.16, open);
  at(g, x + width, 0, { scale: [facing, 1 + open * 0.1] }, () =>
    at(g, -x - width, 0, () => {
      solid(g, box(x, y, width, height, 8), facing > 0 ? lighten(SAFE_PAINT, 0.1) : "#9aa6b6", { depth: 5 });
      if (facing < 0) return;
      stroke(g, box(...grown(DOOR, -6), 5), "#ffd866", 1.6);
      solid(g, box(-42, 22, 34, 11, 3), GOLD, { depth: 0, outlineWidth: 0.6 });
      times(3, (spoke) => {
        const end = polar(24, 8, 17, spoke * 120 + 20);
        tube(g, polyline([[24, 8], end]), "#c9d2de", 4);
        solid(g, circle(...end, 4.4), GOLD, { depth: 0 });
      });
      solid(g, circle(24, 8, 6), SILVER, { depth: 2 });
    }),
  );
}

/** The safe with no door. */
export function safeBody(g) {
  for (const x of [-78, 40]) solid(g, box(x, 52, 24, 8, 2), BRASS, { depth: 0 });
  solid(g, box(-86, -74, 40, 129, 10), darken(SAFE_PAINT, 0.38), { depth: 4 });
  solid(g, box(-68, -74, 137, 129, 10), SAFE_PAINT, { depth: 6, gloss: 0.12 });
  for (const x of [-58, -29, 0, 29, 58]) rivet(g, x, -62, 3, "#ffd866");
  fill(g, box(...DOOR, 7), ["#140810", "#5a1424"]);
  fill(g, svg("M-56 48L-44 30H44L56 48Z"), "#8a2030");
  innerShadow(g, box(...DOOR, 7), "#000000", 10, 2, 5);
  for (const y of [-34, 16]) solid(g, box(55, y, 9, 19, 3), GOLD, { depth: 0 });
}

/** The whole safe, for pictures of it. `turn` is the dial's angle; contents(g) shows when it is open. */
export function safe(g, { open = 0, turn = 0, contents } = {}) {
  safeBody(g);
  contents?.(g);
  safeDoor(g, open);
  if (open === 0) at(g, ...DIAL_PLACE, { rotate: turn }, () => dial(g));
}

/** An enamel lamp that hangs on its cord with its bulb at (x, y), and lights `reach` units below it. */
export function hangingLamp(g, x, y, reach) {
  at(g, x, y, () => {
    const beam = svg(`M-36-4H36L${36 + reach * 0.34} ${reach}H${-36 - reach * 0.34}Z`);
    fill(g, beam, ["#ffe9a070", "#ffe9a024", "#ffe9a000"], { blur: 5 });
    stroke(g, svg(`M0 ${-y}V-36`), "#14161e", 3.4);
    lamp(g, 0, 0, 13, 1, "#ffe680");
    solid(g, box(-8, -46, 16, 16, 3), GOLD, { depth: 2 });
    solid(g, svg("M-44-2Q-38-34 0-35Q38-34 44-2Q0-7-44-2Z"), "#c8342c", { depth: 5, gloss: 0.25 });
  });
}
