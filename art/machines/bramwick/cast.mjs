// Bramwick, who keeps the bistro: its barman at the reels and its cook in the bonus game.
import { at, box, circle, fill, humanHead, oval, rivet, solid, stroke, svg, union } from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";

/** The game lays one pair of moving pupils over him wherever he appears, so he is always this tall. */
export const HOST_HEIGHT = 230;
export const PUPILS = { width: 64, height: 24 };
const SCALE = HOST_HEIGHT / 200;
const EYES = { apart: 14, inHead: -3, aboveFeet: 160 };

/** Where he stands when the top-left corner of the pupils' frame is at (x, y). */
export const feetUnderPupils = (x, y) => [x + PUPILS.width / 2, y + PUPILS.height / 2 + EYES.aboveFeet * SCALE];

export function pupils(g, width, height) {
  for (const side of [-1, 1])
    at(g, width / 2 + side * EYES.apart * SCALE, height / 2, { scale: SCALE }, () => {
      fill(g, circle(0, 0.5, 4.9), ["#1c4a28", "#48a860"]);
      fill(g, circle(0, 0.5, 2.9), "#140a10");
      fill(g, circle(-1.6, -1.5, 1.6), "#ffffff");
    });
}

function blankEyes(g) {
  for (const side of [-1, 1]) fill(g, oval(side * EYES.apart, EYES.inHead, 7.6, 9), ["#d9deec", "#ffffff", "#ffffff"]);
}

const HAIR = "#3a2418";

function curledMoustache(g, { turn = 0 }) {
  for (const flip of [false, true])
    at(g, turn * 11, 0, { flip }, () =>
      solid(g, svg("M1 13Q12 8 21 14Q30 18 31 9Q29 5 26 7Q30-1 36 6Q39 24 18 23Q6 23 1 18Z"), HAIR, { depth: 2 }),
    );
}

function hostHead(g, pose = {}) {
  const over = () => {
    fill(g, oval(-12, -28, 10, 4, -18), "#ffffff70", { blur: 1 });
    curledMoustache(g, pose);
    if (pose.withoutPupils) blankEyes(g);
  };
  humanHead({ hair: HAIR, hairStyle: "fringe", moustache: true, nose: 1.35, iris: "#38904c", over })(g, pose);
}

function waistcoat(g) {
  onBothSides(g, () => fill(g, svg("M13-126Q12-100 0-88V-60H40V-126Z"), ["#c42838", "#84142a"]));
  for (const level of [-84, -75]) rivet(g, 0, level, 2.4, "#ffd23c");
}

function bowTie(g) {
  solid(g, svg("M0-112L15-119V-104ZM0-112L-15-119V-104Z"), "#1f9c88", { depth: 1 });
  solid(g, circle(0, -112, 3.6), "#1f9c88", { depth: 1 });
}

function toque(g) {
  const crown = union(circle(-27, -72, 19), circle(0, -80, 22), circle(27, -72, 19), box(-28, -70, 56, 30));
  const pleats = () => [-14, 0, 14].forEach((x) => stroke(g, svg(`M${x}-42Q${x}-58 ${x * 1.3}-68`), "#aab4cc", 1.6));
  solid(g, crown, "#ffffff", { texture: pleats, outline: "#5a6080", depth: 6 });
  solid(g, svg("M-31-28L-30-44Q0-51 30-44L31-28Q0-35-31-28Z"), "#f4f6ff", { outline: "#5a6080", depth: 2 });
}

export const BARMAN = {
  head: hostHead,
  pattern: waistcoat,
  outfit: bowTie,
  shirt: "#fbf6ee",
  trousers: "#34304c",
  shoes: "#2a1a18",
  girth: 1.3,
  limbs: 1.1,
};

export const COOK = {
  ...BARMAN,
  hat: toque,
  outfit(g) {
    solid(g, svg("M-38-70Q0-62 38-70L35-26Q0-18-35-26Z"), "#fffaf0", { outline: "#7a6a68", depth: 5 });
    for (const level of [-36, -31]) stroke(g, svg(`M-34 ${level}q34 8 68 0`), "#1f9c88", 2);
    bowTie(g);
  },
};
