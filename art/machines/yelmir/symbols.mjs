// The reel symbols, the ring of lights that marks a bonus symbol, and the medal that shows a mark's value.
import {
  alongEdge,
  alpha,
  at,
  box,
  circle,
  clipped,
  GOLD,
  GOLD_TEXT,
  hump,
  mix,
  radial,
  rays,
  solid,
  sparkle,
  star,
  stroke,
  SYMBOL_SIZE,
  symbols,
  text,
  WHITE_TEXT,
} from "../../kit/machine/index.mjs";
import { pointer } from "./fishing-ground.mjs";
import { SYMBOLS } from "./reels.mjs";

const CENTRE = SYMBOL_SIZE / 2;

function drawRingOfLights(g, t) {
  const edge = box(5, 5, SYMBOL_SIZE - 10, SYMBOL_SIZE - 10, 16);
  const colour = mix("#ffb81c", "#fff27a", hump(t));
  stroke(g, edge, alpha("#ff8a10", 0.9), 7 + hump(t) * 3, { blur: 2 });
  stroke(g, edge, colour, 5);
  alongEdge([9, 9, SYMBOL_SIZE - 18, SYMBOL_SIZE - 18], 27, (x, y, index) =>
    sparkle(g, x, y, 4 + 10 * hump((t + index / 4) % 1) ** 2),
  );
  at(g, CENTRE, 30 + hump(t) * 8, { scale: 0.72 }, () => pointer(g, 0, 0, WHITE_TEXT));
}

function drawMedal(g) {
  const tile = box(4, 4, SYMBOL_SIZE - 8, SYMBOL_SIZE - 8, 20);
  solid(g, tile, radial(["#ffffff", "#d8f6ff", "#58c4f8"], { reach: 0.7 }), { depth: 4 });
  clipped(g, tile, () => rays(g, CENTRE, CENTRE, 84, { colour: "#ffe14a", strength: 1 }));
  solid(g, star(CENTRE, CENTRE, 52, { points: 8, inner: 0.68 }), GOLD, { depth: 3, shadow: true });
  solid(g, circle(CENTRE, CENTRE, 29), radial(["#1c4ca0", "#081c50"]), { depth: 0, outline: "#fff3b0" });
}

/** Lies over the symbol's own word, which the ring of lights would cut through. */
function drawBonusWord(g, width, height) {
  const lettering = { fill: GOLD_TEXT, outline: "#5a0c10", outlineWidth: 3, rim: "#ffffff", rimWidth: 2 };
  text(g, "BONUS", width / 2, height / 2 - 7, { size: 34, width: 120, ...lettering });
}

export default function (art) {
  symbols(art, SYMBOLS);
  const cell = { width: SYMBOL_SIZE, height: SYMBOL_SIZE, density: 1.25 };
  art.cabinet.clip("Yelmir_symbol_bonus", { frames: 6, delay: 0.1, loop: true, ...cell }, drawRingOfLights);
  art.cabinet.frame("Yelmir_symbol_turist_anim.png", SYMBOL_SIZE, SYMBOL_SIZE, drawMedal);
  art.cabinet.frame("Yelmir_symbol_bonus.png", 132, 56, drawBonusWord);
}
