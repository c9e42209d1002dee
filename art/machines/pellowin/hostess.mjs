// The strawberry who sits on the counter. Her body is part of the backdrop; the game lays her face and arms over it.
import { at, CABINET_AREA, groundShadow, pointIn } from "../../kit/machine/index.mjs";
import { berryBody, trainer } from "./fruit-folk.mjs";

/** The top-left corners of her moving parts, in the game's fractions of the cabinet picture and of the risk table. */
export const PARTS = {
  face: { cabinet: [0.414, 0.18], risk: [0.384, 0.166] },
  coneArm: { cabinet: [0.352, 0.218], risk: [0.322, 0.178] },
  bellArm: { cabinet: [0.41, 0.088], risk: [0.383, 0.068] },
};

/** Her middle, from the corner of her face's frame. */
const MIDDLE = [40, 38];

function middleOn(area, faceCorner) {
  const [x, y] = pointIn(area, ...faceCorner);
  return [x + MIDDLE[0], y + MIDDLE[1]];
}

/** Draws in a part's frame with the origin at her middle. */
export function aboutHerMiddle(g, part, draw) {
  const [x, y] = middleOn(CABINET_AREA, PARTS.face.cabinet);
  const [left, top] = pointIn(CABINET_AREA, ...part.cabinet);
  at(g, x - left, y - top, draw);
}

export function seatedBody(g, area, faceCorner) {
  at(g, ...middleOn(area, faceCorner), () => {
    groundShadow(g, 0, 56, 70, 0.45);
    berryBody(g);
    for (const side of [-1, 1])
      trainer(g, side * 20, 60, "#22b8d8", { flip: side < 0, rotate: -side * 14, scale: 0.92 });
  });
}
