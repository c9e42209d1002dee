// Effects on a whole group of drawing: one outline, shadow, glow or tint for all of it.
import { createCanvas } from "@napi-rs/canvas";
import { TAU } from "./motion.mjs";
import { castShadow, pixelScale, styleOf } from "./paint.mjs";

const OUTLINE_STAMPS = 12;

function scratch(width, height) {
  const g = createCanvas(width, height).getContext("2d");
  g.imageSmoothingQuality = "high";
  g.lineJoin = g.lineCap = "round";
  return g;
}

function wash(g, paint, operation) {
  const { width, height } = g.canvas;
  g.resetTransform();
  g.globalCompositeOperation = operation;
  g.fillStyle = styleOf(g, paint, { x: 0, y: 0, width, height });
  g.fillRect(0, 0, width, height);
  g.globalCompositeOperation = "source-over";
}

function outlined(picture, paint, radius) {
  const g = scratch(picture.width, picture.height);
  g.imageSmoothingQuality = "low";
  const stamps = radius > 6 ? 2 * OUTLINE_STAMPS : OUTLINE_STAMPS;
  for (let stamp = 0; stamp < stamps; stamp++) {
    const angle = (stamp / stamps) * TAU;
    g.drawImage(picture, radius * Math.cos(angle), radius * Math.sin(angle));
  }
  wash(g, paint, "source-in");
  g.drawImage(picture, 0, 0);
  return g.canvas;
}

/**
 * Draws draw(g), which must stay inside the area [x, y, width, height], as one picture with these effects:
 * outline (a fill) and outlineWidth; shadow; glow (colour) and glowSize; tint (a see-through colour laid over
 * it); filter (CSS, such as "hue-rotate(90deg)" or "grayscale(1)"); opacity; blend.
 */
export function group(g, [x, y, width, height], effects, draw) {
  const { outline, outlineWidth = 2, shadow, glow, glowSize = 12, tint, filter, opacity = 1, blend } = effects;
  if (opacity <= 0) return;
  const scale = pixelScale(g);
  const margin = Math.ceil((outline ? outlineWidth : 0) + 1);
  const [left, top] = [x - margin, y - margin];
  const inner = scratch(Math.ceil((width + 2 * margin) * scale), Math.ceil((height + 2 * margin) * scale));
  inner.scale(scale, scale);
  inner.translate(-left, -top);
  draw(inner);
  let picture = inner.canvas;
  if (filter) {
    const filtered = scratch(picture.width, picture.height);
    filtered.filter = filter;
    filtered.drawImage(picture, 0, 0);
    filtered.filter = "none";
    picture = filtered.canvas;
  }
  if (tint) wash(picture.getContext("2d"), tint, "source-atop");
  if (outline) picture = outlined(picture, outline, outlineWidth * scale);

  const stamp = (shadowOfStamp) => {
    g.save();
    g.globalAlpha *= Math.min(1, opacity);
    if (blend) g.globalCompositeOperation = blend;
    if (shadowOfStamp) castShadow(g, shadowOfStamp);
    g.drawImage(picture, left, top, picture.width / scale, picture.height / scale);
    g.restore();
  };
  if (glow) [1, 0.5].forEach((share) => stamp({ colour: glow, blur: glowSize * share, y: 0 }));
  if (shadow || !glow) stamp(shadow);
}
