// Colour arithmetic on "#rgb", "#rrggbb" and "#rrggbbaa".

function channels(colour) {
  if (!/^#([0-9a-f]{3,4}|[0-9a-f]{6}|[0-9a-f]{8})$/i.test(colour)) throw new Error(`${colour} is not a hex colour`);
  const digits = colour.length <= 5 ? colour.slice(1).replace(/./g, "$&$&") : colour.slice(1);
  return [0, 2, 4, 6].map((start) => parseInt(digits.padEnd(8, "f").slice(start, start + 2), 16));
}

const byte = (value) => Math.max(0, Math.min(255, Math.round(value)));
const hex = (values) => `#${values.map((value) => byte(value).toString(16).padStart(2, "0")).join("")}`;

export function mix(from, to, share) {
  const target = channels(to);
  return hex(channels(from).map((value, index) => value + (target[index] - value) * share));
}

export const lighten = (colour, share) => mix(colour, "#ffffff", share);

/** Towards shadow; weak channels fall faster, so the colour stays rich instead of turning grey. */
export function darken(colour, share) {
  const [red, green, blue, opacity] = channels(colour);
  const strongest = Math.max(red, green, blue, 1);
  const fall = (value) => value * (1 - share) * (value / strongest) ** (share * 1.8);
  return hex([fall(red), fall(green), fall(blue) + 14 * share, opacity]);
}

export const alpha = (colour, opacity) => hex([...channels(colour).slice(0, 3), opacity * 255]);
