// The drawing kit. Recipes of the interface import it from here.
export * from "./colour.mjs";
export * from "./effects.mjs";
export * from "./emoji.mjs";
export * from "./light.mjs";
export * from "./motion.mjs";
export * from "./paint.mjs";
export * from "./shapes.mjs";
export * from "./text.mjs";
export * from "./theme.mjs";
export * from "./treasure.mjs";
export * from "./widgets.mjs";
