// Built surfaces and lighting. Each covers an area [x, y, width, height].
import { alpha, darken, lighten, mix } from "../colour.mjs";
import { lerp, random, times } from "../motion.mjs";
import { at, clipped, fill, radial, stroke } from "../paint.mjs";
import { box, curve, oval, polygon, polyline } from "../shapes.mjs";

const varied = (colour, amount) => (amount > 0 ? lighten(colour, amount * 0.7) : darken(colour, -amount));

/** Wood grain that runs from left to right. */
export function grain(g, [x, y, width, height], colour, seed = 1) {
  const next = random(seed);
  times(Math.ceil((width * height) / 1100), () => {
    const [start, level, length] = [x + next(-40, width), y + next(height), next(50, 190)];
    const streak = curve(times(4, (_, t) => [start + t * length, level + next(-1.6, 1.6)]));
    stroke(
      g,
      streak,
      alpha(next() < 0.7 ? darken(colour, 0.55) : lighten(colour, 0.5), next(0.1, 0.28)),
      next(0.6, 1.5),
    );
  });
  times(Math.floor((width * height) / 42000 + next()), () => {
    const [knotX, knotY] = [x + next(width), y + height * next(0.3, 0.7)];
    times(3, (ring) =>
      stroke(g, oval(knotX, knotY, 3 + ring * 6, 1.5 + ring * 2.4), alpha(darken(colour, 0.6), 0.4 - ring * 0.11), 1.5),
    );
  });
}

function boards(g, area, { colour, size, vertical, seed }, shading) {
  const [x, y, width, height] = area;
  const [length, breadth] = vertical ? [height, width] : [width, height];
  const next = random(seed);
  clipped(g, box(...area), () =>
    at(g, vertical ? x + width : x, y, { rotate: vertical ? 90 : 0 }, () =>
      times(Math.ceil(breadth / size), (row) => {
        const board = [0, row * size, length, size];
        fill(g, box(...board), shading(varied(colour, next(-0.1, 0.08))));
        clipped(g, box(...board), () => grain(g, board, colour, next()));
      }),
    ),
  );
}

export function planks(g, area, { colour = "#a86a34", size = 40, vertical = false, seed = 1 } = {}) {
  const shading = (tone) => [
    [0, lighten(tone, 0.3)],
    [0.07, tone],
    [0.9, darken(tone, 0.14)],
    [0.95, darken(tone, 0.6)],
    [1, darken(tone, 0.7)],
  ];
  boards(g, area, { colour, size, vertical, seed }, shading);
}

export function logs(g, area, { colour = "#b0722f", size = 54, vertical = false, seed = 1 } = {}) {
  const shading = (tone) => [
    [0, darken(tone, 0.5)],
    [0.12, tone],
    [0.3, lighten(tone, 0.2)],
    [0.62, darken(tone, 0.1)],
    [0.92, darken(tone, 0.5)],
    [1, darken(tone, 0.78)],
  ];
  boards(g, area, { colour, size, vertical, seed }, shading);
}

function block(g, shape, tone) {
  fill(g, shape, [lighten(tone, 0.1), tone, darken(tone, 0.16)]);
  clipped(g, shape, () => stroke(g, shape, ["#ffffff58", "#ffffff10", "#00000050"], 5));
}

/** Bricks; square ones with `stagger: 0` are tiles. */
export function bricks(
  g,
  area,
  { colour = "#b5523a", mortar = darken(colour, 0.6), size = [64, 28], stagger = 0.5, seed = 1 } = {},
) {
  const [x, y, width, height] = area;
  const next = random(seed);
  clipped(g, box(...area), () => {
    fill(g, box(...area), mortar);
    times(Math.ceil(height / size[1]), (row) =>
      times(Math.ceil(width / size[0]) + 1, (column) => {
        const left = x + (column - (row % 2) * stagger) * size[0];
        block(
          g,
          box(left + 1.2, y + row * size[1] + 1.2, size[0] - 2.4, size[1] - 2.4, 3),
          varied(colour, next(-0.16, 0.12)),
        );
      }),
    );
  });
}

