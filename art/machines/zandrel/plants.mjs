// Tropical plants, for the scenes of both monkey machines. Angles are in degrees clockwise from straight up.
import {
  across,
  alpha,
  at,
  box,
  capsule,
  circle,
  clipped,
  curve,
  darken,
  fill,
  foliage,
  hump,
  leaf,
  lerp,
  lighten,
  radians,
  random,
  SCREEN,
  solid,
  stroke,
  svg,
  times,
  tube,
  union,
  wave,
} from "../../kit/machine/index.mjs";

/** A feathered leaf that grows from (x, y) and arches under its own weight. */
export function frond(g, x, y, length, degrees, colour) {
  const droop = Math.sin(radians(degrees)) * 34;
  const spine = (t) => [droop * t * t, -100 * t + Math.abs(droop) * 0.5 * t * t];
  const leaflet = svg("M0 0Q-5-12 0-27Q4-12 0 0Z");
  at(g, x, y, { rotate: degrees, scale: length / 100 }, () => {
    times(15, (index, t) => {
      const along = lerp(0.12, 1, t);
      for (const side of [-1, 1]) {
        const tone = side * droop > 0 ? darken(colour, 0.22) : lighten(colour, 0.06 + (index % 2) * 0.08);
        const rotate = droop * along * 1.5 + side * lerp(68, 20, t);
        at(g, ...spine(along), { rotate, scale: 0.55 + hump(0.15 + t * 0.8) * 0.55 }, () => {
          stroke(g, leaflet, alpha(darken(colour, 0.6), 0.6), 1);
          fill(g, leaflet, tone);
        });
      }
    });
    stroke(g, curve(times(6, (_, t) => spine(t))), lighten(colour, 0.3), 1.3);
  });
}

/** A glossy, veined leaf on a short stalk. */
function broadLeaf(g, x, y, length, degrees, colour) {
  const blade = svg("M0-14C-30-18-34-62 0-100C34-62 30-18 0-14Z");
  at(g, x, y, { rotate: degrees, scale: length / 100, flip: degrees < 0 }, () => {
    stroke(g, blade, alpha(darken(colour, 0.65), 0.9), 1.8);
    fill(g, blade, [lighten(colour, 0.25), colour, darken(colour, 0.35)]);
    clipped(g, blade, () => {
      fill(g, box(0, -100, 40, 100), alpha(darken(colour, 0.6), 0.25));
      times(6, (vein) =>
        stroke(g, svg(`M-28 ${-40 - vein * 12}q16 6 28 20q12-14 28-20`), alpha(lighten(colour, 0.55), 0.45), 0.9),
      );
    });
    stroke(g, svg("M0 0V-92"), lighten(colour, 0.35), 1.8);
  });
}

/** A fan of leaves, of the kind that `drawLeaf` draws, rooted at (x, y). */
export function clump(g, x, y, size, colour, drawLeaf = broadLeaf) {
  [-80, 80, -54, 54, -27, 27, 0].forEach((degrees, index) =>
    drawLeaf(
      g,
      x,
      y,
      size * lerp(0.78, 1, index / 6),
      degrees + wave(x / 97 + index / 3) * 6,
      darken(colour, 0.3 - index * 0.05),
    ),
  );
}

export function palm(g, [x, y], [topX, topY], size, { colour = "#3fae32", bark = "#b07a3e", nuts = "#7a4a22" } = {}) {
  const trunk = (t) => [lerp(x, topX, t * t), lerp(y, topY, t)];
  const rings = Math.round((y - topY) / (size * 0.13));
  times(rings, (ring) => {
    const girth = size * lerp(0.1, 0.06, ring / rings);
    const shape = capsule(...trunk(ring / rings), girth * 0.85, ...trunk((ring + 0.8) / rings), girth);
    stroke(g, shape, darken(bark, 0.55), 2);
    fill(g, shape, across([lighten(bark, 0.25), bark, darken(bark, 0.4)]));
  });
  fill(g, circle(topX, topY, size * 0.24), darken(colour, 0.5));
  [-128, 128, -96, 96, -62, 62, -30, 30, 4].forEach((degrees, index) =>
    frond(g, topX, topY, size, degrees, darken(colour, 0.3 - index * 0.035)),
  );
  if (nuts)
    for (const along of [-0.09, 0.09, 0])
      solid(g, circle(topX + along * size, topY + size * (0.12 - Math.abs(along) / 2), size * 0.07), nuts);
}

/** A creeper that sags from one point to another. */
export function vine(g, [x, y], [toX, toY], sag, colour = "#3f9e2c") {
  const point = (t) => [lerp(x, toX, t) + wave(t, 2.5) * 3, lerp(y, toY, t) + 4 * t * (1 - t) * sag];
  tube(g, curve(times(14, (_, t) => point(t))), darken(colour, 0.3), 4);
  times(Math.round((Math.hypot(toX - x, toY - y) + sag) / 20), (index, t) =>
    leaf(g, ...point(t), 19 + (index % 3) * 3, 180 + (index % 2 ? 55 : -55), lighten(colour, (index % 3) * 0.07)),
  );
}

/** A distant forest, as rows of round crowns from `top` down to `bottom`. */
export function treeline(g, top, bottom, colour, { size = 34, seed = 1 } = {}) {
  const next = random(seed);
  fill(g, box(0, top + size, SCREEN.width, bottom - top - size), darken(colour, 0.25));
  times(Math.ceil((bottom - top) / size), (row) =>
    times(Math.ceil(SCREEN.width / size / 1.2) + 1, (_, t) => {
      const [x, y] = [t * SCREEN.width + next(-12, 12), top + (row + next(0.4, 1.1)) * size];
      const tone = darken(colour, next(0.12) + row * 0.04);
      const lobes = [-0.55, 0, 0.55].map((along) =>
        circle(x + along * size, y + Math.abs(along) * size * 0.5, size * next(0.5, 0.66)),
      );
      fill(g, union(...lobes), [lighten(tone, 0.2), tone, darken(tone, 0.25)]);
    }),
  );
}

/** A roof of leaves right across the screen, centred on `level`. */
export function canopy(g, level, colour) {
  times(9, (index, t) =>
    foliage(g, t * SCREEN.width, level + (index % 2) * 10, 120, 46, { colour, leafSize: 36, seed: index }),
  );
}
