// Machine 7's fever game: a wall of light boxes over the dance floor.
import {
  around,
  box,
  circle,
  clipped,
  darken,
  drawSymbol,
  fill,
  grown,
  innerShadow,
  lighten,
  ornateFrame,
  PLATINUM,
  radial,
  rays,
  rim,
  solid,
  sparkles,
  stroke,
  text,
} from "../../kit/machine/index.mjs";
import { legendEntries, reelWindows, ringAreas } from "../pellowin/fever-kit.mjs";
import { dancer, DANCES, deejay, orange, pineapple, plum, record } from "./dancers.mjs";
import { equaliser, mirrorBall, NEON, neonText, neonTube, NIGHT_WELL } from "./neon.mjs";
import { SYMBOLS } from "./reels.mjs";
import { emptyRooftop, NEON_FRAME } from "./rooftop.mjs";

const LIGHT_BOX = around(0, 0, 112, 92);
const LIGHT_BOX_RADIUS = 13;

function drawSurroundings(g) {
  emptyRooftop(g);
  for (const x of [104, 1262]) {
    stroke(g, box(x, 0, 0.1, 150), "#b8b0e8", 2, { dash: [5, 3] });
    mirrorBall(g, x, 160, 48);
  }
  dancer(g, plum, DANCES.cheer, 142, 580, 0.56, NEON.lime);
  dancer(g, deejay, DANCES.spin, 106, 756, 0.86, NEON.cyan);
  dancer(g, orange, DANCES.kick, 1312, 578, 0.56, NEON.violet);
  dancer(g, pineapple, DANCES.point, 1256, 756, 0.86);
}

function drawPanel(g, area) {
  const panel = box(...grown(area, -5), 16);
  fill(g, panel, radial(["#5a1ca0", "#240c64", "#0c0634"], { y: 0.42, reach: 0.62 }));
  clipped(g, panel, () => {
    rays(g, 679, 376, 480, { count: 20, colour: NEON.pink, strength: 0.4 });
    sparkles(g, area, { count: 40, size: 7, colour: "#b8a8ff" });
  });
  neonTube(g, panel, NEON.violet, 3.5);
}

function drawReelHousing(g) {
  const windows = reelWindows(BOARD);
  const [[left, top, width, height], , [lastLeft]] = windows;
  const housing = grown([left, top, lastLeft + width - left, height], 14);
  equaliser(g, [housing[0] - 122, top + 4, 108, height + 8], 6, "left");
  equaliser(g, [housing[0] + housing[2] + 16, top + 4, 108, height + 8], 6, "right");
  solid(g, box(...housing, 20), "#140a3c", { shadow: { blur: 14, y: 5 }, depth: 0 });
  neonTube(g, box(...housing, 20), NEON.cyan, 5);
  for (const window of windows) rim(g, ...grown(window, 3), { radius: 13, thickness: 4, metal: PLATINUM });
}

function drawLegend(g) {
  text(g, "THE LIGHT PAYS WHEN IT MATCHES A REEL", 681, 513, {
    size: 24,
    fill: ["#ffffff", "#9cf0ff"],
    outline: "#140848",
  });
  for (const { symbol, x } of legendEntries(BOARD)) {
    const card = box(x - 42, 544, 84, 112, 14);
    fill(g, card, NIGHT_WELL);
    neonTube(g, card, NEON.pink, 2);
    drawSymbol(g, symbol, x, 586, 76);
  }
}

function drawBackground(g) {
  const { outer, inner } = ringAreas(BOARD);
  drawSurroundings(g);
  ornateFrame(g, grown(outer, -8), NEON_FRAME, [22, 19]);
  fill(g, box(...outer, 14), "#0a0428");
  drawPanel(g, inner);
  drawReelHousing(g);
  drawLegend(g);
}

/** As it looks when lit; the game dims it with the shade. */
function drawLightBox(g, colour) {
  const glass = box(...grown(LIGHT_BOX, -2), LIGHT_BOX_RADIUS);
  fill(g, glass, radial([lighten(colour, 0.6), lighten(colour, 0.15), colour], { reach: 0.62 }));
  innerShadow(g, glass, darken(colour, 0.2), 6);
  stroke(g, glass, "#fff8b0", 5);
}

function drawShade(g) {
  fill(
    g,
    box(...grown(LIGHT_BOX, 1), LIGHT_BOX_RADIUS + 2),
    radial(["#10065840", "#10065880", "#0c0450e8"], { reach: 0.6 }),
  );
}

function drawCell(g, symbol) {
  drawLightBox(g, "#e058ff");
  drawSymbol(g, symbol, 0, 0, 90);
}

function drawExit(g) {
  drawLightBox(g, NEON.red);
  text(g, "EXIT", 0, 0, { size: 42, outline: "#a00420", outlineWidth: 5 });
}

function drawTitle(g) {
  neonText(g, "PELLOWIN 2", -76, -6, NEON.cyan, { size: 52 });
  neonText(g, "FEVER", 148, -6, NEON.pink, { size: 52, rotate: -6 });
}

function drawAttempts(g, count) {
  record(g, 0, -4, 38, NEON.pink);
  neonTube(g, circle(0, -4, 38), NEON.amber, 2);
  text(g, count, 0, -9, { size: 46, outline: "#5a0848" });
  text(g, count === 1 ? "TRY" : "TRIES", 0, 28, { size: 20, fill: NEON.amber, outlineWidth: 3 });
}

const dress = (code, number, reelFrame = `Pellowin_2_symbol_${number}.png`) => ({
  symbol: SYMBOLS[code],
  cellFrame: `Pellowin_2_bonus_symbol_${number}.png`,
  reelFrame,
});

export const BOARD = {
  ring: { bottomLeft: [-0.536, 0.066], topRight: [0.538, 0.832], pitch: [0.1535, 0.128] },
  reels: { across: [-0.176, -0.005, 0.1668], height: 0.51, width: 122, symbolSize: 114 },
  legend: { across: [-0.382, -0.256, -0.131, -0.005, 0.12, 0.254, 0.38], height: 0.2 },
  attempts: [
    [-0.387, 0.697],
    [0.384, 0.697],
  ],
  background: { frame: "Pellowin_bonus_fon_1.png", draw: drawBackground },
  // The game writes a prize at a fixed distance from this picture's corner; its size brings that above the symbol.
  drums: {
    frame: "Pellowin_bonus_fon_2.png",
    place: [-0.005, 0.51],
    size: [404, 178],
    draw: (g) => fill(g, box(470, 280, 420, 192), ["#0a0428", "#3c2494", "#3c2494", "#0a0428"]),
  },
  title: { frame: "Pellowin_bonus_pellowin2.png", place: [0, 0.7], size: [500, 110], draw: drawTitle },
  exit: { frame: "Pellowin2_bonus_BONUS.png", draw: drawExit },
  mark: { frame: "Pellowin_bonus_zatemnenie.png", size: [118, 98], draw: drawShade },
  symbols: [
    dress(1, 8),
    dress(2, 7),
    dress(3, 9),
    dress(4, 3),
    dress(5, 2),
    dress(6, 10, "Pellowin2_symbol_10.png"),
    dress(7, 4),
  ],
  drawCell,
  drawRingCell(g, draw, lit) {
    draw();
    if (!lit) drawShade(g);
  },
  drawAttempts,
  drawPay: (g, multiplier) => text(g, `x${multiplier}`, 0, -5, { size: 28, fill: NEON.amber }),
};
