// Zandrel, the monkey of the waterfall, and his neighbours.
import {
  across,
  animalHead,
  at,
  box,
  circle,
  darken,
  fill,
  lighten,
  oval,
  solid,
  stroke,
  svg,
  times,
} from "../../kit/machine/index.mjs";
import { monkeyCharacter } from "./monkey.mjs";

const SCARF = "#e8322c";
const HELMET = "#ffb81c";

function drawNeckerchief(g) {
  const dots = () => times(7, (dot) => fill(g, circle(dot * 6 - 18, -112 + (dot % 2) * 7, 1.6), "#fff6e0"));
  solid(g, svg("M-24-120Q0-112 24-120Q18-100 0-90Q-18-100-24-120Z"), SCARF, { texture: dots, depth: 3 });
}

function drawHelmet(g) {
  solid(g, svg("M-37-26C-38-66 38-66 37-26Z"), HELMET, { depth: 5, gloss: 0.35 });
  solid(g, box(-7, -58, 14, 32, 5), lighten(HELMET, 0.2), { depth: 2 });
  solid(g, svg("M-46-24Q0-38 46-24Q47-18 40-18Q0-29-40-18Q-47-18-46-24Z"), darken(HELMET, 0.08), { depth: 2 });
}

export const ZANDREL = monkeyCharacter(
  { fur: "#a2562a", pale: "#ffd6a4", iris: "#5a3010" },
  { outfit: drawNeckerchief, hat: drawHelmet },
);

/** A toucan's head and breast, about the origin and some 50 units in radius. */
export function toucan(g) {
  const bands = () => {
    fill(g, oval(58, -4, 17, 30), "#e8282c");
    fill(g, box(-12, -40, 9, 50), "#28b8d8");
    stroke(g, svg("M-8-12Q28-17 54-2"), "#7a2a08", 1.8);
  };
  solid(g, svg("M-44 46C-56 10-48-40-18-40C4-40 8-16 6 6Q10 30 0 46Z"), "#2c2a44");
  solid(g, svg("M-10-32C-38-34-36 2-28 16Q-18 36 4 26Q10 0 2-24Z"), "#fff4b8", { outline: false, depth: 3 });
  solid(g, svg("M-6-33C24-42 54-28 56 6Q32-4-4 2Q-11-14-6-33Z"), across(["#c8f03c", "#ffd428", "#ff8a14"]), {
    texture: bands,
    depth: 4,
    gloss: 0.3,
  });
  fill(g, circle(-20, -18, 8), "#38b0f0");
  fill(g, circle(-19.5, -18, 4.8), "#140a10");
  fill(g, circle(-21, -20, 1.7), "#ffffff");
}

const STRIPE = "#2c140c";

function drawStripes(g) {
  times(3, (row) => fill(g, oval(0, row * 7 - 34, 13 - row * 3, 2), STRIPE));
  for (const flip of [false, true])
    at(g, 0, 0, { flip }, () => times(3, (row) => fill(g, svg(`M48 ${row * 13 - 24}l-21 8l23 1Z`), STRIPE)));
}

export const tigerHead = animalHead("cat", {
  fur: "#ff8a1c",
  pale: "#fffaf0",
  ear: circle(29, -31, 13),
  earCentre: [29, -31],
  mask: oval(0, 20, 25, 17),
  nose: [9, 7],
  markings: drawStripes,
});
