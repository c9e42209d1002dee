// Plain RGBA bitmaps, { width, height, pixels }, and their trimming.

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
