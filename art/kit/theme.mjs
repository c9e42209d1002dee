// The palette of the interface, and materials: gradients that can be used wherever a fill is wanted.

export const THEME = {
  /** Outlines of text and of objects. */
  ink: "#2a0f22",
  cream: "#fff1c9",
  purple: "#5b2a9a",
  /** Panels and windows. */
  panel: ["#6a35ab", "#44207c", "#260f4c"],
  /** The dark recess behind a number. */
  well: ["#0d0518", "#241040"],
  green: "#46b81f",
  red: "#e02f2b",
  blue: "#2487e6",
  orange: "#f58a14",
  yellow: "#ffcf26",
  pink: "#ee4aa0",
  violet: "#9446e8",
  teal: "#14b8ad",
  grey: "#8b8d9b",
};

/** Polished metal: bright above, a dark band below the middle, and reflected light at the bottom. */
const metal = (shine, light, body, dark, reflection) => [
  [0, shine],
  [0.22, light],
  [0.52, body],
  [0.78, dark],
  [1, reflection],
];

export const GOLD = metal("#fffad0", "#ffe066", "#f5b01e", "#c2740a", "#f3bf45");
export const SILVER = metal("#ffffff", "#e4ebf3", "#b3bfce", "#75839a", "#c5d0de");
export const BRONZE = metal("#ffe0bd", "#eaa566", "#c2722f", "#83411a", "#c98448");
export const PLATINUM = metal("#ffffff", "#dcf7ff", "#9fd8f0", "#5c93c4", "#bfe9fb");
export const IRON = metal("#aab2bf", "#7a8392", "#535b69", "#30353f", "#59616e");
export const WOOD = ["#c98a4b", "#a2622d", "#74401b"];
export const PAPER = ["#fffaf0", "#f6e6c2"];
/** Gold that stays bright enough for lettering. */
export const GOLD_TEXT = ["#fffde6", "#ffe45c", "#ffb31c", "#f28a0c"];
export const WHITE_TEXT = ["#ffffff", "#ffffff", "#e4e0f2"];
