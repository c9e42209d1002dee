// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  hump,
  phase,
  plainSymbol,
  puppet,
  THEME,
  topSymbol,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { AGENT, OPERATOR, portrait } from "./cast.mjs";
import { dossier, goldBars, radioSet, safe } from "./gadgets.mjs";

/** The dial turns, then the door swings open on the gold and shuts again. */
const crackedSafe = (g, t) =>
  at(g, 4, -2, { scale: 0.52 }, () =>
    safe(g, { turn: t * 720, open: Math.min(1, hump(phase(t, 0.3, 1)) * 1.5), contents: goldBars }),
  );

export const SYMBOLS = {
  1: plainSymbol("old-key", { size: 96 }),
  2: plainSymbol("magnifying-glass-tilted-left", { size: 96 }),
  3: plainSymbol((g) => at(g, 0, 0, { scale: 1.16, rotate: -6 }, () => dossier(g))),
  4: plainSymbol("camera-with-flash", { size: 102 }),
  5: plainSymbol("telephone", { size: 104, filter: "hue-rotate(28deg)" }),
  6: plainSymbol((g) => at(g, 0, 46, { scale: 0.9 }, () => radioSet(g))),
  7: topSymbol((g) => puppet(g, OPERATOR, { mood: "wink" }, 0, 122, 152), {
    inside: true,
    colour: THEME.violet,
  }),
  33: wildSymbol((g) => at(g, 0, 6, { scale: 0.86 }, () => portrait(g, AGENT, { mood: "sly" })), {
    shape: "octagon",
    colour: THEME.blue,
  }),
  77: bonusSymbol(crackedSafe),
};
