// The names of the sprite sheets, and the machines that own them.

/** Sheets that stay loaded for the whole run. */
export const RESIDENT_SHEETS = [
  "interface",
  "interface_2",
  "interface_animation",
  "SymbolBox",
  "interface_pvr",
  "Interface_Anim_pvr",
];
export const ICON_SHEET = "SymbolBox";
/** Loaded only while the lobby is shown. */
export const LOBBY_SHEET = "interface_menu";

/** Each machine's recipes are in machines/<folder>/, the folder being its code name in lower case. */
export const MACHINES = [
  ["drellamy", "drellamy_1", "drellamy_1_2"],
  ["Spindrel", "Spindrel", "Spindrel_2"],
  ["Torvelle", "Torvelle", "Torvelle_2"],
  ["Quibbet", "Quibbet", "Quibbet_2"],
  ["Pellowin", "Pellowin_1"],
  ["zandrel_2", "Zandrel_2", "Zandrel_2_2"],
  ["Pellowin_2", "Pellowin_2"],
  ["Bramwick", "Bramwick"],
  ["drellamy_2", "Drellamy_2", "Drellamy_2_2"],
  ["Zandrel", "Zandrel_1", "Zandrel_1_2"],
  ["gorvath", "gorvath", "gorvath_2"],
  ["Caldrovi", "Caldrovi", "Caldrovi_2"],
  ["brisolt", "Brisolt_1", "Brisolt_2"],
  ["mopple", "Mopple_1", "Mopple_2"],
  ["Yelmir", "Yelmir_1", "Yelmir_2"],
  ["quessaly", "quessaly_1", "quessaly_2"],
  ["Tavvish", "Tavvish"],
].map(([codeName, ...sheets], index) => ({ number: index + 1, codeName, folder: codeName.toLowerCase(), sheets }));
