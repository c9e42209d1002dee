// The furniture of the interface: rims, buttons, plaques, windows and ribbons. Boxes are (x, y, width, height).
import { alpha, darken, lighten } from "./colour.mjs";
import { glow } from "./light.mjs";
import { at, clipped, fill, innerShadow, stroke } from "./paint.mjs";
import { box, polygon, svg } from "./shapes.mjs";
import { text } from "./text.mjs";
import { GOLD, SILVER, THEME } from "./theme.mjs";

const inset = (x, y, width, height, radius, by) =>
  box(x + by, y + by, width - 2 * by, height - 2 * by, Math.max(0, radius - by));

/** A bevelled metal band just inside a box; the middle stays open. Options: radius, thickness, metal, shadow. */
export function rim(g, x, y, width, height, { radius = 14, thickness = 4, metal = GOLD, shadow } = {}) {
  const ring = (by) => inset(x, y, width, height, radius, by);
  stroke(g, ring(thickness / 2), "#3a1a06", thickness, { shadow });
  stroke(g, ring(thickness / 2), metal, thickness - Math.min(1.6, thickness * 0.3));
  stroke(g, ring(thickness * 0.36), ["#ffffffd0", "#ffffff30", "#ffffff60"], thickness * 0.2);
}

/** A dark recess in a metal rim, to hold a number or a message. Options: those of rim(), and fill. */
export function plaque(g, x, y, width, height, options = {}) {
  const { radius = 12, thickness = 3.5, fill: paint = THEME.well, metal, shadow } = options;
  const recess = inset(x, y, width, height, radius, thickness / 2);
  fill(g, recess, paint, { shadow });
  innerShadow(g, recess, "#000000c0", 6, 0, 3);
  innerShadow(g, recess, "#ffffff28", 3, 0, -thickness);
  rim(g, x, y, width, height, { radius, thickness, metal });
}

/** A window or panel: a lit face in a heavy rim. Options: those of rim(), and fill. */
export function panel(g, x, y, width, height, options = {}) {
  const { radius = 28, thickness = 9, fill: paint = THEME.panel, metal, shadow } = options;
  const face = inset(x, y, width, height, radius, thickness / 2);
  fill(g, face, paint, { shadow });
  innerShadow(g, face, "#0c0220c0", thickness * 2.4, 0, 2);
  stroke(g, inset(x, y, width, height, radius, thickness + 4), "#ffffff26", 1.5);
  rim(g, x, y, width, height, { radius, thickness, metal });
}

const BUTTON_TONES = {
  normal: (colour) => colour,
  pressed: (colour) => darken(colour, 0.22),
  disabled: () => "#7c7d90",
};

/**
 * A glossy button that fills its box, shadow included. Options: colour, state ("normal", "pressed", "disabled"),
 * radius (half the height gives a pill), metal, label and size, and content(g), drawn about the face's centre.
 */
export function button(g, x, y, width, height, options = {}) {
  const { colour = THEME.green, state = "normal", label, content } = options;
  const { radius = Math.min(18, height * 0.3), metal = state === "disabled" ? SILVER : GOLD } = options;
  const tone = BUTTON_TONES[state](colour);
  const pressed = state === "pressed";
  const thickness = Math.max(3, Math.min(5, height * 0.065));
  const body = [x + 1.5, y + 1, width - 3, height - 4];
  const face = inset(...body, radius, thickness - 0.5);
  const lip = Math.min(6, height * 0.07);

  fill(g, box(...body, radius), "#2a1004", { shadow: { blur: 2, y: 1.5, colour: "#000000a0" } });
  fill(g, face, pressed ? [darken(tone, 0.25), tone, tone] : [lighten(tone, 0.3), tone, darken(tone, 0.2)]);
  clipped(g, face, () => {
    glow(g, x + width / 2, y + height * 0.88, [width * 0.55, height * 0.45], lighten(tone, 0.55), 0.75);
    const edge = thickness + 2;
    const sheen = box(body[0] + edge, body[1] + edge, body[2] - 2 * edge, body[3] * 0.5 - edge, radius - edge + 1);
    fill(g, sheen, [alpha("#fff", pressed ? 0.2 : 0.62), alpha("#fff", pressed ? 0.04 : 0.12)]);
  });
  innerShadow(g, face, alpha(darken(tone, 0.6), 0.8), pressed ? 6 : 2, 0, pressed ? lip : -lip * 0.7);
  rim(g, ...body, { radius, thickness, metal });

  at(g, x + width / 2, y + height / 2 + (pressed ? 0 : -2), () => {
    content?.(g);
    if (!label) return;
    const { size = (height * 0.56) / label.split("\n").length ** 0.8 } = options;
    const lettering = state === "disabled" ? { fill: "#cfd0da", outline: "#45465a" } : { outline: darken(tone, 0.72) };
    text(g, label, 0, 0, { size, width: width - 2 * thickness - 14, ...lettering });
  });
}

/** A heading's banner with folded tails, filling its box. Options: colour, label, size, fill (of the label). */
export function ribbon(g, x, y, width, height, { colour = THEME.red, label, size, fill: lettering } = {}) {
  const [half, tail, band, bow] = [width / 2 - 2, Math.min(height * 0.75, width * 0.14), height * 0.7, height * 0.1];
  const [end, top, foot] = [half - tail * 0.7, bow + 2, height - 3];
  const edged = (shape, paint) => {
    stroke(g, shape, darken(colour, 0.7), 3);
    fill(g, shape, paint);
  };
  at(g, x + width / 2, y, () => {
    for (const flip of [false, true]) {
      at(g, 0, 0, { flip }, () => {
        const [inner, upper] = [end - tail * 0.6, foot - band * 0.92];
        const notch = [half - tail * 0.35, (upper + foot) / 2];
        edged(polygon([[inner, upper], [half, upper], notch, [half, foot], [inner, foot]], 2), [
          darken(colour, 0.15),
          darken(colour, 0.4),
        ]);
        fill(
          g,
          polygon([
            [inner, top + band - 4],
            [end, top + band],
            [inner, foot],
          ]),
          darken(colour, 0.68),
        );
      });
    }
    const sweep = (level, direction) => `${-end * direction} ${level}Q0 ${level - 2 * bow} ${end * direction} ${level}`;
    const face = svg(`M${sweep(top, 1)}L${sweep(top + band, -1)}Z`);
    edged(face, [lighten(colour, 0.3), colour, darken(colour, 0.25)]);
    for (const share of [0.09, 0.91]) {
      clipped(g, face, () => stroke(g, svg(`M${sweep(top + band * share, 1)}`), "#ffd95a", Math.max(1.2, band * 0.04)));
    }
    if (!label) return;
    const style = { size: size ?? band * 0.68, width: 2 * end - 12, fill: lettering, outline: darken(colour, 0.72) };
    text(g, label, 0, top - bow + band / 2 - 1, { ...style, arc: end ** 2 / (2 * bow) });
  });
}

/** Declares the frames of one button: `names` maps each state to its frame name. Options: those of button(). */
export function buttonFrames(sheet, names, width, height, options = {}) {
  for (const [state, name] of Object.entries(names)) {
    sheet.frame(name, width, height, (g) => button(g, 0, 0, width, height, { ...options, state }), options);
  }
}
