// Machine 5's fever game: a box of sweets, whose wells light up one after another.
import {
  alongEdge,
  around,
  at,
  box,
  circle,
  clipped,
  drawSymbol,
  emoji,
  fill,
  GOLD,
  groundShadow,
  grown,
  innerShadow,
  lamp,
  ornateFrame,
  plaque,
  radial,
  rays,
  rim,
  SILVER,
  solid,
  sparkle,
  star,
  stroke,
  sun,
  text,
  THEME,
  title,
} from "../../kit/machine/index.mjs";
import { EXIT, legendEntries, reelWindows, ringAreas, ringCells } from "./fever-kit.mjs";
import { fruitPerson, iceCube, strawberry } from "./fruit-folk.mjs";
import {
  awning,
  bareParlour,
  BERRY_WELL,
  CANDY_FRAME,
  candyStripes,
  LOOK,
  PINK,
  seaView,
  served,
  shelf,
} from "./parlour.mjs";
import { SYMBOLS } from "./reels.mjs";
import { cone, soda, sprinkles, sundae, sweetJar, syrupBottle } from "./treats.mjs";

const WELL = [107, 87];
const CANDY_LETTERS = { fill: ["#ffffff", "#ffd6e6", "#ff7ab0"], outline: "#8a0c40", rim: "#ffffff" };

function drawSurroundings(g) {
  bareParlour(g);
  seaView(g, [32, 158, 138, 200], (horizon) => {
    sun(g, 128, 210, 16);
    emoji(g, "sailboat", 92, horizon + 22, 60, { anchor: [0.5, 1] });
  });
  at(g, 1214, 236, () => syrupBottle(g, "#f0284a", "cherries"));
  at(g, 1264, 236, () => syrupBottle(g, "#ffd21e", "lemon"));
  at(g, 1314, 236, () => syrupBottle(g, "#8a3cd8", "grapes"));
  at(g, 1226, 352, () => sweetJar(g, 1));
  emoji(g, "cupcake", 1298, 353, 60, { anchor: [0.5, 1], shadow: true });
  for (const level of [236, 352]) shelf(g, 1264, level, 164);
  awning(g, [-8, 30, 1382, 92], 25);
  const cheering = {
    mood: "grin",
    turn: 0.5,
    tilt: -6,
    hands: [
      [-70, -30],
      [74, -14],
    ],
    props: [cone],
  };
  served(g, 160, 606, 1.05, () => soda(g, "#ff5a8c", "strawberry"));
  fruitPerson(g, strawberry, cheering, 100, 752, { scale: 0.98 });
  served(g, 1276, 640, 1.7, sundae);
  groundShadow(g, 1238, 748, 58, 0.35);
  at(g, 1240, 706, () => iceCube(g, { mood: "grin", turn: -0.6 }));
}

function drawWells(g) {
  for (const { symbol, centre } of ringCells(BOARD)) {
    const well = box(...around(...centre, ...WELL), 16);
    fill(g, well, radial(symbol === EXIT ? ["#7a1c58", "#40082c"] : ["#1c8c98", "#08445c"], { reach: 0.62 }));
    innerShadow(g, well, "#02202cb0", 7, 0, 3);
    stroke(g, well, SILVER, 2.5);
  }
}

function drawPanel(g, area) {
  const panel = box(...grown(area, -3), 18);
  fill(g, panel, radial(["#fff4dc", "#ffc4d8", "#ff8cb8"], { y: 0.42, reach: 0.6 }));
  clipped(g, panel, () => {
    rays(g, 672, 386, 520, { count: 22, colour: "#ffffff", strength: 0.8 });
    sprinkles(g, area, 110, { size: 10, opacity: 0.75 });
  });
  innerShadow(g, panel, "#8a0c4080", 12, 0, 3);
  rim(g, ...grown(area, -1), { radius: 20, thickness: 5, metal: SILVER });
}

function drawReelHousing(g) {
  const windows = reelWindows(BOARD);
  const [[left, top, width, height], , [lastLeft]] = windows;
  const housing = grown([left, top, lastLeft + width - left, height], 24, 22);
  solid(g, box(...housing, 26), "#1cbca4", { depth: 6, shadow: { blur: 12, y: 6 } });
  alongEdge(grown(housing, -10), 29, (x, y, index) => lamp(g, x, y, 4.2, 1, index % 2 ? "#ffd23c" : "#ff7ab0"));
  for (const window of windows) rim(g, ...grown(window, 4), { radius: 14, thickness: 5, metal: SILVER });
  at(g, housing[0] - 34, 486, { scale: 0.8 }, () => soda(g, "#ffc81e", "lemon"));
  at(g, housing[0] + housing[2] + 42, 486, { scale: 0.8 }, () => soda(g, "#9a58e8", "grapes"));
}

