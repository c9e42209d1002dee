// The jars ("banka") that stand in for the cards of the risk game. The game lays an open jar over the closed one, which
// it must therefore hide, and a tinted number over that.
import {
  across,
  at,
  box,
  circle,
  darken,
  emoji,
  GOLD_TEXT,
  goldStar,
  lighten,
  oval,
  pointIn,
  solid,
  stroke,
  svg,
  text,
  tube,
  union,
} from "../../kit/machine/index.mjs";

const JAR = { width: 125, height: 178 };
/** The middle of the label, where the game puts the number; the handle takes the rest of the width. */
const LABEL = pointIn([0, 0, JAR.width, JAR.height], 0.42, 0.49);
const BODY = svg("M-33-54H33V-46Q49-38 49-18V64Q49 84 30 84H-30Q-49 84-49 64V-18Q-49-38-33-46Z");
const RANKS = 13;
const SUITS = {
  Bramwick_yellow: ["#ffc41c", "lemon"],
  Double_banka_red: ["#e83038", "strawberry"],
  Double_banka_green: ["#4cb82c", "green-apple"],
  Double_banka_blue: ["#3c78f0", "blueberries"],
};

function jar(g, colour) {
  const glaze = across([darken(colour, 0.2), lighten(colour, 0.3), colour, colour, darken(colour, 0.35)]);
  tube(g, svg("M44-18Q66-22 65 10Q64 46 44 48"), colour, 9);
  solid(g, BODY, glaze, { outline: darken(colour, 0.65), outlineWidth: 1.6, depth: 7 });
  stroke(g, svg("M-41-20V58"), "#ffffff70", 4);
  solid(g, box(-39, -60, 78, 13, 6), lighten(colour, 0.25), { depth: 2 });
}

function closedJar(g) {
  solid(g, box(-27, -72, 54, 18, 5), "#c88c4c", { depth: 3 });
  jar(g, "#d8ccc0");
  for (const level of [-28, 62]) stroke(g, svg(`M-46 ${level}q46 10 92 0`), "#1f8c88", 5);
  solid(g, circle(0, 20, 30), "#1f8c88", { depth: 4 });
  text(g, "?", 0, 20, { size: 48, fill: GOLD_TEXT });
}

function openJar(g, colour, fruit) {
  const froth = union(
    box(-32, -76, 64, 24, 9),
    ...[-27, -9, 10, 27].map((x, index) => circle(x, index % 3 ? -73 : -66, 13)),
  );
  solid(g, froth, lighten(colour, 0.7), { depth: 4, outline: darken(colour, 0.5) });
  jar(g, colour);
  solid(g, oval(0, 0, 38, 32), "#fffaf0", { depth: 2, outline: darken(colour, 0.5) });
  emoji(g, fruit, 0, 58, 38, { outline: "#fffaf0", outlineWidth: 2 });
}

function jokerJar(g) {
  openJar(g, "#a848e8", "crown");
  goldStar(g, 0, -8, 38);
  text(g, "JOKER", 0, 18, { size: 29, width: 96, fill: GOLD_TEXT });
}

export default function (art) {
  const declare = (name, draw) => art.cabinet.frame(`${name}.png`, JAR.width, JAR.height, (g) => at(g, ...LABEL, draw));
  declare("Double_rubashka", closedJar);
  declare("Double_joker", jokerJar);
  for (const [name, suit] of Object.entries(SUITS)) declare(name, (g) => openJar(g, ...suit));
  // A thicker outline would swallow the numbers that are tinted blue.
  const lettering = { size: 50, width: 58, fill: "#ffffff", outline: "#101010", outlineWidth: 1.4, depth: 0 };
  const drawRank = (g, _, number) => text(g, String(number), 36, 30, lettering);
  art.cabinet.frames("Double_", RANKS, 72, 60, drawRank, { density: 1.5 });
}
