// The workshop's things. Each draws about its middle and is about 100 across; long ones lie with their head to the left.
import {
  alpha,
  at,
  atCorners,
  box,
  circle,
  darken,
  fill,
  flame,
  gem,
  glow,
  GOLD,
  IRON,
  phase,
  polar,
  polygon,
  rivet,
  SILVER,
  solid,
  stroke,
  subtract,
  svg,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

export const COPPER = "#d8763a";
export const BRASS = "#e8b232";
const HANDLE = "#c98a4b";

export function cog(g, x, y, radius, { colour = BRASS, teeth = 10, rotate = 0 } = {}) {
  const step = 360 / teeth;
  const profile = [
    [-0.32, 40],
    [-0.18, 50],
    [0.18, 50],
    [0.32, 40],
  ];
  const outline = times(teeth, (tooth) =>
    profile.map(([share, reach]) => polar(0, 0, reach, (tooth + share) * step)),
  ).flat();
  const holes = times(5, (hole) => circle(...polar(0, 0, 23, hole * 72), 8));
  at(g, x, y, { scale: radius / 50, rotate }, () => {
    solid(g, subtract(polygon(outline, 2), ...holes), colour, { depth: 3, outlineWidth: 0.8 });
    stroke(g, circle(0, 0, 34.5), alpha(darken(colour, 0.5), 0.5), 1.5);
    rivet(g, 0, 0, 8);
  });
}

export function spanner(g) {
  const jaws = subtract(
    circle(-32, 0, 19),
    polygon([
      [-56, -8],
      [-32, -8],
      [-27, 0],
      [-32, 8],
      [-56, 8],
    ]),
  );
  const body = subtract(union(jaws, box(-20, -7, 56, 14, 3), circle(38, 0, 13)), circle(38, 0, 6));
  solid(g, body, SILVER, { depth: 3 });
  solid(g, box(-8, -3, 30, 6, 3), "#2487e6", { depth: 0, outlineWidth: 0.5 });
}

export function sledgehammer(g) {
  tube(g, svg("M30 0H-44"), HANDLE, 10);
  tube(g, svg("M-24 0H-44"), "#e02f2b", 12);
  solid(g, box(16, -27, 32, 54, 6), IRON, { depth: 4 });
  for (const level of [-27, 19]) solid(g, box(14, level, 36, 8, 3), SILVER, { depth: 1 });
}

export function saw(g) {
  const blade = svg(`M22-20L-50-6V8${"l3 6l3-5".repeat(12)}Z`);
  solid(g, blade, SILVER, { depth: 2 });
  solid(g, subtract(svg("M14-20H40Q52-18 50-6L48 12Q52 24 38 23H20Q6 4 14-20Z"), box(29, -10, 11, 23, 5)), "#f07a1c", {
    depth: 3,
  });
  for (const level of [-9, 10]) rivet(g, 20, level, 2.4, BRASS);
}

export function hammer(g) {
  tube(g, svg("M-26 0H42"), HANDLE, 9);
  tube(g, svg("M16 0H42"), "#2487e6", 12);
  solid(g, svg("M-41-26H-21V-16L-24-12V8Q-22 20-12 28Q-38 24-39 6V-12L-41-16Z"), SILVER, { depth: 2 });
}

export function lantern(g) {
  glow(g, 0, 6, 50, "#ffe066");
  stroke(g, svg("M-17-22C-26-58 26-58 17-22"), "#3a3f4c", 3.5);
  solid(g, svg("M-14-20Q-32 6-14 30H14Q32 6 14-20Z"), ["#fff6c0", "#ffc84a"], { depth: 3 });
  flame(g, 0, 26, 36);
  for (const top of [-32, 28]) solid(g, box(-20, top, 40, 14, 6), "#1fa060", { depth: 3 });
}

export function key(g, metal = GOLD) {
  const lobes = [
    [-38, 0],
    [-26, -12],
    [-26, 12],
  ];
  const body = union(
    ...lobes.map((lobe) => circle(...lobe, 13)),
    box(-24, -5, 72, 10, 4),
    svg("M24 0V20H31V13H37V20H45V0Z"),
  );
  solid(g, subtract(body, circle(-28, 0, 8)), metal, { depth: 2.5 });
  solid(g, box(-9, -8, 6, 16, 3), metal, { depth: 1 });
}

export function superKey(g) {
  key(g);
  gem(g, -29, 1, 14, "#ff3c8c");
}

export function oilCan(g) {
  tube(g, svg("M22-8C56-14 54 34 30 30"), "#3a3f4c", 6);
  solid(g, svg("M-20 14L-52-38L-47-41L-8-4Z"), BRASS, { depth: 2 });
  solid(g, svg("M-28 42Q-30-14 4-16Q38-14 36 42Q4 50-28 42Z"), "#2fb04a", { gloss: 0.25 });
  solid(g, box(-8, -26, 24, 13, 4), BRASS, { depth: 2 });
  const drop = svg("M0-12Q14 8 0 10Q-14 8 0-12Z");
  at(g, 4, 20, { scale: 1.2 }, () => fill(g, drop, "#fff1c9"));
  at(g, -51, -20, { scale: 0.7 }, () => solid(g, drop, "#f5a915", { depth: 2 }));
}

/** `open` swings the shackle up and aside. */
export function padlock(g, open = 0) {
  at(g, 20, -6 - phase(open, 0, 0.5) * 12, { rotate: phase(open, 0.4, 1) * 38 }, () =>
    tube(g, svg("M-40 2V-20A20 20 0 0 1 0-20V16"), "#cfd8e6", 11),
  );
  solid(g, box(-35, -10, 70, 54, [10, 10, 20, 20]), GOLD, { depth: 5 });
  fill(g, svg("M-3 15a7.5 7.5 0 1 1 6 0l3 16h-12Z"), "#3a1a06");
  for (const side of [-1, 1]) rivet(g, side * 25, 0, 3, BRASS);
}

export const BOX_COLOUR = "#1f86c8";

/** A tool box whose rim is at y -14 and whose foot is at y 62. `open` runs from 0 to 1; `swell` blows it up. */
export function toolBox(g, { open = 0, swell = 0, contents } = {}) {
  const lid = () => {
    tube(g, svg("M-18-32V-45H18V-32"), BRASS, 6);
    solid(g, svg("M-62-12V-22Q-60-35-46-35H46Q60-35 62-22V-12Z"), BOX_COLOUR, { depth: 4 });
  };
  if (open === 1) {
    solid(
      g,
      polygon(
        [
          [-56, -16],
          [-62, -58],
          [62, -58],
          [56, -16],
        ],
        7,
      ),
      darken(BOX_COLOUR, 0.3),
      { depth: 3 },
    );
    fill(
      g,
      polygon(
        [
          [-49, -18],
          [-53, -51],
          [53, -51],
          [49, -18],
        ],
        4,
      ),
      ["#ffb84a", "#7a3410"],
    );
  }
  if (open > 0) fill(g, box(-56, -22, 112, 14, 4), "#140c1c");
  contents?.(g);
  if (open < 1) at(g, 0, -open * 34, { rotate: -open * 12 }, lid);
  const bulge = 60 + swell * 18;
  solid(g, svg(`M-60-14H60Q${bulge} 24 60 62H-60Q${-bulge} 24-60-14Z`), BOX_COLOUR, { depth: 7 });
  solid(g, box(-63, -16, 126, 9, 3), BRASS, { depth: 2 });
  atCorners(g, [-61, -8, 122, 70], () => solid(g, svg("M0 0H17L0 17Z"), BRASS, { depth: 2 }));
  solid(g, box(-8, -18, 16, 20, [2, 2, 8, 8]), SILVER, { depth: 2 });
  times(3, (slot) => stroke(g, svg(`M14 ${18 + slot * 10}h28`), darken(BOX_COLOUR, 0.5), 3.5));
}
