// Writes a font in the BMFont text format, with every printable ASCII character.
import { crop, visibleBox } from "./bitmap.mjs";
import { pack } from "./packer.mjs";
import { rasterise } from "./raster.mjs";

const PRINTABLE = Array.from({ length: 95 }, (_, index) => String.fromCharCode(32 + index));

async function renderGlyph(font, character) {
  const { name, size, density, lineHeight, baseline } = font;
  const margin = Math.ceil(size / 2);
  const advance = Math.round(font.advance(character) * density);
  const cell = await rasterise({
    name: `${name} ${character}`,
    width: 4 * margin,
    height: lineHeight + 2 * margin,
    density,
    draw: (g) => font.draw(g, character, margin, margin + baseline),
  });
  const box = visibleBox(cell, 1) ?? { left: 0, top: 0, width: 1, height: 1 };
  return {
    id: character.charCodeAt(0),
    bitmap: crop(cell, box),
    xoffset: box.left - margin * density,
    yoffset: box.top - margin * density,
    advance,
  };
}

/**
 * font: { name, size, density, lineHeight, baseline, advance(character), draw(g, character, x, baselineY) },
 * all in design units. Returns the description and its texture.
 */
export async function renderFont(font) {
  const glyphs = [];
  for (const character of PRINTABLE) glyphs.push(await renderGlyph(font, character));
  const { texture, places } = pack(glyphs.map((glyph) => glyph.bitmap));
  const pixels = (units) => Math.round(units * font.density);
  const lines = [
    `info face="${font.name}" size=${pixels(font.size)}`,
    `common lineHeight=${pixels(font.lineHeight)} base=${pixels(font.baseline)} ` +
      `scaleW=${texture.width} scaleH=${texture.height} pages=1 density=${font.density}`,
    `page id=0 file="${font.name}.png"`,
    `chars count=${glyphs.length}`,
    ...glyphs.map(
      ({ id, bitmap, xoffset, yoffset, advance }, index) =>
        `char id=${id} x=${places[index].x} y=${places[index].y} width=${bitmap.width} height=${bitmap.height} ` +
        `xoffset=${xoffset} yoffset=${yoffset} xadvance=${advance}`,
    ),
  ];
  return { description: `${lines.join("\n")}\n`, texture };
}
