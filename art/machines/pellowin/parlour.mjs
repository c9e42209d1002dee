// The seaside soda parlour: its room, and the look that the cabinet and the risk table share.
import {
  alongEdge,
  arch,
  at,
  atCorners,
  box,
  bricks,
  CABINET_AREA,
  circle,
  clipped,
  cloud,
  curve,
  darken,
  emoji,
  fill,
  groundShadow,
  grown,
  hills,
  innerShadow,
  lightShafts,
  polar,
  polygon,
  polyline,
  random,
  SCREEN,
  SILVER,
  SKIES,
  sky,
  solid,
  stroke,
  subtract,
  sun,
  svg,
  times,
  vignette,
  water,
} from "../../kit/machine/index.mjs";
import { soda, sprinkles, sundae, sweetJar, syrupBottle } from "./treats.mjs";

export const PINK = "#f8508c";
const MINT = "#4cd4b8";
export const BERRY_WELL = ["#2c0620", "#5c1040"];
const DADO = 440;
const COUNTER = 584;

export function wallpaper(g, [x, y, width, height], stripe = 34) {
  fill(g, box(x, y, width, height), ["#2cb8a8", "#6ce4c8", "#58d8c0"]);
  times(Math.ceil(width / stripe / 2), (index) => {
    const left = x + index * 2 * stripe;
    fill(g, box(left, y, stripe, height), "#ffffff38");
    times(Math.ceil(height / stripe), (dot) =>
      fill(g, circle(left + stripe * 1.5, y + dot * stripe, stripe / 13), "#ffffff90"),
    );
  });
}

/** A striped awning with a scalloped hem, filling its area. */
export function awning(g, [x, y, width, height], stripes) {
  const pitch = width / stripes;
  const flap = (index) => box(x + index * pitch, y, pitch, height, [0, 0, pitch / 2, pitch / 2]);
  times(stripes, (index) => fill(g, flap(index), "#000", { shadow: { blur: 12, y: 9, colour: "#0a3c4070" } }));
  times(stripes, (index) => {
    const colour = index % 2 ? "#fff6f0" : "#f5386e";
    solid(g, flap(index), [darken(colour, 0.3), colour, colour], {
      depth: pitch / 9,
      outline: "#8a1440",
      outlineWidth: 0.7,
    });
  });
}

/** White slanting stripes over whatever has been painted in the area. */
export function candyStripes(g, [x, y, width, height], pitch = 30) {
  times(Math.ceil((width + height) / pitch), (index) =>
    stroke(
      g,
      polyline([
        [x + index * pitch + 10, y - 10],
        [x + index * pitch - height - 10, y + height + 10],
      ]),
      "#fffaf6",
      pitch * 0.34,
    ),
  );
}

function peppermint(g, x, y, radius) {
  const swirl = () =>
    times(6, (blade) =>
      at(g, x, y, { rotate: blade * 60, scale: radius / 20 }, () =>
        fill(g, svg("M0 0Q-9-10-3-22L9-20Q-2-12 0 0Z"), "#14b89a"),
      ),
    );
  solid(g, circle(x, y, radius), "#ffffff", { texture: swirl, outline: "#0c5a50", shadow: true, gloss: 0.35 });
}

export function seaView(g, pane, drawSights) {
  const [x, y, width, height] = pane;
  const horizon = y + height * 0.6;
  solid(g, arch(...grown(pane, 13)), "#fffaf2", { shadow: { blur: 12, y: 5 }, depth: 5, outline: "#2a7a70" });
  clipped(g, arch(...pane), () => {
    sky(g, [x, y, width, horizon - y], SKIES.day);
    cloud(g, x + width * 0.3, horizon - 34, 96, { seed: x });
    water(g, [x, horizon, width, height * 0.4], "#14a8e0", { seed: x });
    hills(g, [x, y + height - 50, width, 50], "#ffdf94", { rise: 20, humps: 0.7, seed: x });
    drawSights(horizon);
    stroke(
      g,
      polyline([
        [x - 10, y + 150],
        [x + 130, y],
      ]),
      "#ffffff30",
      26,
    );
  });
  innerShadow(g, arch(...pane), "#06405890", 7, 0, 3);
  solid(g, box(x - 22, y + height + 6, width + 44, 13, 6), "#fffaf2", { shadow: true, outline: "#2a7a70" });
}

function parasol(g, x, y) {
  const canopy = svg("M-40 0Q-34-30 0-30Q34-30 40 0Q20-7 0-4Q-20-7-40 0Z");
  const panels = () =>
    [-26, 0, 26].forEach((foot) =>
      fill(
        g,
        polygon([
          [0, -34],
          [foot - 8, 2],
          [foot + 8, 2],
        ]),
        "#fffaf0",
      ),
    );
  at(g, x, y, { rotate: -12 }, () => {
    stroke(
      g,
      polyline([
        [0, 0],
        [0, -58],
      ]),
      "#8a5a3a",
      3,
    );
    at(g, 0, -52, () => solid(g, canopy, "#ff7a28", { texture: panels, depth: 3 }));
  });
}

export function shelf(g, x, y, width) {
  for (const side of [-1, 1])
    solid(
      g,
      polygon(
        [
          [x + side * width * 0.36 - 5, y],
          [x + side * width * 0.36 + 5, y],
          [x + side * width * 0.36, y + 30],
        ],
        3,
      ),
      SILVER,
      { depth: 0 },
    );
  solid(g, box(x - width / 2, y, width, 11, 5), PINK, { shadow: { blur: 8, y: 7 }, gloss: 0.4 });
}

