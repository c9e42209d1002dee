// The game places most frames of a bonus game by their middle. These declare them in the drawing's own coordinates.
import { at, backdrop } from "../../kit/machine/index.mjs";

const shifted =
  (area, draw) =>
  (g, ...rest) =>
    at(g, -area[0], -area[1], () => draw(g, ...rest));

/** A frame that shows `area` of what draw(g) paints. */
export function still(art, name, area, draw, density = 1.25) {
  backdrop(art, art.bonus, `${name}.png`, area, (g) => draw(g), { density });
}

/** An animation that shows `area` of what draw(g, t, number) paints. Options: those of a sheet's clip(). */
export function moving(art, name, area, options, draw) {
  art.bonus.clip(name, { width: area[2], height: area[3], density: 1.1, ...options }, shifted(area, draw));
}
