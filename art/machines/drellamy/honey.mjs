// Honey in all its forms: combs, drips, jars and dippers.
import {
  alpha,
  at,
  box,
  darken,
  fill,
  lighten,
  mix,
  oval,
  polar,
  polygon,
  radial,
  solid,
  stroke,
  svg,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

export const HONEY = ["#ffe46a", "#ffbb1c", "#f08a08"];
const HONEY_EDGE = "#8a4404";

export const hexagon = (x, y, radius, rounding = radius * 0.14) =>
  polygon(
    times(6, (corner) => polar(x, y, radius, corner * 60)),
    rounding,
  );

/** Calls back with (x, y) for the middle of every cell of a comb that covers an area. */
export function eachCell([x, y, width, height], radius, each) {
  const [pitchX, pitchY] = [radius * Math.sqrt(3), radius * 1.5];
  times(Math.ceil(height / pitchY) + 1, (row) =>
    times(Math.ceil(width / pitchX) + 1, (column) => each(x + (column + (row % 2) / 2) * pitchX, y + row * pitchY)),
  );
}

/** One cell of a comb, brimming with honey of this colour. */
export function cell(g, x, y, radius, colour = "#f79a0c") {
  fill(g, hexagon(x, y, radius * 0.86), [darken(colour, 0.34), colour, lighten(colour, 0.36)]);
  fill(g, oval(x - radius * 0.28, y - radius * 0.26, radius * 0.22, radius * 0.11, -35), "#ffffffa0");
}

/** Runny honey in any shape. */
export const runny = (g, shape, options) =>
  solid(g, shape, HONEY, { outline: HONEY_EDGE, outlineWidth: 0.8, depth: 3, ...options });

/** Honey that runs down from a level edge starting at (x, y): one drip for each of the lengths. */
export function drips(g, x, y, width, lengths, thickness = 6) {
  const pitch = width / lengths.length;
  const radius = Math.min(5.5, pitch * 0.26);
  const middle = (index) => x + (index + 0.5) * pitch;
  const edge = lengths.map((length, index) => {
    const [along, tip] = [middle(index), y + thickness + length];
    const [neck, top] = [radius * 0.7, y + thickness];
    return (
      `C${along - neck} ${top - 1} ${along - neck} ${top + length * 0.2} ${along - radius} ${tip}` +
      `A${radius} ${radius} 0 1 0 ${along + radius} ${tip}` +
      `C${along + neck} ${top + length * 0.2} ${along + neck} ${top - 1} ${along + pitch / 2} ${top}`
    );
  });
  const end = `A${thickness / 2} ${thickness / 2} 0 0 0`;
  runny(g, svg(`M${x} ${y}${end} ${x} ${y + thickness}${edge.join("")}${end} ${x + width} ${y}Z`), {
    depth: 2,
    shadow: { blur: 2, y: 2 },
  });
  lengths.forEach((length, index) =>
    fill(g, oval(middle(index) - radius * 0.35, y + thickness + length - 1, radius * 0.22, radius * 0.45), "#ffffffd0"),
  );
}

/** A piece of comb of seven cells, about `size` across. */
export function honeycomb(g, x, y, size) {
  const cells = [[0, 0], ...times(6, (index) => polar(0, 0, 32, 30 + index * 60))];
  at(g, x, y, { scale: size / 100 }, () => {
    solid(g, union(...cells.map((place) => hexagon(...place, 21.5, 0))), "#ffdf70", { outline: HONEY_EDGE, depth: 3 });
    for (const place of cells) cell(g, ...place, 18);
    drips(g, -30, 33, 60, [4, 11, 6], 8);
  });
}

/** A jar of honey under a chequered cloth, standing on (x, y). */
export function honeyJar(g, x, y, height, cloth = "#2f80e0") {
  const checks = () => {
    times(8, (column) => fill(g, box(column * 12 - 45, -104, 6, 44), alpha(cloth, 0.6)));
    times(4, (row) => fill(g, box(-48, row * 11 - 100, 96, 5.5), alpha(cloth, 0.6)));
  };
  at(g, x, y, { scale: height / 100 }, () => {
    const glass = svg("M-27-80Q-43-68-43-42V-18Q-43 0-24 0H24Q43 0 43-18V-42Q43-68 27-80Z");
    solid(g, glass, radial(["#ffe870", "#ffb416", "#d86a04"], { x: 0.45, y: 0.6, reach: 0.62 }), {
      outline: HONEY_EDGE,
      depth: 6,
    });
    stroke(g, svg("M-34-54Q-37-40-35-18"), "#ffffffb0", 4.5);
    solid(g, hexagon(2, -32, 23), "#fff6dc", { depth: 2, outline: "#b06a14" });
    runny(g, svg("M2-47C8-38 12-34 12-29A10 10 0 0 1-8-29C-8-34-4-38 2-47Z"));
    const cover = svg(
      "M-30-92Q0-106 30-92Q34-86 31-82L45-68Q34-60 25-67Q14-58 0-65Q-14-58-25-67Q-34-60-45-68L-31-82Q-34-86-30-92Z",
    );
    solid(g, cover, "#ffffff", { texture: checks, outline: darken(cloth, 0.55), depth: 3 });
    stroke(g, svg("M-31-82Q0-75 31-82"), "#e0302c", 3.5);
  });
}

/** A wooden dipper that points up from its grip at the origin; `load` (0..1) coats its head with honey. */
export function dipper(g, length, load = 0) {
  const wood = "#dba25c";
  tube(g, svg(`M0 14V${-length}`), wood, 6);
  at(g, 0, -length, () => {
    at(g, 0, 0, { scale: load }, () =>
      runny(g, svg("M-17 2Q-19-18 0-18Q19-18 17 2Q16 14 2 17Q-8 18-9 28A4.5 4.5 0 0 1-18 28Q-15 14-17 2Z")),
    );
    [9, 13, 13, 9].forEach((half, ring) =>
      solid(g, box(-half, ring * 7 - 14, 2 * half, 7, 3.5), mix(wood, "#ffb818", load), {
        depth: 1.5,
        outlineWidth: 0.8,
      }),
    );
  });
}
