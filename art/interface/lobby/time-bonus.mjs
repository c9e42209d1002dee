// The time-bonus button: a small prize wheel, which turns and flashes while the bonus is ready.
import {
  at,
  circle,
  clipped,
  emoji,
  fill,
  glow,
  GOLD,
  innerShadow,
  lighten,
  plaque,
  polar,
  polygon,
  range,
  solid,
  sparkles,
  stroke,
  THEME,
  times,
  wave,
} from "../../kit/index.mjs";
import { lampRing } from "./ornaments.mjs";

const SIZE = 164;
const WHEEL = { x: SIZE / 2, y: 74, radius: 66 };
const COLOURS = [THEME.red, THEME.yellow, THEME.blue, THEME.green];
const SECTORS = 12;
const PREFIX = "mega_bonus_Circle";
const READY_FRAMES = range(1, 10);

function sectors(g, radius) {
  const step = 360 / SECTORS;
  times(SECTORS, (index) => {
    const wedge = polygon([
      [0, 0],
      polar(0, 0, radius * 1.2, index * step),
      polar(0, 0, radius * 1.2, (index + 1) * step),
    ]);
    fill(g, wedge, lighten(COLOURS[index % COLOURS.length], 0.06));
    stroke(g, wedge, "#fff3c0", 1.2);
  });
}

/** `t` is the moment of the ready animation, or undefined at rest. */
function timeBonus(g, t) {
  const ready = t !== undefined;
  const { x, y, radius } = WHEEL;
  const face = circle(x, y, radius - 13);
  const pointer = polygon([polar(x, y, radius + 7, -8), polar(x, y, radius + 7, 8), [x, y - radius + 20]], 3);
  // The colours repeat, so this much of a turn closes the loop.
  const turn = ((t ?? 0) * 360 * COLOURS.length) / SECTORS;

  solid(g, circle(x, y, radius), GOLD, { depth: 3, shadow: true });
  stroke(g, circle(x, y, radius - 7), "#8c1228", 8);
  clipped(g, face, () => at(g, x, y, { rotate: turn }, () => sectors(g, radius)));
  innerShadow(g, face, "#2a0820b0", 7);
  lampRing(g, x, y, radius - 7, 16, 3.4, (index) => (ready ? 0.55 + 0.45 * wave(t, 2, index / 2) : 0.35));
  solid(g, circle(x, y, 29), THEME.purple, { outline: "#ffd95a", outlineWidth: 3 });
  if (ready) glow(g, x, y, 48, "#fff3b0", 0.7 + 0.25 * wave(t));
  emoji(g, "wrapped-gift", x, y - 1, ready ? 47 + 4 * wave(t) : 40, { rotate: ready ? 8 * wave(t, 1, 0.25) : 0 });
  solid(g, pointer, THEME.red, { outline: "#ffe9a0", depth: 2 });

  // The label is written 0.375 of the height below the middle.
  plaque(g, 2, SIZE * 0.875 - 19, SIZE - 4, 38, { radius: 19, fill: ready ? ["#1d7a0e", "#46b81f"] : THEME.well });
  if (ready) sparkles(g, [16, 14, SIZE - 32, 104], { count: 7, size: 15, t });
}

export default function (art) {
  // Shared animations are built at start-up and kept, so their frames cannot live in the lobby's sheet.
  const sheet = art.sheet("interface");
  sheet.frame(`${PREFIX}0.png`, SIZE, SIZE, (g) => timeBonus(g));
  sheet.animation("anim_mega", PREFIX, [0], 0.1);
  sheet.clip(
    "anim_mega_bonus_btn",
    { prefix: PREFIX, frames: READY_FRAMES, delay: 0.07, width: SIZE, height: SIZE, loop: true, density: 1.5 },
    timeBonus,
  );
}
