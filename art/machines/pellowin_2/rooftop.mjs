// The rooftop disco above the city at night, and the look that the cabinet and the risk table share.
import {
  at,
  box,
  CABINET_AREA,
  circle,
  clipped,
  darken,
  fill,
  glow,
  grown,
  lerp,
  lighten,
  PLATINUM,
  polygon,
  polyline,
  radial,
  random,
  SCREEN,
  sky,
  solid,
  sparkles,
  star,
  stroke,
  svg,
  times,
  vignette,
} from "../../kit/machine/index.mjs";
import { dancer, DANCES, deejay, orange, pineapple, plum } from "./dancers.mjs";
import { beam, equaliser, mirrorBall, NEON, neonTube, NIGHT_WELL } from "./neon.mjs";

const FLOOR_LINE = 548;
export const NIGHT_SKY = ["#070428", "#1c0c5c", "#6a1c94", "#e8489c"];

/** Tower blocks with lit windows, standing on the bottom of the area. */
export function skyline(g, [x, y, width, height], colour, { size = 60, lights = 0.8, seed = 1 } = {}) {
  const next = random(seed);
  for (let left = x - next(size / 2); left < x + width;) {
    const [across, top] = [size * next(0.7, 1.25), y + height * next(0, 0.6)];
    if (next() < 0.35)
      fill(
        g,
        polygon([
          [left + across * 0.3, top + 1],
          [left + across / 2, top - size * 0.7],
          [left + across * 0.7, top + 1],
        ]),
        colour,
      );
    fill(g, box(left, top, across, y + height - top), [lighten(colour, 0.06), darken(colour, 0.3)]);
    const pitch = across / 5;
    times(Math.floor((y + height - top) / (pitch * 1.4)), (storey) =>
      times(4, (room) => {
        if (next() < 0.45)
          fill(
            g,
            box(left + (room + 0.75) * pitch, top + (storey + 0.5) * pitch * 1.4, pitch / 2, pitch * 0.7),
            next.pick(["#ffd878", "#ffd878", "#7ce8ff"]),
            { opacity: lights * next(0.4, 1) },
          );
      }),
    );
    left += across + next(size / 8);
  }
}

/** Glass tiles lit from below, running into the distance. */
export function danceFloor(g, [x, y, width, height], size = 74) {
  const next = random("floor");
  const [rows, columns] = [Math.ceil(height / 34), Math.ceil(width / size / 2)];
  const point = (column, row) => {
    const depth = (row / rows) ** 1.3;
    return [x + width / 2 + column * size * lerp(1, 1 + height / 170, depth), y + depth * height];
  };
  clipped(g, box(x, y, width, height), () => {
    times(rows, (row) =>
      times(2 * columns, (index) => {
        const column = index - columns;
        const tile = polygon([
          point(column, row),
          point(column + 1, row),
          point(column + 1, row + 1),
          point(column, row + 1),
        ]);
        const colour = next.pick([NEON.pink, NEON.cyan, NEON.violet, NEON.amber]);
        const lit = (row + index) % 2 === 0;
        fill(g, tile, radial(lit ? [lighten(colour, 0.45), darken(colour, 0.25)] : ["#30186c", "#180a44"]));
        stroke(g, tile, "#0a0424", 2.5);
      }),
    );
    fill(g, box(x, y, width, 60), ["#0a0424b0", "#0a042400"]);
  });
  neonTube(
    g,
    polyline([
      [x, y],
      [x + width, y],
    ]),
    NEON.cyan,
    3,
  );
}

function loudspeaker(g, x, y, colour) {
  const cone = (level, radius) => {
    fill(g, circle(x, level, radius), radial(["#08061c", "#3a3470", "#100c30"]));
    solid(g, circle(x, level, radius * 0.32), "#4c4890", { gloss: 0.4 });
    neonTube(g, circle(x, level, radius), colour, 3.5);
  };
  solid(g, box(x - 54, y - 214, 108, 214, 9), "#201848", { shadow: true, outline: "#7a6cd0", outlineWidth: 1 });
  cone(y - 54, 39);
  cone(y - 136, 30);
  equaliser(g, [x - 40, y - 204, 80, 30], 8, x);
}

