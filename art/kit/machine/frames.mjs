// Ornamental frames round an opening: the reel window, the risk table's board, a lobby icon.
import { alpha, darken, lighten } from "../colour.mjs";
import { lamp, sparkles } from "../light.mjs";
import { random, times } from "../motion.mjs";
import { across, at, fill, slanted, solid, stroke } from "../paint.mjs";
import { box, circle, polygon, polyline, subtract, svg } from "../shapes.mjs";
import { BRONZE, GOLD, IRON, PLATINUM, SILVER } from "../theme.mjs";
import { gem } from "../treasure.mjs";
import { rim } from "../widgets.mjs";
import { leaf } from "./landscape.mjs";
import { grown } from "./layout.mjs";
import { rivet, rope, tube } from "./props.mjs";
import { grain, planks, rock } from "./surfaces.mjs";

const cornersOf = ([x, y, width, height]) => [
  [x, y],
  [x + width, y],
  [x + width, y + height],
  [x, y + height],
];

/** Calls draw(g) at each corner of an area, mirrored so that +x and +y always point inwards. */
export function atCorners(g, area, draw) {
  const inwards = [
    [1, 1],
    [-1, 1],
    [-1, -1],
    [1, -1],
  ];
  cornersOf(area).forEach((corner, index) => at(g, ...corner, { scale: inwards[index] }, draw));
}

/** Calls back with (x, y, index) for points about `spacing` apart round an area. */
export function alongEdge(area, spacing, each) {
  const corners = cornersOf(area);
  const points = corners.flatMap(([x, y], side) => {
    const [toX, toY] = corners[(side + 1) % 4];
    const count = Math.round(Math.hypot(toX - x, toY - y) / spacing);
    return times(count, (step) => [x + ((toX - x) * step) / count, y + ((toY - y) * step) / count]);
  });
  points.forEach((point, index) => each(...point, index));
}

