// What the bonus game shows: the row of ovens with their dishes, and the clearing with its bushes.
import {
  around,
  at,
  box,
  bricks,
  BRONZE,
  capsule,
  circle,
  darken,
  ease,
  emoji,
  fill,
  fir,
  foliage,
  glow,
  GOLD,
  grass,
  groundShadow,
  hills,
  IRON,
  leaf,
  lerp,
  lightShafts,
  logs,
  mix,
  oval,
  phase,
  plaque,
  polar,
  polygon,
  polyline,
  puff,
  random,
  ribbon,
  rivet,
  rope,
  SCREEN,
  screenPoint,
  sky,
  solid,
  stroke,
  svg,
  text,
  THEME,
  times,
  title,
  tree,
  tube,
  vignette,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import {
  bareRoom,
  beam,
  cottageWindow,
  dresserShelf,
  folkFlower,
  hangingString,
  ovenMouth,
  plaster,
  ragRug,
  teaTable,
  tileBand,
} from "./cottage.mjs";

export const OVEN = { width: 136, height: 190 };
/** The oven's opening, in its frame. The game stands the dishes on its floor, 51 units above the frame's foot. */
const MOUTH = [16, 68, 104, 74];
const WELL = ["#1e0806", "#48160e"];

/** The top-left corner of each oven on the screen. */
export const OVEN_PLACES = times(5, (index) => {
  const [x, y] = screenPoint(-0.365 + 0.18 * index, index % 2 ? 0.6 : 0.59);
  return [x - OVEN.width / 2, y];
});

export function oven(g) {
  ovenMouth(g, MOUTH, 11);
  // The game writes the prize on this plate.
  plaque(g, 30, 4, 76, 60, { metal: BRONZE, fill: WELL, radius: 14, shadow: true });
  text(g, "BET ×", OVEN.width / 2, 18, { size: 15, fill: THEME.cream });
  solid(
    g,
    polygon(
      [
        [12, 150],
        [124, 150],
        [108, 172],
        [28, 172],
      ],
      4,
    ),
    "#c8552e",
    { shadow: true, depth: 4 },
  );
  beam(g, [2, 140, 132, 13]);
}

/** The two iron leaves of an oven's door, and the question mark on its plate; `open` runs from 0 to 1. */
export function ovenDoor(g, open) {
  if (open === 0) title(g, "?", OVEN.width / 2, 42, { size: 32 });
  const [left, top, width, height] = MOUTH;
  const half = width / 2 + 2;
  const leafShape = box(0, -2, half, height, [half, 0, 0, 2]);
  for (const flip of [false, true]) {
    at(g, left + width / 2, top, { flip }, () =>
      at(g, -half, 0, { scale: [lerp(1, -0.24, open), 1] }, () => {
        solid(g, leafShape, IRON, { depth: 4, outline: "#14161c" });
        for (const level of [36, 62]) {
          solid(g, box(-1, level - 3, 30, 6, 3), BRONZE, { depth: 0, outlineWidth: 0.6 });
          rivet(g, 22, level, 1.6);
        }
        folkFlower(g, 36, 21, 15, { petals: "#ffd84a", leaves: "#e8a820", rotate: -36 });
        stroke(g, circle(half - 10, 50, 5.5), GOLD, 3, { shadow: { blur: 1.5, y: 1 } });
      }),
    );
  }
}

/** Black smoke that pours from an oven's mouth at (x, y) as t runs from 0 to 1, and billows in a loop over `churn`. */
export function ovenSmoke(g, x, y, t, churn) {
  const next = random("smoke");
  times(9, (index, order) => {
    const growth = ease.out(phase(t, order * 0.45 - 0.15, order * 0.45 + 0.55));
    const swell = wave(churn, 1, -order * 2);
    const [drift, size] = [(index % 2 ? 1 : -1) * next(10, 26), next(24, 30) + swell * 4];
    const colour = mix("#2c2830", "#6a6470", order);
    puff(g, x + drift * growth, y - order * 112 * growth - swell * 4, size * growth, { colour, seed: index });
  });
}

function platter(g, radius) {
  solid(g, oval(0, -8, radius, 7), "#fbfbff", { depth: 2, outline: "#3a4a8a" });
  stroke(g, oval(0, -8, radius - 4, 4.5), "#2f74d0", 1.2);
}

const ROAST = "#d9822a";

function roastChicken(g) {
  platter(g, 43);
  for (const side of [-1, 1]) leaf(g, side * 18, -8, 24, side * 78);
  solid(g, svg("M-30-9C-36-36-8-46 8-42C28-38 32-18 28-9Q0-2-30-9Z"), ROAST, { gloss: 0.25 });
  for (const [x, y] of [
    [8, -27],
    [2, -17],
  ]) {
    tube(
      g,
      polyline([
        [x + 14, y - 8],
        [x + 27, y - 17],
      ]),
      "#fff6e4",
      4.5,
      { outline: "#6a4a34", outlineWidth: 0.8 },
    );
    solid(g, capsule(x - 4, y + 2, 11, x + 15, y - 8, 4.5), darken(ROAST, 0.08), { depth: 3 });
    solid(g, circle(x + 28, y - 18, 4), "#fff6e4", { depth: 0, outlineWidth: 0.8 });
  }
}

function roastPiglet(g) {
  const glaze = "#e8945a";
  platter(g, 42);
  leaf(g, 20, -8, 22, 80);
  stroke(g, svg("M30-24q9-2 7-8q-5-3-4 2q3 4 8 0"), darken(glaze, 0.3), 2);
  solid(g, oval(7, -22, 27, 16), glaze, { gloss: 0.3 });
  for (const x of [-4, 24]) solid(g, capsule(x, -12, 5.5, x - 9, -8, 3.5), glaze);
  solid(g, oval(-18, -23, 15, 14), glaze);
  solid(
    g,
    polygon(
      [
        [-18, -34],
        [-7, -46],
        [-7, -29],
      ],
      2,
    ),
    darken(glaze, 0.15),
  );
  solid(g, oval(-33, -22, 4.5, 6.5), darken(glaze, 0.12));
  stroke(g, svg("M-26-27q3 3 6 0"), "#3a1812", 1.4);
  emoji(g, "red-apple", -30, -12, 15);
}

/** The game holds the fish above the oven's floor, so it hangs from the vault. */
function smokedFish(g) {
  rope(
    g,
    [
      [-2, -52],
      [-2, -24],
    ],
    3.5,
  );
  at(g, 0, -18, { rotate: -6 }, () => {
    solid(
      g,
      polygon(
        [
          [16, 0],
          [31, -12],
          [27, 0],
          [31, 11],
        ],
        2,
      ),
      darken(ROAST, 0.1),
    );
    const scores = () => [-8, 0, 8].forEach((x) => stroke(g, svg(`M${x}-8q4 7 0 14`), "#7a3a0a", 2));
    solid(g, svg("M-30 1Q-8-24 22 0Q-6 20-30 1Z"), "#eeb04a", { texture: scores, gloss: 0.3 });
    solid(g, circle(-20, -2, 2.4), "#ffffff", { depth: 0, outlineWidth: 0.7 });
  });
}

function cake(g) {
  platter(g, 34);
  emoji(g, "birthday-cake", 0, -4, 56, { anchor: [0.5, 1], outline: "#3a1a12", outlineWidth: 1 });
}

/** Each dish, drawn standing on the origin, with the point of the oven's frame, from its bottom-left corner, at which the game puts it. */
export const DISHES = {
  cake: { draw: cake, place: [32, 52] },
  chicken: { draw: roastChicken, place: [23, 51] },
  pig: { draw: roastPiglet, place: [24, 51] },
  fish: { draw: smokedFish, place: [35, 68] },
};

/** The great stove that holds the five ovens; the cat sits on its ledge. */
export function bakehouse(g) {
  bareRoom(g);
  cottageWindow(g, 150, 200, 156, 186);
  dresserShelf(g, 1216, 330);
  [
    ["onion", 1130, 5],
    ["hot-pepper", 1216, 6],
    ["garlic", 1300, 5],
  ].forEach(([name, x, count]) => hangingString(g, name, x, 96, count));
  glow(g, SCREEN.centre, 440, 620, "#ff9a30", 0.45, "screen");
  groundShadow(g, 680, 604, 450);
  plaster(g, box(720, 30, 210, 200, 4), { shadow: true });
  folkFlower(g, 825, 150, 76);
  plaster(g, box(312, 232, 736, 368, 10), { shadow: { blur: 20, y: 4 } });
  tileBand(g, [312, 242, 736, 28]);
  beam(g, [296, 224, 768, 18]);
  for (const x of [390, 970]) folkFlower(g, x, 292, 42);
  bricks(g, [314, 516, 732, 84], { colour: "#c05a36", size: [61, 28] });
  beam(g, [304, 504, 752, 13]);
  [
    ["pie", 366, 66],
    ["honey-pot", 446, 56],
    ["bread", 990, 60],
  ].forEach(([name, x, size]) =>
    emoji(g, name, x, 226, size, { anchor: [0.5, 1], shadow: true, outline: "#3a1a12", outlineWidth: 1.2 }),
  );
  teaTable(g, 1226, 668);
  emoji(g, "broom", 226, 640, 190, { anchor: [0.5, 1], rotate: -18, shadow: true });
  emoji(g, "basket", 96, 668, 104, { anchor: [0.5, 1], shadow: true });
  ragRug(g, SCREEN.centre, 700, 420, 56);
  vignette(g, WHOLE_SCREEN, 0.55);
  ribbon(g, ...around(SCREEN.centre - 4, 270, 440, 70), { label: "PICK AN OVEN", size: 34 });
}

function distantCottage(g, x, y) {
  times(4, (index) =>
    puff(g, x + 52 + index * 13, y - 186 - index * 24, 10 + index * 4, { opacity: 0.85 - index * 0.17, seed: index }),
  );
  plaster(g, box(x + 36, y - 172, 24, 60));
  const walls = polygon([
    [x - 84, y],
    [x - 84, y - 92],
    [x, y - 160],
    [x + 84, y - 92],
    [x + 84, y],
  ]);
  solid(g, walls, "#b4722e", { texture: () => logs(g, [x - 84, y - 160, 168, 160], { size: 16 }), depth: 5 });
  solid(
    g,
    polygon(
      [
        [x - 108, y - 84],
        [x, y - 178],
        [x + 108, y - 84],
        [x + 94, y - 74],
        [x, y - 152],
        [x - 94, y - 74],
      ],
      4,
    ),
    "#c8302a",
    { shadow: true },
  );
  for (const side of [-1, 1]) {
    solid(g, box(x + side * 38 - 19, y - 74, 38, 46, 3), "#f4ead6", { depth: 0 });
    for (const column of [-15, 1])
      for (const row of [-70, -50]) fill(g, box(x + side * 38 + column, y + row, 14, 18), ["#ffe680", "#ffa82a"]);
  }
}

/** The edge of the wood behind the cottage, where the bun is hiding. */
export function clearing(g) {
  sky(g, [0, 0, SCREEN.width, 480], ["#3a8ae0", "#8fd0f6", "#ffeec0"], { clouds: 4, seed: 5 });
  hills(g, [0, 340, SCREEN.width, 200], "#7cb8a0", { rise: 70, humps: 2 });
  const next = random("wood");
  times(22, (_, t) =>
    fir(g, lerp(640, 1380, t), next(452, 476), next(130, 220), { colour: mix("#2a8060", "#4f9a88", next()) }),
  );
  hills(g, [0, 430, SCREEN.width, 340], "#62b432", { rise: 46, humps: 1.2, seed: 3 });
  fill(
    g,
    svg("M330 478Q560 500 640 560Q660 640 500 770H900Q850 620 730 548Q600 484 380 474Z"),
    ["#e8cc88", "#c89a54"],
    { blur: 2 },
  );
  distantCottage(g, 340, 478);
  grass(g, [0, 490, 560, 270], { flowers: ["#ffffff", "#ff7ab0"], size: 22 });
  grass(g, [850, 490, 520, 270], { flowers: ["#ffffff", "#7ab8ff"], size: 22, seed: 2 });
  tree(g, 90, 620, 560);
  tree(g, 1270, 630, 580, { colour: "#35902e", seed: 7 });
  emoji(g, "sunflower", 222, 660, 104, { anchor: [0.5, 1], shadow: true });
  emoji(g, "mushroom", 1130, 690, 56, { anchor: [0.5, 1], shadow: true });
  lightShafts(g, 900, -40, 700, { degrees: -18, strength: 0.2 });
  vignette(g, WHOLE_SCREEN, 0.35, "#06200c");
}

/** A berry bush centred on (x, y), about 210 x 170. */
export function bush(g, x, y, sway = 0) {
  groundShadow(g, x, y + 74, 108);
  const leaves = { colour: "#2a8c3c", leafSize: 27, sway };
  foliage(g, x + sway * 0.15, y - 22, 72, 64, { ...leaves, seed: 1 });
  foliage(g, x - 44, y + 26, 60, 54, { ...leaves, seed: 2 });
  foliage(g, x + 42, y + 24, 62, 56, { ...leaves, seed: 3 });
  for (const [dx, dy] of [
    [-58, 14],
    [-20, -44],
    [26, -30],
    [-16, 34],
    [52, 8],
    [34, 48],
    [-60, 50],
  ]) {
    for (const berry of [0, 120, 240])
      solid(g, circle(...polar(x + dx + sway * 0.12, y + dy, 5, berry), 4.6), "#f0303c", {
        depth: 2,
        outlineWidth: 0.7,
      });
  }
}
