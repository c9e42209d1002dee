// The drawing kit and the machine kit together. Recipes of machines import both from here.
export * from "../index.mjs";
export * from "./cabinet.mjs";
export * from "./frames.mjs";
export * from "./heads.mjs";
export * from "./icon.mjs";
export * from "./landscape.mjs";
export * from "./layout.mjs";
export * from "./pay-table.mjs";
export * from "./poses.mjs";
export * from "./props.mjs";
export * from "./puppet.mjs";
export * from "./risk-table.mjs";
export * from "./surfaces.mjs";
export * from "./symbols.mjs";
