// Shapes to paint. Each is a Path2D, with y growing downwards.
import { Path2D, PathOp } from "@napi-rs/canvas";
import { radians, TAU, times } from "./motion.mjs";

/** A shape from SVG path data. */
export const svg = (data) => new Path2D(data);

/** A rectangle from its top-left corner; `radius` is one number or four, clockwise from that corner. */
export function box(x, y, width, height, radius = 0) {
  const path = new Path2D();
  const limit = (value) => Math.max(0, Math.min(value, Array.isArray(radius) ? Infinity : Math.min(width, height) / 2));
  path.roundRect(x, y, width, height, Array.isArray(radius) ? radius.map(limit) : limit(radius));
  return path;
}

export function oval(x, y, radiusX, radiusY = radiusX, degrees = 0) {
  const path = new Path2D();
  path.ellipse(x, y, Math.max(0, radiusX), Math.max(0, radiusY), radians(degrees), 0, TAU);
  path.closePath();
  return path;
}

export const circle = (x, y, radius) => oval(x, y, radius);

/** An open line through [x, y] points. */
export const polyline = (points) => svg(`M${points.join("L")}`);

const towards = ([x, y], [toX, toY], distance) => {
  const share = Math.min(0.5, distance / (Math.hypot(toX - x, toY - y) || 1));
  return [x + (toX - x) * share, y + (toY - y) * share];
};

/** A closed shape through [x, y] points, its corners rounded by `rounding`. */
export function polygon(points, rounding = 0) {
  const corners = points.map((point, index) => {
    const [before, after] = [points.at(index - 1), points[(index + 1) % points.length]];
    return `${towards(point, before, rounding)}Q${point} ${towards(point, after, rounding)}`;
  });
  return svg(`M${corners.join("L")}Z`);
}

function spline(pointAt, segments) {
  const handle = (index, sign) =>
    [0, 1].map((axis) => pointAt(index)[axis] + (sign * (pointAt(index + 1)[axis] - pointAt(index - 1)[axis])) / 6);
  const pieces = times(segments, (index) => `C${handle(index, 1)} ${handle(index + 1, -1)} ${pointAt(index + 1)}`);
  return `M${pointAt(0)}${pieces.join("")}`;
}

/** A smooth open line through points. */
export const curve = (points) =>
  svg(spline((index) => points[Math.max(0, Math.min(points.length - 1, index))], points.length - 1));

/** A smooth closed shape through points. */
export const blob = (points) => svg(`${spline((index) => points.at(index % points.length), points.length)}Z`);

/** The point at `distance` from (x, y), `degrees` clockwise from straight up. */
export const polar = (x, y, distance, degrees) => [
  x + distance * Math.sin(radians(degrees)),
  y - distance * Math.cos(radians(degrees)),
];

export function star(x, y, radius, { points = 5, inner = 0.5, rounding = radius * 0.1, rotate = 0 } = {}) {
  const corner = (index) => polar(x, y, index % 2 ? radius * inner : radius, rotate + (index * 180) / points);
  return polygon(times(points * 2, corner), rounding);
}

/** A box with a half-round top. */
export const arch = (x, y, width, height) => box(x, y, width, height, [width / 2, width / 2, 0, 0]);

/** A tapering sausage between two round ends. */
export function capsule(x1, y1, radius1, x2, y2, radius2 = radius1) {
  const heading = Math.atan2(y2 - y1, x2 - x1);
  const spread = Math.acos(Math.max(-1, Math.min(1, (radius1 - radius2) / (Math.hypot(x2 - x1, y2 - y1) || 1))));
  const path = new Path2D();
  path.arc(x1, y1, radius1, heading + spread, heading - spread + TAU);
  path.arc(x2, y2, radius2, heading - spread, heading + spread);
  path.closePath();
  return path;
}

const combine = (operation, [first, ...others]) =>
  others.reduce((result, shape) => result.op(shape, operation), new Path2D(first));

export const union = (...shapes) => combine(PathOp.Union, shapes);
export const subtract = (...shapes) => combine(PathOp.Difference, shapes);
export const intersect = (...shapes) => combine(PathOp.Intersect, shapes);

export function boundsOf(shape) {
  const [left, top, right, bottom] = shape.computeTightBounds();
  return { x: left, y: top, width: right - left, height: bottom - top };
}