/** A string of coloured bulbs that sags between two points. */
function festoon(g, [fromX, fromY], [toX, toY], sag) {
  const pointAt = (t) => [lerp(fromX, toX, t), lerp(fromY, toY, t) + sag * 4 * t * (1 - t)];
  const colours = [NEON.amber, NEON.pink, NEON.cyan, NEON.lime];
  stroke(g, polyline(times(20, (_, t) => pointAt(t))), "#8a7cc8", 1.5);
  times(10, (bulb, t) => {
    const [x, y] = pointAt(t);
    glow(g, x, y + 6, 20, colours[bulb % 4], 0.9, "screen");
    fill(g, circle(x, y + 6, 4.6), radial(["#ffffff", colours[bulb % 4]]));
  });
}

function hangingBall(g, x, y, radius) {
  stroke(
    g,
    polyline([
      [x, 0],
      [x, y],
    ]),
    "#b8b0e8",
    2,
    { dash: [5, 3] },
  );
  glow(g, x, y, radius * 3, "#b8a0ff", 0.7, "screen");
  mirrorBall(g, x, y, radius);
}

/** The sky, the city, the lights and the floor, with nobody on it. */
export function emptyRooftop(g) {
  sky(g, [0, 0, SCREEN.width, FLOOR_LINE], NIGHT_SKY, { stars: 130 });
  skyline(g, [0, 270, SCREEN.width, FLOOR_LINE - 270], "#4a1c88", { size: 42, lights: 0.45, seed: 4 });
  skyline(g, [0, 340, SCREEN.width, FLOOR_LINE - 340], "#1c0e50", { size: 62, seed: 9 });
  danceFloor(g, [0, FLOOR_LINE, SCREEN.width, SCREEN.height - FLOOR_LINE]);
  for (const flip of [false, true])
    at(g, SCREEN.centre, 0, { flip }, () => {
      beam(g, -670, 56, 640, -24, flip ? NEON.pink : NEON.cyan);
      beam(g, -400, 56, 600, 17, flip ? NEON.cyan : NEON.pink, 0.12);
      festoon(g, [-690, 214], [-380, 250], 44);
    });
}

function disco(g) {
  emptyRooftop(g);
  hangingBall(g, 222, 150, 42);
  hangingBall(g, 1144, 150, 42);
  neonTube(
    g,
    svg("M62 172V118L106 106V160M62 132L106 120M62 172a11 9 0 1 1 0-1M106 160a11 9 0 1 1 0-1"),
    NEON.lime,
    4.5,
  );
  neonTube(g, star(1284, 140, 42, { rotate: 12 }), NEON.amber, 4.5);
  loudspeaker(g, 84, 610, NEON.pink);
  loudspeaker(g, 1282, 610, NEON.cyan);
  vignette(g, CABINET_AREA, 0.35);
}

/** They dance in front of the reels' frame. */
export function crowd(g) {
  dancer(g, plum, DANCES.cheer, 414, 648, 0.58, NEON.lime);
  dancer(g, deejay, DANCES.spin, 230, 640, 0.8, NEON.cyan);
  dancer(g, pineapple, DANCES.point, 1140, 640, 0.8);
  dancer(g, orange, DANCES.kick, 948, 648, 0.58, NEON.violet);
}

export const NEON_FRAME = {
  material: "neon",
  colour: "#1a0e48",
  trim: PLATINUM,
  texture: (g, outer) => sparkles(g, outer, { count: 150, size: 5, colour: "#9a8cff" }),
  ornament(g, outer) {
    neonTube(g, box(...grown(outer, 3), 30), NEON.cyan, 4);
    neonTube(g, box(...grown(outer, -5), 23), NEON.pink, 4.5);
  },
};

export const LOOK = {
  name: "Pellowin 2",
  scenery: disco,
  frame: NEON_FRAME,
  reels: { colour: "#2c1a74", shade: "#0a0428" },
  indicators: "hexagon",
  well: NIGHT_WELL,
  lettering: { fill: ["#ffffff", "#b8f6ff", "#24c8ff"], outline: "#2a0c68" },
  cloth: "#4a1c9a",
};
