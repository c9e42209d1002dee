// The characters: agent Caldrovi, his radio operator, and the guard of the vault.
import {
  at,
  box,
  circle,
  darken,
  fill,
  GOLD,
  humanHead,
  lighten,
  oval,
  solid,
  stroke,
  svg,
} from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";

const COAT = "#d9a55c";
const FELT = "#474c66";
const GINGER = "#d8502a";
const UNIFORM = "#6a3aa8";

function fedora(g, { turn = 0, hatLift = 0 }, felt = FELT) {
  at(g, turn * 2, -hatLift, { rotate: -6 - hatLift * 0.5 }, () => {
    const band = () => fill(g, svg("M-40-41Q0-32 40-41V-20H-40Z"), ["#f0483c", "#a81c20"]);
    solid(g, svg("M-53-25Q-30-38 0-36Q30-38 53-27Q44-15 0-18Q-40-15-53-25Z"), darken(felt, 0.12), { depth: 3 });
    solid(g, svg("M-33-29L-28-55Q-20-65-7-59Q0-56 7-59Q20-65 28-55L33-29Q0-21-33-29Z"), felt, { texture: band });
    stroke(g, svg("M-13-54Q-17-48-16-43M13-54Q17-48 16-43"), "#00000040", 2.4);
  });
}

export function headphones(g) {
  onBothSides(g, () => {
    solid(g, box(35, -12, 13, 30, 6), "#2c3040", { depth: 3 });
    solid(g, box(45, -5, 6, 16, 3), GOLD, { depth: 0 });
  });
}

function trenchCoat(g, { turn = 0 }, cloth = COAT) {
  const middle = turn * 5;
  solid(g, svg("M-31-72Q0-66 31-72Q38-50 39-30Q0-20-39-30Q-38-50-31-72Z"), cloth, { depth: 6 });
  stroke(g, svg(`M${middle + 5}-98V-26`), darken(cloth, 0.45), 1.4);
  stroke(g, svg("M-30-72Q0-65 30-72"), darken(cloth, 0.42), 7);
  stroke(g, box(middle - 5, -73, 11, 9, 2), GOLD, 2.2);
  at(g, middle, 0, () => {
    fill(g, svg("M-13-120L0-90L13-120Z"), "#ffffff");
    solid(g, svg("M-3.5-117H3.5L2-111L5-99L0-92L-5-99L-2-111Z"), "#d82c2c", { depth: 0, outlineWidth: 0.6 });
    onBothSides(g, () => {
      solid(g, svg("M11-119L26-120L22-109L16-108L19-102L1-87Z"), lighten(cloth, 0.18), { depth: 2 });
      for (const level of [-84, -54]) fill(g, circle(13, level, 2.4), darken(cloth, 0.65));
    });
  });
}

function soot(g) {
  for (const smudge of [
    oval(-25, 10, 12, 8, -20),
    oval(26, 6, 9, 12, 15),
    oval(8, 33, 13, 4),
    oval(-6, -19, 20, 4, -8),
  ])
    fill(g, smudge, "#2a2630b0", { blur: 2 });
}

const agentLook = (cloth, felt, over) => ({
  head: humanHead({ hair: "#2e2024", iris: "#2f8a78", nose: 1.2, moustache: true, over }),
  hat: (g, pose) => fedora(g, pose, felt),
  outfit: (g, pose) => trenchCoat(g, pose, cloth),
  shirt: cloth,
  trousers: "#3a3e54",
  shoes: "#4a2818",
});

export const AGENT = agentLook(COAT, FELT);
export const SOOTY_AGENT = agentLook("#5e5048", "#26262e", soot);

function beret(g) {
  stroke(g, svg("M-42-6Q-44-48 0-46Q44-48 42-6"), "#2c3040", 5);
  solid(g, svg("M-36-27Q-54-44-22-55Q14-64 36-46Q44-34 32-29Q0-42-36-27Z"), "#f2c230", { depth: 5 });
  stroke(g, svg("M-2-57L0-64"), "#a87410", 4);
  headphones(g);
}

const lashes = (g, { turn = 0 }) =>
  at(g, turn * 8, 0, () => onBothSides(g, () => stroke(g, svg("M20-8L26-12M21-4L27-6"), "#3a1812", 1.8)));

/** Two bunches that flick outwards, clear of the chin. */
const bunches = (g) =>
  onBothSides(g, () => {
    solid(g, svg("M30-16Q54-6 52 22Q52 32 62 34Q48 50 34 38Q26 28 30 10Z"), GINGER, { depth: 4 });
    stroke(g, svg("M42 16Q40 32 48 39"), darken(GINGER, 0.3), 1.4);
  });

export const OPERATOR = {
  head: humanHead({
    skin: "#fbd0ae",
    hair: GINGER,
    hairStyle: "parted",
    behind: bunches,
    iris: "#2c9a58",
    nose: 0.7,
    over: lashes,
  }),
  hat: beret,
  skin: "#fbd0ae",
  shirt: "#fff6e6",
  collar: "#18a098",
  buttons: "#18a098",
  skirt: "#18a098",
  trousers: "#f4c6a4",
  shoes: "#c82838",
  girth: 0.82,
  limbs: 0.8,
};

function plumedCap(g) {
  solid(g, oval(0, -76, 8, 14), "#ff9a2a");
  solid(g, svg("M-33-24L-37-62Q0-72 37-62L33-24Z"), UNIFORM, { depth: 6 });
  stroke(g, svg("M-34-31Q0-37 34-31"), GOLD, 6);
  solid(g, svg("M-38-25Q0-35 38-25Q30-15 0-19Q-30-15-38-25Z"), "#201830", { depth: 2 });
  solid(g, circle(0, -52, 9), GOLD, { depth: 2 });
  fill(g, svg("M-1.6-52a3 3 0 1 1 3.2 0l1.4 6h-6Z"), "#3a1a06");
}

export const GUARD = {
  head: humanHead({ skin: "#f0b088", hair: "#8a4a20", hairStyle: "fringe", beard: "stubble", nose: 1.6 }),
  hat: plumedCap,
  shirt: UNIFORM,
  collar: "#ff9a2a",
  buttons: "#ffd23c",
  belt: "#f4f0e6",
  trousers: "#2c2444",
  shoes: "#1c1826",
  gloves: "#ffffff",
  girth: 1.3,
  limbs: 1.15,
};

/** A head and its hat about the origin. */
export function portrait(g, character, pose) {
  character.head(g, pose);
  character.hat(g, pose);
}
