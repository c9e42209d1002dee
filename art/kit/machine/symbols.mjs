// Reel symbols. A symbol is a function (g, t) that draws about the origin, within 60 units of it; t is 0 for the
// still picture and runs to 1 in its animation. A subject is such a function too, or the name of an emoji.
import { darken, lighten } from "../colour.mjs";
import { group } from "../effects.mjs";
import { emoji } from "../emoji.mjs";
import { glow, rays, shine, sparkle } from "../light.mjs";
import { hump, times } from "../motion.mjs";
import { at, clipped, fill, innerShadow, radial, solid, stroke } from "../paint.mjs";
import { box, circle, polar, polygon, star, svg } from "../shapes.mjs";
import { text } from "../text.mjs";
import { GOLD, GOLD_TEXT, THEME } from "../theme.mjs";
import { symbolCodes } from "./facts.mjs";
import { cabinetLayout, REELS } from "./layout.mjs";

export const SYMBOL_SIZE = 124;
const SYMBOL_AREA = [-62, -62, SYMBOL_SIZE, SYMBOL_SIZE];
const WILD = 33;
/** On a machine without a wild, this symbol is paid from the wild's row of the pay table. */
const WILD_STAND_IN = 8;

const BADGE_SHAPES = {
  square: box(-56, -56, 112, 112, 18),
  round: circle(0, 0, 57),
  shield: svg("M0-58Q26-48 54-50Q62 30 0 59Q-62 30-54-50Q-26-48 0-58Z"),
  burst: star(0, 0, 62, { points: 14, inner: 0.84, rounding: 3 }),
  octagon: polygon(
    times(8, (corner) => polar(0, 0, 61, 22.5 + corner * 45)),
    5,
  ),
  arch: box(-55, -57, 110, 113, [55, 55, 10, 10]),
};

/** The emoji are pale beside the drawn symbols without this. */
const VIVID = { filter: "saturate(1.25) contrast(1.1)" };

const drawSubject = (g, subject, size, t) =>
  typeof subject === "string" ? emoji(g, subject, 0, 0, size, VIVID) : subject(g, t);

/** An ordinary symbol: the subject, outlined, with a shadow. Options: size (of an emoji), rotate, outline, halo, filter. */
export function plainSymbol(subject, { size = 98, rotate, outline = "#3a1a12", halo, filter } = {}) {
  const effects = { filter, outline, outlineWidth: 1.8, shadow: { blur: 4, y: 3, colour: "#00000070" } };
  return (g, t = 0) => {
    if (halo) glow(g, 0, 0, 62, halo);
    group(g, SYMBOL_AREA, effects, (layer) => at(layer, 0, -1, { rotate }, () => drawSubject(layer, subject, size, t)));
  };
}

/**
 * A special symbol: the subject on a jewel-coloured badge in a metal rim. Options: shape (a key of BADGE_SHAPES or
 * any shape), colour, metal, label, size (of an emoji), and inside (true cuts the subject off at the rim).
 */
export function badgeSymbol(subject, options = {}) {
  const { shape = "square", colour = THEME.blue, metal = GOLD, label, size = label ? 80 : 88, inside } = options;
  const outline = BADGE_SHAPES[shape] ?? shape;
  const raised = { outline: darken(colour, 0.78), outlineWidth: 1.5, shadow: { blur: 4, y: 2 } };
  return (g, t = 0) => {
    const subjectLayer = () =>
      group(g, SYMBOL_AREA, raised, (layer) =>
        at(layer, 0, label ? -8 : 0, () => drawSubject(layer, subject, size, t)),
      );
    solid(g, outline, metal, { depth: 3, shadow: { blur: 3, y: 2 } });
    at(g, 0, 0, { scale: 0.89 }, () => {
      fill(g, outline, radial([lighten(colour, 0.5), colour, darken(colour, 0.5)], { y: 0.42, reach: 0.68 }));
      clipped(g, outline, () =>
        rays(g, 0, -6, 84, { count: 12, colour: lighten(colour, 0.75), strength: 0.55, rotate: t * 30 }),
      );
      innerShadow(g, outline, "#000000a0", 5, 0, 2);
      stroke(g, outline, darken(colour, 0.75), 1.5);
      if (inside) clipped(g, outline, () => at(g, 0, 0, { scale: 1 / 0.89 }, subjectLayer));
    });
    if (!inside) subjectLayer();
    if (label) {
      const lettering = { fill: GOLD_TEXT, outline: darken(colour, 0.75), outlineWidth: 3, rim: metal, rimWidth: 1.6 };
      text(g, label, 0, 40, { size: 31 + hump(t) * 2, width: 114, ...lettering });
    }
    if (t > 0) shine(g, outline, t, 0.45);
    sparkle(g, -40, -44, 11 + hump(t) * 6, { rotate: t * 90 });
  };
}

// The usual dress of each role. Any option of badgeSymbol() overrides it.
export const topSymbol = (subject, options) => badgeSymbol(subject, { shape: "round", colour: THEME.blue, ...options });
export const wildSymbol = (subject, options) =>
  badgeSymbol(subject, { shape: "shield", colour: THEME.violet, label: "WILD", ...options });
export const bonusSymbol = (subject, options) =>
  badgeSymbol(subject, { shape: "square", colour: THEME.red, label: "BONUS", ...options });
export const scatterSymbol = (subject, options) =>
  badgeSymbol(subject, { shape: "burst", colour: THEME.teal, label: "SCATTER", ...options });

/** Draws a symbol anywhere, `size` units wide. */
export function drawSymbol(g, symbol, x, y, size = SYMBOL_SIZE, t = 0) {
  at(g, x, y, { scale: size / SYMBOL_SIZE }, () => symbol(g, t));
}

/** One frame of a symbol's size, for the overlays that some machines animate on a cell. */
export function symbolFrame(art, name, symbol) {
  art.cabinet.frame(name, SYMBOL_SIZE, SYMBOL_SIZE, (g, size) => drawSymbol(g, symbol, size / 2, size / 2));
}

/** Declares a machine's symbols from a table of code -> symbol, which must have just the codes of its reels. */
export function symbols(art, table) {
  const codes = [...symbolCodes(art.number)].sort((a, b) => a - b);
  if (String(codes) !== String(Object.keys(table))) throw new Error(`this machine's symbols are ${codes.join(", ")}`);
  const frameOf = (code) => `${art.codeName}_reel_${code}.png`;
  for (const code of codes) symbolFrame(art, frameOf(code), table[code]);
  const frames = Object.fromEntries(codes.map((code) => [code, frameOf(code)]));
  art.settings({ symbol: { [WILD]: frameOf(WILD_STAND_IN), ...frames } });

  const [left, top] = cabinetLayout(art.number).window;
  times(REELS.count * REELS.rows, (cell) => {
    const [reel, row] = [Math.floor(cell / REELS.rows), cell % REELS.rows];
    const place = [left + (reel + 0.5) * REELS.width, top + (row + 0.5) * REELS.rowHeight];
    art.stage("cabinet", frameOf(codes[(reel + row * 5) % codes.length]), ...place, { z: -11 });
  });
}

/** A symbol's animation, under the name that the game plays. `loop: false` for one that plays once and stays. */
export function symbolAnimation(art, name, symbol, { frames = 8, delay = 0.1, loop = true } = {}) {
  const clip = { frames, delay, loop, width: SYMBOL_SIZE, height: SYMBOL_SIZE, density: 1.5 };
  art.cabinet.clip(name, clip, (g, t) => drawSymbol(g, symbol, SYMBOL_SIZE / 2, SYMBOL_SIZE / 2, SYMBOL_SIZE, t));
}
