// Plain RGBA bitmaps, { width, height, pixels }: trimming, and packing many into one texture.
import { MaxRectsPacker } from "maxrects-packer/dist/maxrects-packer.mjs";

const MAX_TEXTURE_SIDE = 4096;
const EXTRUSION = 2;

/** The box that holds every visible pixel, widened by `margin` where there is room; null for a blank bitmap. */
export function visibleBox({ width, height, pixels }, margin = 0, threshold = 0) {
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0, alpha = 3; y < height; y++) {
    for (let x = 0; x < width; x++, alpha += 4) {
      if (pixels[alpha] <= threshold) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      bottom = y;
    }
  }
  if (right < 0) return null;
  [left, top] = [Math.max(0, left - margin), Math.max(0, top - margin)];
  [right, bottom] = [Math.min(width - 1, right + margin), Math.min(height - 1, bottom + margin)];
  return { left, top, width: right - left + 1, height: bottom - top + 1 };
}

export function crop(bitmap, { left, top, width, height }) {
  const pixels = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    const start = ((top + y) * bitmap.width + left) * 4;
    pixels.set(bitmap.pixels.subarray(start, start + width * 4), y * width * 4);
  }
  return { width, height, pixels };
}

function placeWithin(bitmaps, width, height) {
  const packer = new MaxRectsPacker(width, height, 0, { smart: false, pot: false, square: false });
  const boxes = bitmaps.map((bitmap, index) => ({
    index,
    width: bitmap.width + 2 * EXTRUSION,
    height: bitmap.height + 2 * EXTRUSION,
  }));
  for (const box of [...boxes].sort((a, b) => b.height - a.height || b.width - a.width || a.index - b.index)) {
    packer.add(box);
    // The packer accepts a box that would fit only if it were turned, and lets it stick out.
    const inside = box.x + box.width <= width && box.y + box.height <= height;
    if (!inside || packer.bins.length > 1) return null;
  }
  const extent = (edge) => Math.max(1, ...boxes.map(edge));
  return { boxes, width: extent((box) => box.x + box.width), height: extent((box) => box.y + box.height) };
}

/** Tries a range of widths, each with the least height that works, and keeps the smallest texture. */
function place(bitmaps) {
  const padded = (side) => side + 2 * EXTRUSION;
  const area = bitmaps.reduce((sum, { width, height }) => sum + padded(width) * padded(height), 1);
  const widest = Math.max(1, ...bitmaps.map(({ width }) => padded(width)));
  let best = null;
  for (let stretch = 0.5; stretch < 2; stretch *= 1.1) {
    const width = Math.min(MAX_TEXTURE_SIDE, Math.max(widest, Math.ceil(Math.sqrt(area) * stretch)));
    const tallest = Math.min(MAX_TEXTURE_SIDE, best ? Math.floor((best.width * best.height - 1) / width) : Infinity);
    let [tooLow, layout] = [Math.floor(area / width) - 1, placeWithin(bitmaps, width, tallest)];
    while (layout && layout.height - tooLow > layout.height / 100 + 1) {
      const height = Math.floor((tooLow + layout.height) / 2);
      const lower = placeWithin(bitmaps, width, height);
      if (lower) layout = lower;
      else tooLow = height;
    }
    best = layout ?? best;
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
