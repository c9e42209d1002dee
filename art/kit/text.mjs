// Outlined lettering that fits its box.
import { createCanvas, GlobalFonts } from "@napi-rs/canvas";
import { createRequire } from "node:module";
import { at, castShadow, styleOf } from "./paint.mjs";
import { GOLD_TEXT, THEME, WHITE_TEXT } from "./theme.mjs";

function register(family, file) {
  GlobalFonts.registerFromPath(createRequire(import.meta.url).resolve(`@fontsource/${file}-normal.woff2`), family);
  return family;
}

const cyrillic = register("SlotsCyrillic", "rubik/files/rubik-cyrillic-800");

/** Both have Latin and Cyrillic letters; other signs (arrows, suits, stars) must be drawn as shapes. */
export const FONTS = {
  display: `${register("SlotsDisplay", "lilita-one/files/lilita-one-latin-400")}, ${cyrillic}`,
  plain: `${register("SlotsPlain", "rubik/files/rubik-latin-600")}, ${cyrillic}`,
};

/** The height of a capital letter, as a share of the font size. */
export const CAP_HEIGHT = 0.7;

const ruler = createCanvas(1, 1).getContext("2d");
const RULER_SIZE = 200;

export function textWidth(string, size, font = FONTS.display) {
  ruler.font = `${RULER_SIZE}px ${font}`;
  return (ruler.measureText(string).width * size) / RULER_SIZE;
}

/**
 * Draws text with its capitals centred on (x, y); "\n" breaks lines. Options: size, width (shrinks to fit),
 * fill, outline (a fill, or false), outlineWidth, rim (a second outline) and rimWidth, depth (an extruded side),
 * shadow, align ("left", "center", "right"), font, leading, arc (a radius: bends it; negative smiles), rotate, opacity.
 */
export function text(g, string, x, y, options = {}) {
  const { font = FONTS.display, fill = WHITE_TEXT, outline = THEME.ink, rim, align = "center", arc } = options;
  const { size: wanted = 28, width = Infinity, leading = 1.02, shadow, rotate, opacity } = options;
  const lines = String(string).split("\n");
  const widest = Math.max(...lines.map((line) => textWidth(line, wanted, font)));
  const size = wanted * Math.min(1, width / (widest + wanted * 0.2));
  const { outlineWidth = size * 0.09, rimWidth = size * 0.06, depth = outline ? size * 0.05 : 0 } = options;
  const capitals = { x: -widest / 2, y: -size * CAP_HEIGHT, width: widest, height: size * CAP_HEIGHT };

  const eachRun = (drop, drawRun) =>
    lines.forEach((line, row) => {
      const baseline = (row - (lines.length - 1) / 2) * size * leading + (size * CAP_HEIGHT) / 2 + drop;
      const length = textWidth(line, size, font);
      const start = -length * { left: 0, center: 0.5, right: 1 }[align];
      if (!arc) return at(g, 0, baseline, () => drawRun(line, start));
      [...line].forEach((letter, index) => {
        const half = textWidth(letter, size, font) / 2;
        const angle = (start + textWidth(line.slice(0, index), size, font) + half) / arc;
        const place = [arc * Math.sin(angle), baseline + arc * (1 - Math.cos(angle))];
        at(g, ...place, { rotate: (angle * 180) / Math.PI }, () => drawRun(letter, -half));
      });
    });
  const strokeAll = (paint, reach, shadowOfStroke) => {
    const steps = Math.ceil(depth);
    for (let step = steps; step >= 0; step--) {
      eachRun(steps && (depth * step) / steps, (run, start) => {
        if (shadowOfStroke && step === steps) castShadow(g, shadowOfStroke);
        g.strokeStyle = styleOf(g, paint, capitals);
        g.lineWidth = 2 * reach;
        g.strokeText(run, start, 0);
      });
    }
  };

  at(g, x, y, { rotate, opacity }, () => {
    g.font = `${size}px ${font}`;
    g.lineJoin = "round";
    if (rim) strokeAll(rim, outlineWidth + rimWidth, shadow);
    if (outline) strokeAll(outline, outlineWidth, !rim && shadow);
    eachRun(0, (run, start) => {
      if (shadow && !outline && !rim) castShadow(g, shadow);
      g.fillStyle = styleOf(g, fill, capitals);
      g.fillText(run, start, 0);
    });
  });
}

/** Golden lettering with depth and a shadow, for headings and logos. Takes the options of text(). */
export function title(g, string, x, y, options = {}) {
  const { size = 56 } = options;
  const shadow = { blur: size * 0.12, y: size * 0.06 };
  text(g, string, x, y, { size, fill: GOLD_TEXT, outline: "#5a1a08", depth: size * 0.08, shadow, ...options });
}
