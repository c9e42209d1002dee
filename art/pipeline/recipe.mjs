// What a recipe is handed. A recipe only declares things here; they are drawn afterwards.
import { ICON_SHEET, LOBBY_SHEET, RESIDENT_SHEETS } from "./sheets.mjs";

const countFromOne = (count) => Array.from({ length: count }, (_, index) => index + 1);
const suffixList = (suffixes) => (typeof suffixes === "number" ? countFromOne(suffixes) : suffixes);

class Sheet {
  constructor(name, declared) {
    this.name = name;
    this.declared = declared;
  }

  /**
   * One frame of width x height design units, drawn by draw(g, width, height) with y growing downwards.
   * Options: density (pixels per unit, 2), trim (false for nine-slice sources), blank (true if meant to be empty).
   */
  frame(name, width, height, draw, { density = 2, trim = true, blank = false } = {}) {
    this.declared.frames.push({ sheet: this.name, name, width, height, draw, density, trim, blank });
  }

  /**
   * The frames prefix + suffix + ".png"; `suffixes` is a list, or a count for 1..count. Each is drawn by
   * draw(g, t, suffix): t runs from 0 to 1, and stops one step short of 1 with the option `loop`.
   */
  frames(prefix, suffixes, width, height, draw, options = {}) {
    const list = suffixList(suffixes);
    const steps = Math.max(1, options.loop ? list.length : list.length - 1);
    list.forEach((suffix, index) => {
      this.frame(`${prefix}${suffix}.png`, width, height, (g) => draw(g, index / steps, suffix), options);
    });
  }

  /** An animation over frames that exist; suffixes may repeat, and `delay` is in seconds per frame. */
  animation(name, prefix, suffixes, delay) {
    this.declared.animations.push({ name, prefix, suffixes: suffixList(suffixes), delay });
  }

  /** Frames and their animation at once. `order` lists the suffixes to play, if not each once in turn. */
  clip(name, { prefix = `${name}_`, frames, order = frames, delay, width, height, ...options }, draw) {
    this.frames(prefix, frames, width, height, draw, options);
    this.animation(name, prefix, order, delay);
  }
}

/** Runs a recipe and returns all that it declares. `machine` is null for a recipe of the interface. */
export function declare(recipe, machine) {
  const declared = { frames: [], animations: [], images: [], fonts: [], settings: {}, staged: [] };
  const art = {
    /** A picture file of its own, at one pixel per design unit. */
    image: (name, width, height, draw) => declared.images.push({ name, width, height, draw, density: 1 }),
    /** Puts a frame into a preview scene, at (x, y) of a 1366 x 768 screen; y and the anchor run downwards. */
    stage: (scene, frame, x, y, { anchor = [0.5, 0.5], z = 0, scale = 1 } = {}) =>
      declared.staged.push({ scene, frame, x, y, anchor, z, scale }),
  };
  if (machine) {
    art.number = machine.number;
    art.codeName = machine.codeName;
    art.cabinet = new Sheet(machine.sheets[0], declared);
    art.bonus = new Sheet(machine.sheets.at(-1), declared);
    art.icons = new Sheet(ICON_SHEET, declared);
    art.settings = (entries) => Object.assign(declared.settings, entries);
  } else {
    art.font = (font) => declared.fonts.push(font);
    art.sheet = (name) => {
      if (![...RESIDENT_SHEETS, LOBBY_SHEET].includes(name)) throw new Error(`there is no interface sheet "${name}"`);
      return new Sheet(name, declared);
    };
  }
  recipe(art);
  return declared;
}
