// For things whose halves mirror each other.
import { at } from "../../kit/machine/index.mjs";

/** Draws one half, and then its mirror image about x = 0. */
export const onBothSides = (g, draw) => [false, true].forEach((flip) => at(g, 0, 0, { flip }, draw));