function drawLegend(g) {
  text(g, "THE LIGHT PAYS WHEN IT MATCHES A REEL", 683, 517, {
    size: 23,
    fill: "#8a0c40",
    outline: "#ffffff",
    depth: 0,
  });
  for (const { symbol, x } of legendEntries(BOARD)) {
    solid(g, box(x - 43, 540, 86, 102, 16), "#fffaf4", { outline: "#c04878", depth: 4, shadow: true });
    drawSymbol(g, symbol, x, 573, 70);
  }
}

function drawBackground(g) {
  const { outer, inner } = ringAreas(BOARD);
  drawSurroundings(g);
  ornateFrame(g, grown(outer, -8), { ...CANDY_FRAME, texture: undefined }, [24, 22]);
  fill(g, box(...grown(outer, 2), 16), ["#ff74a8", PINK, "#d83474"]);
  drawWells(g);
  drawPanel(g, inner);
  drawReelHousing(g);
  drawLegend(g);
}

function drawLight(g) {
  const area = around(0, 0, ...WELL);
  stroke(g, box(...area, 16), "#fff8a0", 24, { blur: 6 });
  fill(g, box(...area, 16), radial(["#ffffff", "#ffffe0", "#fff04a"], { reach: 0.62 }));
  rim(g, ...grown(area, 4), { radius: 19, thickness: 7, metal: GOLD });
  alongEdge(grown(area, -1), 21, (x, y) => lamp(g, x, y, 3.4));
}

function drawExit(g) {
  const sign = star(0, 0, 43, { points: 12, inner: 0.86, rounding: 3 });
  solid(g, sign, "#f02440", { outline: "#ffffff", outlineWidth: 2, shadow: { blur: 3, y: 2 }, gloss: 0.25 });
  text(g, "EXIT", 0, 0, { size: 36, outline: "#6a0818", rotate: -8 });
}

function drawTitle(g) {
  title(g, "PELLOWIN", -84, 0, { size: 56, ...CANDY_LETTERS });
  title(g, "FEVER", 140, 0, { size: 56, rim: "#ffffff", rotate: -5 });
  sparkle(g, 214, -24, 14);
}

function drawAttempts(g, count) {
  solid(g, circle(0, -4, 38), "#ee2450", {
    texture: () => candyStripes(g, [-40, -44, 80, 80], 20),
    shadow: { blur: 3, y: 2 },
    depth: 4,
  });
  solid(g, circle(0, -4, 28), BERRY_WELL, { depth: 0 });
  title(g, count, 0, -9, { size: 44 });
  plaque(g, -36, 17, 72, 23, { radius: 11, thickness: 2.5, metal: SILVER, fill: "#0c7a70" });
  text(g, count === 1 ? "TRY" : "TRIES", 0, 28, { size: 16 });
}

function drawPay(g, multiplier) {
  plaque(g, -43, -18, 86, 36, { radius: 15, thickness: 3, metal: SILVER, fill: BERRY_WELL });
  text(g, `x${multiplier}`, 0, -1, { size: 26, fill: THEME.yellow });
}

const dress = (code, cell, reel) => ({
  symbol: SYMBOLS[code],
  cellFrame: `Pellowin_bonus_symbol_${cell}.png`,
  reelFrame: `Pellowin_symbol_${reel}.png`,
});

export const BOARD = {
  ring: { bottomLeft: [-0.526, 0.082], topRight: [0.525, 0.826], pitch: [0.15, 0.124] },
  reels: { across: [-0.233, -0.016, 0.205], height: 0.498, width: 148, symbolSize: 124 },
  legend: { across: [-0.372, -0.246, -0.121, 0.005, 0.13, 0.254, 0.38], height: 0.225 },
  attempts: [
    [-0.39, 0.7],
    [0.382, 0.698],
  ],
  background: { frame: "Pellowin_bonus_fon.png", draw: drawBackground },
  drums: {
    frame: "Pellowin_bonus_fon_2.png",
    place: [-0.015, 0.5],
    size: [510, 200],
    draw: (g) => fill(g, box(400, 280, 540, 210), [LOOK.reels.shade, "#ffffff", "#ffffff", LOOK.reels.shade]),
  },
  title: {
    frame: "Pellowin_bonus_pellowin.png",
    place: [0, 0.72],
    size: [470, 84],
    draw: (g) => at(g, 0, 6, drawTitle),
  },
  exit: { frame: "Pellowin_bonus_EXIT.png", draw: drawExit },
  mark: { frame: "Pellowin_bonus_kvadratik.png", size: [164, 144], draw: drawLight },
  symbols: [
    dress(1, 3, 7),
    dress(2, 5, 5),
    dress(3, 2, 8),
    dress(4, 6, 4),
    dress(5, 4, 6),
    dress(6, 7, 3),
    dress(7, 1, 9),
  ],
  drawCell: (g, symbol) => drawSymbol(g, symbol, 0, 0, 88),
  drawRingCell(g, draw, lit) {
    if (lit) drawLight(g);
    draw();
  },
  drawAttempts,
  drawPay,
};