/** Irregular stones: a cave wall, a cliff, cobbles. */
export function rock(g, area, { colour = "#7d7a86", size = 70, seed = 1 } = {}) {
  const [x, y, width, height] = area;
  const next = random(seed);
  const [rows, columns] = [Math.ceil(height / (size * 0.7)) + 2, Math.ceil((2 * width) / size) + 4];
  const jitter = () => next(-0.19, 0.19) * size;
  const corner = (row, column) => [
    x + ((column - 2) * size) / 2 + jitter(),
    y + (row - 0.6) * size * 0.7 + ((row + column) % 2 ? -0.1 : 0.1) * size + jitter() * 0.8,
  ];
  const grid = times(rows + 1, (row) => times(columns + 1, (column) => corner(row, column)));
  clipped(g, box(...area), () => {
    fill(g, box(...area), darken(colour, 0.62));
    times(rows, (row) => {
      for (let column = row % 2; column + 2 <= columns; column += 2) {
        const points = [...grid[row].slice(column, column + 3), ...grid[row + 1].slice(column, column + 3).reverse()];
        const stone = polygon(points, size * 0.14);
        block(g, stone, varied(colour, next(-0.2, 0.12)));
        fill(
          g,
          polygon([points[2], points[3], points[4], points[5], [points[1][0], points[1][1] + size * 0.52]], 4),
          "#0000001a",
        );
        stroke(g, stone, darken(colour, 0.6), size * 0.035);
      }
    });
  });
}

/** A floor of boards that run into the distance; with `checker` (a second colour), of tiles. */
export function floor(g, area, { colour = "#8a5226", checker, size = 70, seed = 1 } = {}) {
  const [x, y, width, height] = area;
  const next = random(seed);
  const point = (column, depth) => [
    x + width / 2 + column * size * lerp(1, 1 + height / 190, depth),
    y + depth * height,
  ];
  const columns = Math.ceil(width / size / 2);
  const rows = checker ? Math.ceil(height / 30) : 1;
  clipped(g, box(...area), () => {
    for (let column = -columns; column < columns; column++) {
      times(rows, (row) => {
        const [far, near] = [(row / rows) ** 1.3, ((row + 1) / rows) ** 1.3];
        const tile = polygon([
          point(column, far),
          point(column + 1, far),
          point(column + 1, near),
          point(column, near),
        ]);
        fill(g, tile, varied(checker && (row + column) % 2 ? checker : colour, next(-0.1, 0.08)));
        stroke(g, tile, alpha(darken(colour, 0.7), 0.7), 1.5);
      });
      times(checker ? 0 : 7, () => {
        const [lane, start] = [column + next(), next(-0.2, 0.8)];
        stroke(
          g,
          polyline([point(lane, start), point(lane, start + next(0.2, 0.6))]),
          alpha(darken(colour, 0.6), 0.22),
          1,
        );
      });
    }
    fill(g, box(x, y, width, Math.min(height, 70)), ["#100406a0", "#10040600"]);
  });
}

/** Beams that fan out downwards from (x, y). `degrees` leans them to the right; `spread` is in degrees too. */
export function lightShafts(
  g,
  x,
  y,
  length,
  { colour = "#fff2b8", degrees = 0, spread = 40, count = 5, strength = 0.3, seed = 1 } = {},
) {
  const next = random(seed);
  times(count, (_, t) => {
    const half = length * next(0.025, 0.06);
    const beam = polygon([
      [-half * 0.2, 0],
      [half * 0.2, 0],
      [half, length],
      [-half, length],
    ]);
    const rotate = -degrees + (count > 1 ? t - 0.5 : 0) * spread;
    at(g, x, y, { rotate }, () =>
      fill(g, beam, [alpha(colour, strength), alpha(colour, 0)], { blur: 4, blend: "screen" }),
    );
  });
}

/** Darkens an area towards its edges. */
export function vignette(g, [x, y, width, height], strength = 0.55, colour = "#12041c") {
  const stops = [
    [0.45, alpha(colour, 0)],
    [0.75, alpha(colour, strength * 0.4)],
    [1, alpha(mix(colour, "#000", 0.2), strength)],
  ];
  at(g, x, y, { scale: [width, height] }, () => fill(g, box(0, 0, 1, 1), radial(stops, { reach: 0.72 })));
}