/** Each has a default colour, a trim, a corner radius, a texture of the band and ornaments on top of it. */
const MATERIALS = {
  lacquer: {
    colour: "#b3202a",
    trim: GOLD,
    radius: 22,
    ornament(g, outer, { trim }) {
      rim(g, ...outer, { radius: 22, thickness: 6, metal: trim });
      const scroll = svg("M6 44C-6 26 14 22 2 2C22 14 26-6 44 6C34 4 32 14 24 16Q17 17 16 24C14 32 4 34 6 44Z");
      atCorners(g, outer, () => solid(g, scroll, trim, { depth: 2, shadow: { blur: 2, y: 1 } }));
    },
  },
  wood: {
    colour: "#9a5a28",
    trim: BRONZE,
    radius: 8,
    texture: (g, outer, { colour }) => planks(g, outer, { colour, size: 28, vertical: true }),
    ornament(g, outer, { colour, trim }) {
      const [x, y, width, height] = outer;
      for (const level of [y - 2, y + height - 14]) {
        const beam = [x - 8, level, width + 16, 16];
        solid(g, box(...beam, 5), lighten(colour, 0.08), { texture: () => grain(g, beam, colour), shadow: true });
      }
      atCorners(g, grown(outer, 3), () => {
        solid(
          g,
          polygon(
            [
              [0, 0],
              [44, 0],
              [36, 13],
              [13, 13],
              [13, 28],
              [0, 36],
            ],
            3,
          ),
          trim,
          { depth: 2 },
        );
        for (const place of [
          [7, 7],
          [30, 6.5],
          [6.5, 23],
        ])
          rivet(g, ...place, 2.4);
      });
    },
  },
  stone: {
    colour: "#8b8794",
    trim: IRON,
    radius: 14,
    texture: (g, outer, { colour }) => rock(g, outer, { colour, size: 46 }),
    ornament(g, outer, { colour, accent = "#3cc8ff" }) {
      const boulder = polygon(
        [
          [-8, 0],
          [4, -8],
          [26, -6],
          [33, 10],
          [24, 27],
          [2, 30],
          [-9, 18],
        ],
        4,
      );
      atCorners(g, outer, () => solid(g, boulder, colour, { shadow: true }));
      cornersOf(grown(outer, -11)).forEach((corner) => gem(g, ...corner, 11, accent));
    },
  },
  bamboo: {
    colour: "#6a4a20",
    trim: BRONZE,
    radius: 8,
    texture: (g, outer, { colour }) => planks(g, outer, { colour, size: 9 }),
    ornament(g, outer, { accent = "#b9c244" }) {
      const corners = cornersOf(grown(outer, -5));
      corners.forEach(([x, y], side) => {
        const length = outer[2 + (side % 2)] - 10;
        at(g, x, y, { rotate: side * 90 }, () => {
          tube(
            g,
            polyline([
              [-12, 0],
              [length + 12, 0],
            ]),
            accent,
            16,
          );
          const joints = Math.round(length / 80);
          times(joints, (joint) =>
            solid(g, box(((joint + 0.5) * length) / joints, -9.5, 5, 19, 2.5), darken(accent, 0.15)),
          );
        });
      });
      atCorners(g, grown(outer, -5), () => {
        [-70, -25, 75, 200].forEach((degrees, index) => leaf(g, 0, 0, 40, degrees, index % 2 ? "#3d9c2a" : "#62bd35"));
        for (const slope of [1, -1])
          rope(
            g,
            [
              [-9, -9 * slope],
              [12, 12 * slope],
            ],
            6,
          );
      });
    },
  },
  steel: {
    colour: "#66717f",
    trim: SILVER,
    radius: 12,
    texture(g, outer, { colour }) {
      fill(g, box(...outer), slanted(times(9, (band) => (band % 2 ? lighten(colour, 0.3) : darken(colour, 0.2)))));
    },
    ornament(g, outer, { accent = "#ffc821" }) {
      alongEdge(grown(outer, -7), 44, (x, y) => rivet(g, x, y, 3));
      const guard = polygon(
        [
          [-3, -3],
          [64, -3],
          [52, 12],
          [12, 12],
          [12, 30],
          [-3, 42],
        ],
        3,
      );
      const stripes = () =>
        times(7, (stripe) =>
          stroke(
            g,
            polyline([
              [stripe * 20 - 50, 50],
              [stripe * 20 + 10, -10],
            ]),
            "#22222a",
            7,
          ),
        );
      atCorners(g, outer, () => solid(g, guard, accent, { texture: stripes, depth: 2, shadow: true }));
    },
  },
  ice: {
    colour: "#7cc8f0",
    trim: PLATINUM,
    radius: 18,
    texture: (g, outer, { colour }) => rock(g, outer, { colour: lighten(colour, 0.25), size: 84 }),
    ornament(g, outer) {
      const [x, y, width, height] = outer;
      const next = random("ice");
      times(Math.round(width / 15), (_, t) => {
        const [left, foot] = [x + 12 + t * (width - 36), y + height - 3];
        fill(
          g,
          polygon(
            [
              [left, foot],
              [left + 12, foot],
              [left + 6, foot + next(8, 26)],
            ],
            1,
          ),
          across(["#ffffff", "#7cc4ee"]),
        );
      });
      const drifts = times(Math.round(width / 26), (_, t) => [x + 4 + t * (width - 8), y + next(-1, 3), next(8, 12)]);
      for (const [tone, drop] of [
        ["#8fb8e4", 2.5],
        ["#ffffff", 0],
      ]) {
        for (const [left, top, size] of drifts)
          at(g, left, top + drop, { scale: [2, 0.85] }, () => fill(g, circle(0, 0, size), tone));
      }
      sparkles(g, [x, y - 6, width, 16], { count: 6, colour: "#bfe9ff" });
    },
  },
  neon: {
    colour: "#241046",
    trim: SILVER,
    radius: 26,
    ornament(g, outer, { accent = "#ff3cc8" }) {
      const glass = box(...grown(outer, -4), 23);
      stroke(g, glass, alpha(accent, 0.9), 12, { blur: 8 });
      stroke(g, glass, accent, 6);
      stroke(g, glass, lighten(accent, 0.85), 2.4);
    },
  },
  marquee: {
    colour: "#7a1fb0",
    trim: GOLD,
    radius: 16,
    ornament(g, outer, { trim, accent = "#ffd23c" }) {
      rim(g, ...grown(outer, 3), { radius: 14, thickness: 15, metal: trim });
      alongEdge(grown(outer, -5), 27, (x, y, index) => lamp(g, x, y, 4.6, 1, index % 2 ? accent : "#ff8a3c"));
    },
  },
  rope: {
    colour: "#2a6f9a",
    trim: BRONZE,
    radius: 10,
    texture: (g, outer, { colour }) => planks(g, outer, { colour, size: 30 }),
    ornament(g, outer, { trim, accent }) {
      const corners = cornersOf(grown(outer, -3));
      rope(g, [...corners, corners[0]], 11, accent);
      for (const corner of corners)
        solid(g, subtract(circle(...corner, 15), circle(...corner, 7)), trim, { depth: 3, shadow: true });
    },
  },
};

function resolved(style) {
  const material = MATERIALS[style.material ?? "lacquer"];
  if (!material) throw new Error(`no frame is made of "${style.material}"; try ${Object.keys(MATERIALS).join(", ")}`);
  return { ...material, ...style };
}

/** The metal that plaques beside a frame of this style should have. */
export const trimOf = (style) => resolved(style).trim;

/**
 * Draws a frame round `opening`, an area, and leaves that untouched. Style: material (a key of MATERIALS), and to
 * vary it colour, trim (a metal), accent, radius, texture(g, outer, style) and ornament(g, outer, style), which
 * replace the material's, and decorate(g, outer), which adds to it.
 */
export function ornateFrame(g, opening, style = {}, [side, top] = [16, 16]) {
  const look = resolved(style);
  const outer = grown(opening, side, top);
  const band = subtract(box(...outer, look.radius), box(...opening, 8));
  const texture = look.texture && (() => look.texture(g, outer, look));
  solid(g, band, look.colour, { texture, depth: 7, shadow: { blur: 14, y: 5, colour: "#000000b0" } });
  look.ornament(g, outer, look);
  rim(g, ...grown(opening, 4), { radius: 12, thickness: 5.5, metal: look.trim });
  look.decorate?.(g, outer);
}
