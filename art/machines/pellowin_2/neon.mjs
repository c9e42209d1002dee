// Neon tubes, lettering and the mirror ball of the rooftop disco.
import {
  alpha,
  at,
  box,
  circle,
  darken,
  fill,
  glow,
  innerShadow,
  lighten,
  mix,
  polygon,
  radians,
  random,
  sparkle,
  stroke,
  text,
  times,
} from "../../kit/machine/index.mjs";

export const NEON = {
  pink: "#ff3cc8",
  cyan: "#24e4ff",
  lime: "#9cff3c",
  amber: "#ffc42a",
  violet: "#a45cff",
  red: "#ff3850",
};
export const NIGHT_WELL = ["#06031a", "#160c3c"];

export function neonTube(g, line, colour, width = 5) {
  stroke(g, line, alpha(colour, 0.85), width * 2.4, { blur: width * 1.5 });
  stroke(g, line, colour, width);
  stroke(g, line, lighten(colour, 0.85), width * 0.42);
}

/** Options: those of text(). */
export function neonText(g, string, x, y, colour, options) {
  const { size } = options;
  const shadow = { blur: size * 0.3, y: 0, colour };
  const style = {
    fill: ["#ffffff", "#ffffff", lighten(colour, 0.55)],
    outline: darken(colour, 0.5),
    outlineWidth: size * 0.05,
    rim: colour,
    rimWidth: size * 0.05,
    depth: 0,
    shadow,
  };
  text(g, string, x, y, { ...style, ...options });
}

export function mirrorBall(g, x, y, radius) {
  const [rows, columns] = [9, 10];
  const next = random("mirrors");
  const corner = (row, column) => {
    const [latitude, longitude] = [radians((row / rows) * 180 - 90), radians((column / columns) * 180 - 90)];
    return [x + radius * Math.cos(latitude) * Math.sin(longitude), y + radius * Math.sin(latitude)];
  };
  fill(g, circle(x, y, radius), "#38306a");
  times(rows, (row, down) =>
    times(columns, (column, along) => {
      const mirror = polygon([
        corner(row, column),
        corner(row, column + 1),
        corner(row + 1, column + 1),
        corner(row + 1, column),
      ]);
      const light = Math.max(0, 1 - Math.hypot(along - 0.35, down - 0.3) * 1.2) * next(0.6, 1.15);
      fill(g, mirror, mix(next.pick(["#5a58c0", "#7a78d8", "#d060d8", "#40a8e8"]), "#ffffff", Math.min(1, light)));
      stroke(g, mirror, "#241a58b0", radius * 0.02);
    }),
  );
  innerShadow(g, circle(x, y, radius), "#1a0c50a0", radius * 0.25, -radius * 0.08, -radius * 0.12);
  sparkle(g, x - radius * 0.4, y - radius * 0.42, radius * 0.55, { colour: "#d8f6ff" });
  sparkle(g, x + radius * 0.62, y + radius * 0.3, radius * 0.3, { colour: "#ffd0f6" });
}

/** A cone of light from (x, y), leaning `degrees` clockwise from straight down. */
export function beam(g, x, y, length, degrees, colour, spread = 0.16) {
  const cone = polygon([
    [-5, 0],
    [5, 0],
    [length * spread, length],
    [-length * spread, length],
  ]);
  at(g, x, y, { rotate: degrees, blend: "screen" }, () => {
    fill(g, cone, [alpha(colour, 0.7), alpha(colour, 0.25), alpha(colour, 0)], { blur: 2 });
    glow(g, 0, 0, 34, colour);
  });
}

/** The bars of a level meter, standing on the bottom of the area. */
export function equaliser(g, [x, y, width, height], bars, seed) {
  const next = random(seed);
  const [pitch, segments] = [width / bars, Math.round(height / 10)];
  times(bars, (bar) => {
    const level = next(0.3, 1.05);
    times(segments, (segment, t) => {
      const colour = t < 0.5 ? mix(NEON.cyan, NEON.violet, t * 2) : mix(NEON.violet, NEON.pink, t * 2 - 1);
      const lamp = box(
        x + bar * pitch + 1.5,
        y + height - ((segment + 1) * height) / segments,
        pitch - 3,
        height / segments - 3,
        1.5,
      );
      fill(g, lamp, colour, { opacity: t <= level ? 1 : 0.13 });
    });
  });
}
