// Turns a drawing function into pixels.
import { createCanvas } from "@napi-rs/canvas";

export async function rasterise({ name, width, height, density, draw }) {
  if (!(width > 0 && height > 0)) throw new Error(`"${name}" has no size`);
  const canvas = createCanvas(Math.round(width * density), Math.round(height * density));
  const g = canvas.getContext("2d");
  g.scale(density, density);
  g.imageSmoothingQuality = "high";
  g.lineJoin = g.lineCap = "round";
  try {
    draw(g, width, height);
  } catch (error) {
    throw new Error(`while drawing "${name}": ${error.stack}`);
  }
  const { data } = g.getImageData(0, 0, canvas.width, canvas.height);
  // The memory of finished canvases is only given back between turns of the event loop.
  await new Promise(setImmediate);
  return { width: canvas.width, height: canvas.height, pixels: data };
}
