// Finery that the lobby's screens share.
import {
  at,
  box,
  circle,
  clipped,
  coin,
  fill,
  gem,
  glow,
  GOLD,
  lamp,
  lerp,
  panel,
  polar,
  polygon,
  random,
  rays,
  solid,
  star,
  stroke,
  svg,
  times,
  WOOD,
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

/** The dark channel in which bulbs sit, so that they stand out from the gold round them. */
export const SOCKET = "#7c0e24";

/** A velvet sign in a gold frame set with bulbs. */
export function marquee(g, x, y, width, height, { radius = 32, thickness = 16, shadow = true } = {}) {
  const inset = (by) => box(x + by, y + by, width - 2 * by, height - 2 * by, radius - by);
  const bulb = thickness * 0.26;
  const edge = thickness / 2;
  const [left, right, top, bottom] = [x + radius, x + width - radius, y + radius, y + height - radius];
  const row = (from, to, placeAt) =>
    times(Math.round((to - from) / (bulb * 5)) + 1, (_, along) => lamp(g, ...placeAt(lerp(from, to, along)), bulb));

  panel(g, x, y, width, height, { radius, thickness, fill: VELVET, shadow });
  clipped(g, inset(thickness), () => rays(g, x + width / 2, y + height / 2, width / 2, { count: 24, strength: 0.4 }));
  stroke(g, inset(edge), SOCKET, thickness * 0.56);
  for (const level of [y + edge, y + height - edge]) row(left, right, (along) => [along, level]);
  for (const side of [x + edge, x + width - edge]) row(top, bottom, (along) => [side, along]);
  const corners = [
    [right, top],
    [right, bottom],
    [left, bottom],
    [left, top],
  ];
  corners.forEach((corner, index) => lamp(g, ...polar(...corner, radius - edge, 45 + index * 90), bulb));
}

/** An open chest brimming with coins, `width` wide and standing on (x, y). */
export function treasureChest(g, x, y, width) {
  const bound = (shape, paint) => {
    solid(g, shape, paint, { shadow: true });
    stroke(g, shape, "#4a2206", 7);
    stroke(g, shape, GOLD, 4.5);
  };
  at(g, x, y, { scale: width / 100 }, () => {
    bound(svg("M-43-40L-47-70Q-47-86-28-86H28Q47-86 47-70L43-40Z"), ["#4a1c6e", "#22083c"]);
    glow(g, 0, -48, [58, 44], "#ffe066", 1);
    coinHeap(g, 0, -32, 92, 34, { radius: 9, seed: 2 });
    gem(g, 16, -52, 10, "#3cc8ff", { rotate: 18 });
    bound(box(-48, -38, 96, 36, 4), WOOD);
    for (const across of [-32, 24]) solid(g, box(across, -39, 8, 38), GOLD, { depth: 1 });
    solid(g, box(-9, -41, 18, 22, [2, 2, 9, 9]), GOLD, { depth: 2 });
    fill(g, svg("M-2.5-25L-1-30A3 3 0 1 1 1-30L2.5-25Z"), "#4a2206");
  });
}
