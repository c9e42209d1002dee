// What is on the reels, by symbol code.
import {
  animalHead,
  at,
  bonusSymbol,
  circle,
  gem,
  hump,
  phase,
  plainSymbol,
  polar,
  puppet,
  stroke,
  THEME,
  times,
  topSymbol,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { mask, mushroom, SILVER_MONKEY } from "./cast.mjs";

const inMoonlight = (subject, options) => plainSymbol(subject, { outline: "#120828", halo: "#9a80f0", ...options });

const jaguarHead = animalHead("cat", {
  fur: "#ffc030",
  ear: circle(30, -30, 13),
  earCentre: [30, -30],
  lining: "#6a3410",
  noseColour: "#4a2018",
  iris: "#18c890",
  fangs: true,
  markings: (g) =>
    times(11, (spot) => stroke(g, circle(...polar(0, 2, spot % 2 ? 27 : 34, spot * 22 - 110), 2.8), "#5a2a0c", 2)),
});

/** The monkey ducks and pops up waving, and ends as it began. */
function peeping(g, t) {
  const pose = {
    y: hump(phase(t, 0, 0.4)) * 34,
    rightHand: [62, -128 - hump(phase(t, 0.4, 1)) * 40],
    tilt: wave(t, 2) * 8,
    mood: hump(t) > 0.8 ? "happy" : "grin",
  };
  puppet(g, SILVER_MONKEY, pose, -2, 103, 128, { layers: ["body", "head", "leftArm", "rightArm"] });
}

export const SYMBOLS = {
  1: inMoonlight("beetle", { size: 92 }),
  2: inMoonlight((g) => mushroom(g, 0, 44, 92, "#28b8f0")),
  3: inMoonlight("lotus", { size: 104 }),
  4: inMoonlight("amphora", { size: 104, filter: "brightness(1.2) saturate(1.2)" }),
  5: inMoonlight("snake", { size: 98, filter: "hue-rotate(-105deg) saturate(1.7) brightness(1.2)" }),
  6: inMoonlight((g) => gem(g, 0, 0, 48, "#f0285a")),
  7: topSymbol((g) => at(g, 0, 3, { scale: 0.98 }, () => jaguarHead(g, { mood: "angry" })), {
    shape: "octagon",
    colour: THEME.green,
  }),
  33: wildSymbol((g, t) => at(g, 0, 5, { scale: 0.98 }, () => mask(g, t)), { colour: THEME.red }),
  77: bonusSymbol(peeping, { shape: "arch", colour: THEME.orange, inside: true }),
};
