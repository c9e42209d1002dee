// The bitmap fonts. Glyphs that the game tints are white; their dark outline survives any tint.
import { CAP_HEIGHT, GOLD_TEXT, text, textWidth } from "../kit/index.mjs";

const WHITE = { fill: "#ffffff", outline: "#1c0a1e" };
const GOLDEN = { fill: GOLD_TEXT, outline: "#4a1604" };

const FONT_TABLE = [
  { name: "myr", size: 32, lineHeight: 34, edge: 1.8, look: WHITE },
  { name: "FranklinGitikDemi40pt", size: 36, lineHeight: 42, edge: 2.2, look: WHITE },
  { name: "score30pt", size: 28, lineHeight: 32, edge: 2, look: WHITE },
  { name: "StoreWhiteFont", size: 32, lineHeight: 38, edge: 2, look: WHITE },
  { name: "impact", size: 46, lineHeight: 52, edge: 2.4, look: WHITE },
  // The super bonus games blow this one up several times.
  { name: "GOLDF", size: 34, lineHeight: 40, edge: 2.2, look: GOLDEN, density: 3 },
  // Never shown above half its size, so one pixel per unit is already double.
  { name: "Didits", size: 96, lineHeight: 108, edge: 6, look: GOLDEN, density: 1 },
];

export default function (art) {
  for (const { name, size, lineHeight, edge, look, density = 2 } of FONT_TABLE) {
    const capitals = size * CAP_HEIGHT;
    const style = { ...look, size, align: "left", outlineWidth: edge, depth: edge * 0.5 };
    // Digits share one width, so that a counting number does not jitter.
    const widthOf = (character) => textWidth(character, size);
    const cellOf = (character) => (/\d/.test(character) ? widthOf("0") * 0.94 : widthOf(character));
    art.font({
      name,
      size,
      density,
      lineHeight,
      baseline: (lineHeight + capitals) / 2,
      // The extra room keeps a glyph's outline off its neighbour's face.
      advance: (character) => cellOf(character) + edge * (character === " " ? 1 : 0.45),
      draw: (g, character, x, baseline) =>
        text(g, character, x + (cellOf(character) - widthOf(character)) / 2, baseline - capitals / 2, style),
    });
  }
}
