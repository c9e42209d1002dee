// The coin shop: a market stall with one shelf for each pack. The game writes the figures and places the buttons.
import {
  at,
  box,
  buttonFrames,
  coin,
  darken,
  emoji,
  fill,
  gem,
  gloss,
  glow,
  GOLD,
  innerShadow,
  panel,
  plaque,
  solid,
  sparkles,
  stroke,
  text,
  THEME,
  times,
  title,
} from "../../kit/index.mjs";
import { coinHeap, pointsBadge } from "../lobby/ornaments.mjs";

/** The game shows the stall at this scale; all below is in units of the screen, across from its middle. */
const SHOWN_SCALE = 0.55;
const [WIDTH, HEIGHT] = [968, 620];
const HALF = WIDTH / 2;
const STALL_TOP = 104;
/** The middle of a row, 0 being the lowest. */
const rowY = (row) => HEIGHT / 2 + 768 * (0.45 - 0.255 - 0.097 * row);
const HEADINGS = { COINS: -362, "VIP POINTS": -172, PRICE: 48, BONUS: 252 };

function awning(g) {
  const stripes = 19;
  const stripe = (WIDTH - 4) / stripes;
  times(stripes, (index) => {
    const cloth = box(2 - HALF + index * stripe, STALL_TOP - 4, stripe, 56, [0, 0, stripe / 2, stripe / 2]);
    const colour = index % 2 ? "#fff1d6" : THEME.red;
    fill(g, cloth, [darken(colour, 0.3), colour, colour, darken(colour, 0.12)], { shadow: { blur: 6, y: 5 } });
  });
  solid(g, box(1 - HALF, STALL_TOP - 10, WIDTH - 2, 14, 7), GOLD, { shadow: true });
}

function sign(g) {
  for (const side of [-1, 1]) {
    coinHeap(g, side * 268, STALL_TOP - 4, 140, 66, { radius: 15, seed: 4 + side });
    gem(g, side * 340, STALL_TOP - 24, 18, side < 0 ? "#3cc8ff" : "#ff4f8a", { rotate: side * 18 });
  }
  sparkles(g, [-330, 24, 660, 60], { count: 16, size: 14, seed: 6 });
  panel(g, -200, 24, 400, 96, { radius: 40, thickness: 8, shadow: true });
  glow(g, 0, 72, [190, 44], "#d06bff", 0.9);
  title(g, "COIN SHOP", 0, 69, { size: 62 });
}

function shelf(g, row) {
  const y = rowY(row);
  const board = box(16 - HALF, y - 33, WIDTH - 32, 66, 16);
  fill(g, board, ["#8347cc", "#55279c"], { shadow: true });
  gloss(g, board, 0.16);
  stroke(g, board, "#c9a2ff90", 1.5);

  const well = (left, right) => {
    const recess = box(left, y - 24, right - left, 48, 12);
    fill(g, recess, THEME.well);
    innerShadow(g, recess, "#000000", 4, 0, 2);
  };
  well(23 - HALF, -290);
  if (row === 0) coin(g, -291, y, 21);
  else coinHeap(g, -287, y + 22, 48 + 6 * row, 24 + 8 * row, { radius: 12, seed: row });
  well(-240, -116);
  at(g, -139, y - 23, () => pointsBadge(g, 46));
  well(-76, 146);
  solid(g, box(196, y - 24, 112, 48, 24), THEME.red, { gloss: 0.3, outline: "#ffcf4a", outlineWidth: 2 });
}

function stall(g) {
  panel(g, -HALF, STALL_TOP, WIDTH, HEIGHT - STALL_TOP - 10, { thickness: 8 });
  for (const [heading, x] of Object.entries(HEADINGS))
    text(g, heading, x, rowY(3) - 53, { size: 23, fill: THEME.cream });
  times(4, (row) => shelf(g, row));
  plaque(g, 24 - HALF, 508, 212, 76, { radius: 16, thickness: 2.5 });
  text(g, "YOUR VIP STATUS", -354, 528, { size: 18, fill: THEME.cream });
  emoji(g, "money-bag", 392, 546, 84, { shadow: true });
  coinHeap(g, 320, 590, 100, 44, { seed: 8 });
  awning(g);
  sign(g);
}

export default function (art) {
  const sheet = art.sheet("interface_pvr");
  const draw = (g, width) => at(g, width / 2, 0, { scale: 1 / SHOWN_SCALE }, () => stall(g));
  const size = [WIDTH, HEIGHT].map((length) => Math.round(length / SHOWN_SCALE));
  sheet.frame("Store_Credits_store_Bg.png", ...size, draw, { density: 0.65 });

  buttonFrames(sheet, { normal: "Store_Buy_btn_normal.png", pressed: "Store_Buy_btn_active.png" }, 132, 58, {
    label: "BUY",
  });
  const gift = (g) => {
    emoji(g, "wrapped-gift", -98, 0, 42, { shadow: true });
    text(g, "FREE COINS", 24, 0, { size: 33, outline: darken(THEME.orange, 0.72) });
  };
  buttonFrames(sheet, { normal: "freeGoldNorm.png", pressed: "freeGoldActive.png" }, 280, 70, {
    colour: THEME.orange,
    content: gift,
  });
}