function stockedShelves(g, x) {
  const syrups = [
    ["#f0284a", "cherries"],
    ["#ffd21e", "lemon"],
    ["#8a3cd8", "grapes"],
    ["#6cc828", "pear"],
    ["#ff8a3c", "peach"],
  ];
  syrups.forEach((syrup, index) => at(g, x + (index - 2) * 45, 236, () => syrupBottle(g, ...syrup)));
  shelf(g, x, 236, 250);
  for (const along of [-88, 88]) at(g, x + along, 352, () => sweetJar(g, along));
  emoji(g, "cupcake", x - 28, 353, 54, { anchor: [0.5, 1], shadow: true });
  emoji(g, "shortcake", x + 29, 353, 52, { anchor: [0.5, 1], shadow: true });
  shelf(g, x, 352, 250);
}

function tiledDado(g) {
  bricks(g, [0, DADO, SCREEN.width, COUNTER - DADO], { colour: "#ffb4cc", mortar: "#e07c9c", size: [58, 27] });
  times(Math.ceil(SCREEN.width / 12), (column) =>
    times(2, (row) =>
      fill(g, box(column * 12, DADO - 24 + row * 12, 12, 12), (row + column) % 2 ? "#fffaf2" : "#4a1238"),
    ),
  );
  for (const level of [DADO - 29, DADO - 1])
    fill(g, box(0, level, SCREEN.width, 6), SILVER, { shadow: { blur: 3, y: 2 } });
}

export function marbleCounter(g, [x, y, width, height]) {
  const next = random("marble");
  fill(g, box(x, y, width, height), ["#d8b8c4", "#fbeeea", "#fffaf4"]);
  clipped(g, box(x, y, width, height), () =>
    times(Math.ceil(width / 44), () => {
      const start = x + next(-60, width);
      stroke(
        g,
        curve(times(5, (step, t) => [start + t * 170 + next(-22, 22), y + t * height])),
        "#b07c9838",
        next(0.6, 2.2),
        { blur: 0.6 },
      );
    }),
  );
  fill(g, box(x, y - 4, width, 7), SILVER, { shadow: { blur: 6, y: 3 } });
}

/** Stands a treat on a paper doily. */
export function served(g, x, y, scale, draw) {
  at(g, x, y, { scale }, () => {
    groundShadow(g, 3, 2, 46, 0.35);
    at(g, 0, 0, { scale: [1, 0.2] }, () => {
      times(18, (frill) => fill(g, circle(...polar(0, 0, 30, frill * 20), 6), MINT));
      fill(g, circle(0, 0, 31), "#c8fff0");
    });
    draw(g);
  });
}

/** The walls and the counter, with nothing on it. */
export function bareParlour(g) {
  wallpaper(g, [0, 0, SCREEN.width, DADO]);
  tiledDado(g);
  marbleCounter(g, [0, COUNTER, SCREEN.width, SCREEN.height - COUNTER]);
}

export function parlour(g) {
  bareParlour(g);
  seaView(g, [42, 150, 210, 226], (horizon) => {
    sun(g, 196, 214, 19);
    emoji(g, "sailboat", 204, horizon + 20, 56, { anchor: [0.5, 1] });
    emoji(g, "palm-tree", 74, 372, 150, { anchor: [0.5, 1] });
    parasol(g, 160, 370);
  });
  stockedShelves(g, 1220);
  awning(g, [-8, 30, SCREEN.width + 16, 92], 25);
  served(g, 84, 632, 1.5, sundae);
  served(g, 218, 640, 1.3, () => soda(g, "#ff5a8c", "strawberry"));
  served(g, 1136, 640, 1.3, () => soda(g, "#ffc81e", "lemon"));
  served(g, 1232, 622, 1.08, () => soda(g, "#9a58e8", "grapes"));
  served(g, 1308, 644, 1.1, () => emoji(g, "ice-cream", 0, 3, 80, { anchor: [0.5, 1] }));
  sprinkles(g, [280, COUNTER + 24, 820, 46], 46, { size: 7, opacity: 0.8 });
  lightShafts(g, 130, 200, 480, { degrees: 22, spread: 30, strength: 0.16 });
  vignette(g, CABINET_AREA, 0.2, "#700c48");
}

/** Glossy icing in a candy-cane border, with a peppermint on each corner. */
export const CANDY_FRAME = {
  material: "lacquer",
  colour: PINK,
  trim: SILVER,
  texture: (g, outer) =>
    alongEdge(grown(outer, -22), 40, (x, y, index) =>
      sprinkles(g, [x - 16, y - 16, 32, 32], 2, { seed: index, size: 7, opacity: 0.55 }),
    ),
  ornament(g, outer) {
    const cane = subtract(box(...grown(outer, 3), 24), box(...grown(outer, -9), 14));
    solid(g, cane, "#ee2450", { texture: () => candyStripes(g, grown(outer, 3)), depth: 3, shadow: { blur: 3, y: 1 } });
    atCorners(g, grown(outer, -5), () => peppermint(g, 0, 0, 15));
  },
};

export const LOOK = {
  name: "Pellowin",
  scenery: parlour,
  frame: CANDY_FRAME,
  reels: { colour: "#fffdf8", shade: "#f0a8c0" },
  indicators: "round",
  well: BERRY_WELL,
  cloth: "#128f88",
};
