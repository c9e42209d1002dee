// A bone die, drawn as a real cube so that it can tumble.
import { at, box, circle, fill, mix, polygon, radians, stroke } from "../../kit/machine/index.mjs";

const HALF_EDGE = 29;
const IVORY = "#fff8e6";
const CORNERS = [
  [-1, -1],
  [1, 1],
  [1, -1],
  [-1, 1],
];
const PIPS = {
  1: [[0, 0]],
  2: CORNERS.slice(0, 2),
  3: [...CORNERS.slice(0, 2), [0, 0]],
  4: CORNERS,
  5: [...CORNERS, [0, 0]],
  6: [...CORNERS, [-1, 0], [1, 0]],
};

/** The cube's axes after turning it about the screen's upright and then its level axis; z points at the viewer. */
function axesAfter(yaw, pitch) {
  const [sinYaw, cosYaw, sinPitch, cosPitch] = [yaw, pitch].flatMap((angle) => [
    Math.sin(radians(angle)),
    Math.cos(radians(angle)),
  ]);
  const pitched = ([x, y, z]) => [x, y * cosPitch - z * sinPitch, y * sinPitch + z * cosPitch];
  return [
    [cosYaw, 0, -sinYaw],
    [0, 1, 0],
    [sinYaw, 0, cosYaw],
  ].map(pitched);
}

/** The faces that can be seen. Opposite faces add up to seven. */
function visibleFaces(front, axes) {
  const values = [...[1, 2, 3].filter((value) => value !== front && value !== 7 - front), front];
  return axes.map((axis, index) => {
    const away = axis[2] < 0;
    return {
      value: away ? 7 - values[index] : values[index],
      normal: axis.map((part) => (away ? -part : part)),
      edges: [axes[(index + 1) % 3], axes[(index + 2) % 3]],
    };
  });
}

/** A die about the origin that shows `front` when it is at rest. The angles are in degrees. */
export function die(g, front, { yaw = -13, pitch = 13, rotate = 0, scale = 1 } = {}) {
  const faces = visibleFaces(front, axesAfter(yaw, pitch));
  const onFace = ({ normal, edges: [along, down] }, depth, draw) =>
    at(g, normal[0] * depth, normal[1] * depth, () => {
      g.transform(along[0], along[1], down[0], down[1], 0, 0);
      draw();
    });
  // The rounded body is a smaller cube, its edges traced with a thick pen.
  const core = HALF_EDGE - 7;
  const outlines = faces.map(({ normal, edges: [along, down] }) =>
    polygon(
      [
        [-1, -1],
        [1, -1],
        [1, 1],
        [-1, 1],
      ].map(([u, v]) => [0, 1].map((axis) => (normal[axis] + u * along[axis] + v * down[axis]) * core)),
    ),
  );
  at(g, 0, 0, { rotate, scale }, () => {
    for (const [colour, width] of [
      ["#2a1410", 17.5],
      ["#cdb890", 14],
    ])
      for (const outline of outlines) {
        stroke(g, outline, colour, width);
        fill(g, outline, colour);
      }
    for (const side of faces.filter(({ normal }) => normal[2] > 0.05))
      onFace(side, HALF_EDGE - 1, () => {
        fill(g, box(-25, -25, 50, 50, 9), mix("#b8a078", IVORY, side.normal[2] ** 0.7));
        for (const [x, y] of PIPS[side.value])
          fill(g, circle(x * 14, y * 14, side.value === 1 ? 9 : 5.4), side.value === 1 ? "#d81c24" : "#24162a");
      });
  });
}
