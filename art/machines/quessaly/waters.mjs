// Where the bonus game is played: the pond by day, and the bayou by night.
import {
  alpha,
  around,
  at,
  blob,
  box,
  circle,
  clipped,
  emoji,
  fill,
  foliage,
  glow,
  GOLD_TEXT,
  grass,
  groundShadow,
  lightShafts,
  oval,
  planks,
  SCREEN,
  screenPoint,
  sky,
  solid,
  stroke,
  sun,
  svg,
  text,
  times,
  tube,
  vignette,
  water,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { onBothSides } from "../common/symmetry.mjs";
import { cattails, cypress, distantTrees, fireflies, hangingMoss } from "./bayou.mjs";
import { dragonfly, jug, lily, lilyPad, sittingFrog, SWEETHEART } from "./cast.mjs";

export const JUG_PLACES = times(25, (index) =>
  screenPoint(-0.365 + 0.18 * (index % 5), 0.82 - 0.15 * Math.floor(index / 5)),
);
export const JUG = { width: 128, height: 108, density: 1.5 };

/** A jug on its lily pad, about the origin. */
export function floatingJug(g, { rock = 0, ripple = 0 } = {}) {
  if (ripple > 0) stroke(g, oval(0, 26, 50 + ripple * 13, 21 + ripple * 6), alpha("#fff", 1 - ripple), 2);
  lilyPad(g, 0, 22, 54);
  groundShadow(g, 0, 28, 32, 0.45);
  jug(g, 0, 30, 64, rock);
}

function drawBank(g) {
  const shore = (inset) =>
    blob([
      [-120, -40],
      [250 + inset, -20],
      [214 + inset, 190],
      [252 + inset, 380],
      [206 + inset, 560],
      [290 + inset, 790],
      [-120, 820],
    ]);
  fill(g, shore(34), "#0c6c7850", { blur: 12 });
  stroke(g, shore(20), "#ffffff80", 3);
  solid(g, shore(12), "#d8b870", { depth: 6 });
  solid(g, shore(-8), "#58b034", { depth: 12 });
  clipped(g, shore(-12), () => grass(g, [0, 60, 290, 720], { flowers: ["#ffffff", "#ffd0e8"], size: 17 }));
  for (const [x, y] of [
    [236, 200],
    [232, 590],
    [276, 780],
  ])
    cattails(g, x, y, 124, { spread: 30 });
  foliage(g, 30, 110, 150, 100, { colour: "#2c8438", leafSize: 36 });
  foliage(g, 20, 720, 130, 100, { colour: "#2c8438", leafSize: 36, seed: 4 });
}

function drawNotice(g, x, y, words) {
  const board = around(x, y, 142, 92);
  groundShadow(g, x, y + 104, 30);
  tube(g, svg(`M${x} ${y}v102`), "#6a4424", 11);
  solid(g, box(...board, 10), "#b87a3c", {
    texture: () => planks(g, board, { colour: "#a8682e", size: 31 }),
    shadow: true,
  });
  text(g, words, x, y, { size: 27, width: 124, fill: GOLD_TEXT });
}

export function pond(g) {
  water(g, [0, -260, SCREEN.width, 2000], "#5cdcdc");
  glow(g, SCREEN.centre, 400, [520, 460], "#e8fff4", 0.55);
  for (const [x, y, flip] of [
    [470, 322, false],
    [880, 548, true],
    [750, 204, true],
  ])
    emoji(g, "fish", x, y, 44, { flip, tint: "#0c6c88", opacity: 0.22 });
  at(g, SCREEN.centre, 0, () => onBothSides(g, () => at(g, -SCREEN.centre, 0, drawBank)));
  drawNotice(g, 250, 330, "TAP A JUG\nTO HOP UP");
  drawNotice(g, 1116, 330, "BEWARE\nOF GATOR!");
  emoji(g, "turtle", 96, 480, 92, { flip: true, outline: "#14301c", outlineWidth: 1, shadow: true });
  emoji(g, "mushroom", 1270, 490, 60, { outline: "#14301c", outlineWidth: 1, shadow: true });
  at(g, 1074, 520, { scale: 0.5, rotate: -30 }, () => dragonfly(g));
  lilyPad(g, SCREEN.centre, 734, 84, { colour: "#2f9c48", flatness: 0.34 });
  for (const [x, colour] of [
    [380, "#ff7ab8"],
    [990, "#ffd0e8"],
  ]) {
    lilyPad(g, x, 742, 34, { notch: x });
    lily(g, x, 744, 54, colour);
  }
  lightShafts(g, 300, -100, 900, { degrees: 24, spread: 30, strength: 0.14 });
  vignette(g, WHOLE_SCREEN, 0.3, "#04302c");
}

function drawThicket(g, x) {
  stroke(g, oval(x, 582, 216, 24), "#9cd0e850", 2);
  fill(g, oval(x, 580, 200, 17), "#06281f");
  for (const [along, height] of [
    [-110, 230],
    [110, 230],
    [0, 290],
  ])
    cattails(g, x + along, 580, height, { colour: "#1c6458", spread: 72 });
  glow(g, x, 490, [110, 80], "#020c14", 1);
  for (const side of [-1, 1]) {
    glow(g, x + side * 20, 486, 26, "#f4ff6a", 0.6);
    fill(g, oval(x + side * 20, 486, 11, 8), "#f4ff8a");
    fill(g, circle(x + side * 20, 486, 4.5), "#101408");
  }
}

/** Something hides in the reeds on either side. */
export const THICKETS = [SCREEN.centre - 280, SCREEN.centre + 280];

export function nightBayou(g) {
  sky(g, [0, 0, SCREEN.width, 460], ["#040c28", "#0c2c54", "#2c6884"], { stars: 110 });
  water(g, [0, 460, SCREEN.width, SCREEN.height - 460], "#12506c");
  sun(g, SCREEN.centre, 270, 52, "#d8f0ff");
  distantTrees(g, 460, "#2c6884", "#041424");
  glow(g, SCREEN.centre, 580, [110, 170], "#d8f0ff", 0.4);
  for (const x of [50, 1316]) {
    cypress(g, x, 660, 90, "#2c3040");
    hangingMoss(g, x, 130, 190, 210, "#4c7880");
    foliage(g, x, 84, 190, 76, { colour: "#124838", leafSize: 38, seed: x });
  }
  for (const x of THICKETS) drawThicket(g, x);
  for (const x of [130, 1236]) cattails(g, x, 790, 200, { colour: "#124838", spread: 90 });
  fireflies(g, [0, 150, SCREEN.width, 520], 50);
  vignette(g, WHOLE_SCREEN, 0.5, "#020814");
}

/** The frog's sweetheart on her lily pad at (x, y), glad to be found. */
export function foundSweetheart(g, x, y) {
  glow(g, x, y - 110, 150, "#fff3b0", 0.9);
  lilyPad(g, x, y - 6, 112, { flatness: 0.24 });
  sittingFrog(g, SWEETHEART, x, y, 190, { arms: 1, mood: "grin", turn: -0.4, tilt: -6 });
  for (const [along, up, size] of [
    [-100, 200, 44],
    [96, 214, 36],
    [-56, 250, 26],
  ])
    emoji(g, "red-heart", x + along, y - up, size, { rotate: along / 6 });
}
