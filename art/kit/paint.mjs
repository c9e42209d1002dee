// Filling and shading shapes. A fill is a colour, a list of stops (a gradient down the shape), or what
// across(), slanted() and radial() return. A stop is a colour or [offset, colour].
import { alpha, darken, lighten } from "./colour.mjs";
import { radians } from "./motion.mjs";
import { boundsOf, box } from "./shapes.mjs";

function withStops(gradient, stops) {
  stops.forEach((stop, index) => {
    const [offset, colour] = Array.isArray(stop) ? stop : [index / (stops.length - 1), stop];
    gradient.addColorStop(offset, colour);
  });
  return gradient;
}

/** A gradient from left to right. */
export const across = (stops) => (g, b) => withStops(g.createLinearGradient(b.x, 0, b.x + b.width, 0), stops);

/** A gradient from the top-left corner to the bottom-right one. */
export const slanted = (stops) => (g, b) =>
  withStops(g.createLinearGradient(b.x, b.y, b.x + b.width, b.y + b.height), stops);

/** A gradient outwards from a point; the point and the reach are fractions of the shape's size. */
export const radial =
  (stops, { x = 0.5, y = 0.5, reach = 0.5 } = {}) =>
  (g, b) => {
    const centre = [b.x + b.width * x, b.y + b.height * y];
    return withStops(g.createRadialGradient(...centre, 0, ...centre, Math.max(b.width, b.height) * reach), stops);
  };

/** The canvas style of a fill over the given bounds. */
export function styleOf(g, fill, bounds) {
  if (typeof fill === "function") return fill(g, bounds);
  if (!Array.isArray(fill)) return fill;
  return withStops(g.createLinearGradient(0, bounds.y, 0, bounds.y + bounds.height), fill);
}

/** How many pixels one unit covers now. Canvas shadows and blurs ignore the transform, so they need this. */
export function pixelScale(g) {
  const { a, b, c, d } = g.getTransform();
  return Math.max(Math.hypot(a, b), Math.hypot(c, d));
}

/** Gives what is drawn next a shadow: true, or { blur, x, y, colour } in units. */
export function castShadow(g, shadow) {
  const { blur = 5, x = 0, y = 3, colour = "#00000080" } = shadow === true ? {} : shadow;
  const scale = pixelScale(g);
  g.shadowColor = colour;
  g.shadowBlur = blur * scale;
  g.shadowOffsetX = x * scale;
  g.shadowOffsetY = y * scale;
}

/** Draws with the origin moved to (x, y). Options: rotate (degrees), scale (n or [x, y]), flip, opacity, blend. */
export function at(g, x, y, options, draw) {
  if (!draw) return at(g, x, y, {}, options);
  const { rotate = 0, scale = 1, flip = false, opacity = 1, blend } = options;
  const [scaleX, scaleY] = Array.isArray(scale) ? scale : [scale, scale];
  if (opacity <= 0 || scaleX === 0 || scaleY === 0) return;
  g.save();
  g.translate(x, y);
  g.rotate(radians(rotate));
  g.scale(flip ? -scaleX : scaleX, scaleY);
  g.globalAlpha *= Math.min(1, opacity);
  if (blend) g.globalCompositeOperation = blend;
  draw(g);
  g.restore();
}

/** Draws inside a shape only. */
export function clipped(g, shape, draw) {
  g.save();
  g.clip(shape, "evenodd");
  draw(g);
  g.restore();
}

function styled(g, { shadow, opacity = 1, blend, blur }, draw) {
  at(g, 0, 0, { opacity, blend }, () => {
    if (shadow) castShadow(g, shadow);
    if (blur) g.filter = `blur(${blur * pixelScale(g)}px)`;
    draw();
  });
}

/** Options: shadow, opacity, blend, blur. */
export function fill(g, shape, paint, options = {}) {
  styled(g, options, () => {
    g.fillStyle = styleOf(g, paint, boundsOf(shape));
    g.fill(shape, "evenodd");
  });
}

/** Options: those of fill(), and dash ([on, off]). */
export function stroke(g, shape, paint, width = 2, options = {}) {
  styled(g, options, () => {
    const b = boundsOf(shape);
    const widened = { x: b.x - width / 2, y: b.y - width / 2, width: b.width + width, height: b.height + width };
    g.strokeStyle = styleOf(g, paint, widened);
    g.lineWidth = width;
    if (options.dash) g.setLineDash(options.dash);
    g.stroke(shape);
  });
}

/** Light or shade that creeps in from a shape's edge; a positive y puts it along the top, a positive x on the left. */
export function innerShadow(g, shape, colour, blur, x = 0, y = 0) {
  const b = boundsOf(shape);
  const margin = 2 * blur + Math.abs(x) + Math.abs(y) + 4;
  const outside = box(b.x - margin, b.y - margin, b.width + 2 * margin, b.height + 2 * margin);
  outside.addPath(shape);
  clipped(g, shape, () => at(g, x, y, () => fill(g, outside, colour, { blur: blur / 2 })));
}

/** A glassy highlight over the upper part of a shape. */
export function gloss(g, shape, strength = 0.5) {
  const { x, y, width, height } = boundsOf(shape);
  const inset = Math.min(width, height) * 0.06;
  const sheen = box(x + inset, y + inset, width - 2 * inset, height * 0.44, Math.min(width, height) * 0.2);
  clipped(g, shape, () => fill(g, sheen, [alpha("#fff", strength), alpha("#fff", strength * 0.12)]));
}

/**
 * Paints a shape as a rounded, lit object in the style of the emoji: the workhorse for drawing things.
 * `paint` is a hex colour or any fill. Options: outline (colour or false), outlineWidth, depth (width of the
 * shaded edge), gloss (0..1), shadow, and texture(g), which is drawn inside the shape under the shading.
 */
export function solid(g, shape, paint, options = {}) {
  const { width, height } = boundsOf(shape);
  const plain = typeof paint === "string";
  const { depth = Math.min(14, Math.min(width, height) * 0.16), outlineWidth = 1.2, texture, shadow } = options;
  const { outline = plain ? darken(paint, 0.6) : "#2a120ac0" } = options;
  if (shadow) fill(g, shape, "#000", { shadow });
  if (outline) stroke(g, shape, outline, outlineWidth * 2);
  fill(g, shape, plain ? [lighten(paint, 0.16), paint, darken(paint, 0.12)] : paint);
  if (texture) clipped(g, shape, texture);
  if (depth > 0) {
    innerShadow(g, shape, plain ? alpha(darken(paint, 0.5), 0.6) : "#2a0c1466", depth, -depth * 0.4, -depth * 0.6);
    innerShadow(g, shape, "#fffbe870", depth * 0.6, depth * 0.2, depth * 0.4);
  }
  if (options.gloss) gloss(g, shape, options.gloss);
}
