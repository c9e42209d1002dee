// The bonus game's backdrops, ropes and signs.
import {
  around,
  backdrop,
  box,
  circle,
  coin,
  fill,
  glow,
  goldStar,
  IRON,
  oval,
  plaque,
  ribbon,
  rope,
  SCREEN,
  solid,
  stroke,
  svg,
  text,
  tube,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { LOOK } from "./camp.mjs";
import { ROPE_COLOUR } from "./cast.mjs";
import { drawLedge, drawPitch, drawSummit, LEDGE } from "./mountain.mjs";

const ROPE_WIDTH = 10;
/** The summit's picture hangs this far over the pitch below it, to hide their seam behind its ledge. */
const SUMMIT_OVERHANG = 32;

/** It runs past both ends of its frame, so that pieces join. */
function drawRopePiece(g, x, length) {
  fill(g, box(x + 2, 0, ROPE_WIDTH * 0.8, length), "#10103038");
  rope(
    g,
    [
      [x, -15],
      [x, length + 15],
    ],
    ROPE_WIDTH,
    ROPE_COLOUR,
  );
}

function declareRopes(sheet) {
  sheet.frame("Spindrel_rope_1.png", 24, 121, (g) => drawRopePiece(g, 12, 120), { trim: false });
  sheet.frame("Spindrel_rope_end.png", 32, 60, (g) => {
    drawRopePiece(g, 16, 15);
    solid(g, svg("M12 36L6 57L12 53L16 59L20 53L26 57L20 36Z"), ROPE_COLOUR, { depth: 2 });
    for (const level of [25, 33]) solid(g, oval(16, level, 10, 5.5, -14), ROPE_COLOUR, { depth: 2 });
  });
  sheet.frame("Spindrel_rope_hook.png", 40, 56, (g) => {
    solid(g, circle(20, 12, 9), IRON, { depth: 2 });
    tube(g, box(13, 11, 14, 24, 7), "#e02f2b", 4);
    for (const level of [36, 43]) solid(g, oval(20, level, 9, 5), ROPE_COLOUR, { depth: 2 });
  });
}

function drawArrow(g) {
  const arrow = svg("M32 8L56 38H42V70H22V38H8Z");
  stroke(g, arrow, "#ffffff", 8, { shadow: true });
  solid(g, arrow, "#46d01f", { gloss: 0.4 });
}

/** The game writes the super prize just below its middle. */
function drawPrizeStar(g) {
  glow(g, 100, 100, 100, "#fff0a0");
  goldStar(g, 96, 104, 88, { shadow: true });
  plaque(g, ...around(96, 115, 132, 38), { fill: ["#7a0c2c", "#c01c48"], radius: 19 });
  text(g, "SUPER\nPRIZE", 96, 76, { size: 17 });
}

/** The game writes a climb's prize on its middle. */
function drawPrizeBoard(g, width, height) {
  plaque(g, 4, 10, width - 8, height - 20, { fill: LOOK.well, radius: 20, shadow: true });
  coin(g, 22, height / 2, 14);
}

export default function (art) {
  backdrop(art, art.bonus, "Spindrel_fon_bonus.png", WHOLE_SCREEN, drawPitch);
  backdrop(
    art,
    art.bonus,
    "Spindrel_fon_bonus_2.png",
    [0, 0, SCREEN.width, SCREEN.height + SUMMIT_OVERHANG],
    drawSummit,
  );
  backdrop(art, art.bonus, "Spindrel_bonus_bigrock.png", LEDGE, drawLedge);
  declareRopes(art.bonus);
  art.bonus.frame("Spindrel_bonus_arrow.png", 64, 82, drawArrow);
  art.bonus.frame(
    "Spindrel_bonus_prompt.png",
    380,
    70,
    (g, width, height) => ribbon(g, 0, 0, width, height, { label: "PICK A ROPE", size: 34 }),
    { density: 1.5 },
  );
  art.bonus.frame("Spindrel_bonus_board.png", 160, 62, drawPrizeBoard, { density: 1.5 });
  art.bonus.frame("Spindrel_zvezda.png", 200, 200, drawPrizeStar, { density: 1.5 });
}
