// Finery that the lobby's screens share.
import {
  at,
  box,
  circle,
  coin,
  fill,
  gem,
  GOLD,
  lamp,
  polar,
  polygon,
  random,
  solid,
  star,
  times,
} from "../../kit/index.mjs";

export const VELVET = ["#e8394a", "#b3122e", "#6e0620"];

/** A heap of coins standing on (x, y). */
export function coinHeap(g, x, y, width, height, { radius = 13, seed = 1 } = {}) {
  const next = random(seed);
  const rows = Math.ceil(height / (radius * 0.75));
  times(rows, (_, down) => {
    const span = (width - 2 * radius) * (0.08 + 0.92 * down);
    times(Math.ceil(span / (radius * 1.25)) + 1, (_, along) => {
      const place = [x + span * (along - 0.5) + next(-3, 3), y - radius * 0.7 - (height - radius) * (1 - down)];
      coin(g, ...place, radius, { turn: next(0.08, 0.3), rotate: 90 + next(-35, 35) });
    });
  });
}

/** A ring of `count` bulbs; `litAt(index)` gives each one's brightness. */
export function lampRing(g, x, y, radius, count, bulb, litAt = () => 1) {
  times(count, (index) => lamp(g, ...polar(x, y, radius, (index * 360) / count), bulb, litAt(index)));
}

/** A jewelled crown, `width` wide, centred on (x, y). */
export function crown(g, x, y, width, { metal = GOLD, jewel = "#ff3b5c", rotate = 0 } = {}) {
  const tips = [
    [-45, -16],
    [-24, -26],
    [0, -34],
    [24, -26],
    [45, -16],
  ];
  const dips = [-27, -11, 11, 27].map((across) => [across, 2]);
  const zigzag = tips.flatMap((tip, index) => [tip, ...dips.slice(index, index + 1)]);
  const edge = { outline: "#3d1c08", outlineWidth: 1.6 };
  at(g, x, y, { scale: width / 100, rotate }, () => {
    solid(g, polygon([...zigzag, [35, 26], [-35, 26]], 2), metal, { ...edge, depth: 5 });
    for (const tip of tips) solid(g, circle(...tip, 5), metal, { ...edge, depth: 1.5 });
    solid(g, box(-38, 22, 76, 13, 5), metal, { ...edge, depth: 2 });
    for (const across of [-26, -13, 0, 13, 26]) fill(g, circle(across, 28.5, 2.8), jewel);
    gem(g, 0, 9, 11, jewel);
  });
}

/** The sign of VIP points, filling a square of this size. */
export function pointsBadge(g, size) {
  solid(g, star(size / 2, size / 2, size / 2 - 1.5, { points: 8, inner: 0.82 }), GOLD, { depth: 1.5 });
  fill(g, circle(size / 2, size / 2, size * 0.33), "#3a1a8c");
  gem(g, size / 2, size / 2, size * 0.26, "#5fe0ff");
}
