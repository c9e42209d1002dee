// Packs many bitmaps into one texture.
import { MaxRectsPacker } from "maxrects-packer/dist/maxrects-packer.mjs";

const MAX_TEXTURE_SIDE = 4096;
const EXTRUSION = 2;
/** The widths that are tried, against that of a square which would just hold everything. */
const STRETCHES = Array.from({ length: 15 }, (_, step) => 0.5 * 1.1 ** step);
const BISECTIONS = 9;

function placeWithin(bitmaps, width, height) {
  const packer = new MaxRectsPacker(width, height, 0, { smart: false, pot: false, square: false });
  const boxes = bitmaps.map((bitmap, index) => ({
    index,
    width: bitmap.width + 2 * EXTRUSION,
    height: bitmap.height + 2 * EXTRUSION,
  }));
  for (const box of [...boxes].sort((a, b) => b.height - a.height || b.width - a.width || a.index - b.index)) {
    packer.add(box);
    if (box.oversized || packer.bins.length > 1) return null;
  }
  const extent = (edge) => Math.max(1, ...boxes.map(edge));
  return { boxes, width: extent((box) => box.x + box.width), height: extent((box) => box.y + box.height) };
}

/** Bisects for the lowest layout of this width; null if there is none within `tallest`. */
function lowestLayout(bitmaps, width, tooLow, tallest) {
  let layout = placeWithin(bitmaps, width, tallest);
  for (let step = 0; layout && step < BISECTIONS; step++) {
    const height = Math.floor((tooLow + layout.height) / 2);
    const lower = placeWithin(bitmaps, width, height);
    if (lower) layout = lower;
    else tooLow = height;
  }
  return layout;
}

/** Tries a range of widths and keeps the smallest texture. */
function place(bitmaps) {
  const padded = (side) => side + 2 * EXTRUSION;
  const area = bitmaps.reduce((sum, { width, height }) => sum + padded(width) * padded(height), 1);
  const widest = Math.max(1, ...bitmaps.map(({ width }) => padded(width)));
  let best = null;
  for (const stretch of STRETCHES) {
    const width = Math.min(MAX_TEXTURE_SIDE, Math.max(widest, Math.ceil(Math.sqrt(area) * stretch)));
    const tallest = Math.min(MAX_TEXTURE_SIDE, best ? Math.floor((best.width * best.height - 1) / width) : Infinity);
    best = lowestLayout(bitmaps, width, Math.floor(area / width) - 1, tallest) ?? best;
  }
  if (!best) throw new Error(`the frames overflow a texture of ${MAX_TEXTURE_SIDE} pixels a side`);
  return best;
}

/** Copies a bitmap and repeats its edge around it, so that filtering never reaches a neighbour. */
function blitExtruded(texture, { width, height, pixels }, x, y) {
  for (let row = -EXTRUSION; row < height + EXTRUSION; row++) {
    const from = Math.min(height - 1, Math.max(0, row)) * width * 4;
    const to = ((y + row) * texture.width + x) * 4;
    pixels.copy(texture.pixels, to, from, from + width * 4);
    for (let step = 1; step <= EXTRUSION; step++) {
      pixels.copy(texture.pixels, to - step * 4, from, from + 4);
      pixels.copy(texture.pixels, to + (width - 1 + step) * 4, from + (width - 1) * 4, from + width * 4);
    }
  }
}

/** Packs bitmaps into one texture; `places[i]` is the top-left corner of `bitmaps[i]`. */
export function pack(bitmaps) {
  const { boxes, width, height } = place(bitmaps);
  const texture = { width, height, pixels: Buffer.alloc(width * height * 4) };
  const places = boxes.map((box) => ({ x: box.x + EXTRUSION, y: box.y + EXTRUSION }));
  bitmaps.forEach((bitmap, index) => blitExtruded(texture, bitmap, places[index].x, places[index].y));
  return { texture, places };
}
