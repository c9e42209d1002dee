// Everything that a recipe is written with.

export * from "./effect.mjs";
export * from "./foley.mjs";
export { drums, play } from "./notation.mjs";
export { song } from "./song.mjs";
export { held, noise, swelling, tone } from "./synth.mjs";
