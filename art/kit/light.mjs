// Light: glows, sparkles, rays and lamps.
import { alpha, darken, lighten } from "./colour.mjs";
import { hump, random, times } from "./motion.mjs";
import { at, clipped, fill, radial, stroke, across } from "./paint.mjs";
import { boundsOf, box, circle, oval, polar, polygon, svg } from "./shapes.mjs";

/** A soft pool of light; `radius` is a number or [x, y]. */
export function glow(g, x, y, radius, colour = "#ffe680", strength = 1, blend) {
  const stops = times(7, (_, t) => alpha(colour, strength * (1 - t) ** 1.8));
  at(g, x, y, { scale: radius, blend }, () => fill(g, circle(0, 0, 1), radial(stops)));
}

/** The soft shadow under something that stands on the ground. */
export function groundShadow(g, x, y, radius, strength = 0.5) {
  const stops = [alpha("#140608", strength), alpha("#140608", strength * 0.7), "#14060800"];
  at(g, x, y, { scale: [radius, radius * 0.2] }, () => fill(g, circle(0, 0, 1), radial(stops)));
}

/** A four-pointed glint. */
export function sparkle(g, x, y, radius, { colour = "#fff3b0", rotate = 0, opacity = 1 } = {}) {
  const points = svg("M0-1Q.08-.08 1 0Q.08.08 0 1Q-.08.08-1 0Q-.08-.08 0-1Z");
  at(g, x, y, { scale: radius, rotate, opacity }, () => {
    glow(g, 0, 0, 0.8, colour, 0.9);
    fill(g, points, radial(["#ffffff", "#ffffff", colour]));
  });
}

/** Glints scattered over [x, y, width, height]. Given t, they twinkle in a seamless loop. */
export function sparkles(g, [x, y, width, height], { count = 8, size = 12, colour, seed = 1, t } = {}) {
  const next = random(seed);
  times(count, () => {
    const [place, radius, offset] = [[x + next(width), y + next(height)], size * next(0.45, 1), next()];
    sparkle(g, ...place, t === undefined ? radius : radius * hump((t + offset) % 1) ** 2, { colour });
  });
}

/** A sunburst that fades towards its rim. */
export function rays(g, x, y, radius, { count = 14, colour = "#fff0a0", strength = 0.7, rotate = 0 } = {}) {
  const step = 360 / count;
  const beam = (index) => [
    [x, y],
    ...[-0.25, 0.25].map((edge) => polar(x, y, radius * 1.5, rotate + (index + edge) * step)),
  ];
  const beams = polygon(times(count, beam).flat());
  const fading = radial([alpha(colour, strength), alpha(colour, strength * 0.55), alpha(colour, 0)]);
  clipped(g, beams, () => fill(g, circle(x, y, radius), fading));
}

/** A light bulb; `lit` runs from 0 to 1. Its halo reaches 2.4 radii. */
export function lamp(g, x, y, radius, lit = 1, colour = "#ffd23c") {
  const glass = (stops, opacity) =>
    fill(g, circle(x, y, radius), radial(stops, { x: 0.42, y: 0.38, reach: 0.62 }), { opacity });
  glow(g, x, y, radius * 2.4, colour, lit);
  stroke(g, circle(x, y, radius), alpha(darken(colour, 0.7), 1 - 0.6 * lit), radius * 0.3);
  glass([darken(colour, 0.2), darken(colour, 0.6)], 1);
  glass(["#ffffff", lighten(colour, 0.6), colour], lit);
  fill(g, oval(x - radius * 0.3, y - radius * 0.4, radius * 0.3, radius * 0.2, -30), "#ffffffb0");
}

/** A band of light that crosses a shape as t runs from 0 to 1. */
export function shine(g, shape, t, strength = 0.7) {
  const { x, y, width, height } = boundsOf(shape);
  const band = Math.max(20, height * 0.5);
  const reach = band + height * 0.4;
  clipped(g, shape, () =>
    at(g, x - reach + t * (width + 2 * reach), y + height / 2, { rotate: 22 }, () =>
      fill(g, box(-band / 2, -height, band, 2 * height), across(["#fff0", alpha("#fff", strength), "#fff0"])),
    ),
  );
}
