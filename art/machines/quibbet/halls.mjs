// The two places of the bonus game: the gallery with its carts on a trestle, and the treasure vault.
import {
  at,
  box,
  bricks,
  BRONZE,
  chest,
  coin,
  darken,
  gem,
  glow,
  GOLD,
  groundShadow,
  lerp,
  lighten,
  lightShafts,
  random,
  rivet,
  SCREEN,
  screenPoint,
  solid,
  sparkles,
  star,
  stroke,
  svg,
  times,
} from "../../kit/machine/index.mjs";
import { goldNuggets, RUBY, shovel } from "./gear.mjs";
import { AMETHYST, AQUA, cavern, glowingCrystals, ground, hangingLantern, sideWalls, timber, track } from "./mine.mjs";

/** Where the game puts the carts' centres, the levers' feet and the chests' centres. */
export const CARTS = times(5, (index) => screenPoint(-0.4 + 0.2 * index, 0.725));
const LEVERS = times(5, (index) => screenPoint(-0.34 + 0.2 * index, 0.17));
export const CHESTS = times(2, (index) => screenPoint(-0.11 + 0.34 * index, 0.55 - 0.01 * index));
export const CHEST = { width: 120, height: 130 };

const TRACK_LEVEL = CARTS[0][1] + 60;
const DECK_LEVEL = TRACK_LEVEL + 28;

function trestle(g) {
  for (const x of [236, SCREEN.width - 236]) {
    timber(g, x, DECK_LEVEL, x, 600, 38);
    for (const side of [-1, 1]) timber(g, x + side * 8, DECK_LEVEL + 96, x + side * 92, DECK_LEVEL + 4, 20);
  }
  LEVERS.forEach(([x, foot]) => {
    const chain = svg(`M${x - 14} ${DECK_LEVEL}V${foot - 30}`);
    stroke(g, chain, "#161428", 5);
    stroke(g, chain, "#8890b0", 3, { dash: [6, 6] });
    groundShadow(g, x, foot - 2, 46);
  });
  timber(g, -20, DECK_LEVEL, SCREEN.width + 20, DECK_LEVEL, 26);
  track(g, TRACK_LEVEL);
  LEVERS.forEach(([x]) => {
    solid(g, star(x - 2, DECK_LEVEL + 10, 16, { points: 9, inner: 0.74 }), BRONZE, { depth: 2, shadow: true });
    rivet(g, x - 2, DECK_LEVEL + 10, 5);
  });
}

export function gallery(g) {
  cavern(g, 580, ["#120c30", "#28408c", "#2aa8c0"]);
  times(6, (index, t) =>
    glowingCrystals(g, lerp(310, 1060, t), 574, 34 + (index % 3) * 12, index % 2 ? AQUA : AMETHYST),
  );
  ground(g, 570);
  sideWalls(g, 600);
  for (const x of [236, SCREEN.width - 236]) hangingLantern(g, x, 40, 160);
  CARTS.forEach(([x, y]) => glow(g, x, y, 120, "#ffc060", 0.35, "screen"));
  trestle(g);
  glow(g, SCREEN.centre, 650, [520, 90], "#ffc080", 0.35, "screen");
  glowingCrystals(g, 96, 740, 190, AMETHYST, 12);
  glowingCrystals(g, 200, 756, 90, AQUA, 20);
  glowingCrystals(g, 1270, 744, 200, AQUA, -12);
  glowingCrystals(g, 1156, 760, 84, RUBY, -18);
  at(g, 1164, 556, { rotate: -12 }, shovel);
  for (const [x, y] of [
    [420, 728],
    [930, 716],
  ])
    at(g, x, y, { scale: 0.42 }, goldNuggets);
}

/** A chest about the centre of its frame. */
export const treasureChest = (g, options) => chest(g, 0, CHEST.height / 2 - 2, 112, { colour: "#1f8c9c", ...options });

const VAULT_STONE = "#8a5a78";

function pedestal(g, [x, y]) {
  const top = y + CHEST.height / 2 - 4;
  lightShafts(g, x, -60, top + 190, { spread: 10, count: 3, strength: 0.3, seed: x });
  groundShadow(g, x, top + 66, 96);
  solid(g, box(x - 52, top + 10, 104, 48), VAULT_STONE);
  gem(g, x, top + 33, 13, AQUA);
  solid(g, box(x - 66, top + 52, 132, 16, 4), lighten(VAULT_STONE, 0.1));
  solid(g, box(x - 68, top, 136, 16, 4), GOLD, { depth: 2, shadow: true });
}

function hoard(g, x, y, width) {
  const next = random(x);
  const height = width * 0.62;
  glow(g, x, y - height / 2, width * 1.7, "#ffb030", 0.5, "screen");
  groundShadow(g, x, y + 4, width * 1.25, 0.7);
  solid(
    g,
    svg(`M${x - width} ${y}Q${x} ${y - 2 * height} ${x + width} ${y}Q${x} ${y + 24} ${x - width} ${y}Z`),
    "#e09a14",
  );
  const onHeap = (along, up) => [x + along * width * 0.92, y - up * height * (1 - along * along) + 2];
  times(Math.round(width * 0.5), () =>
    coin(g, ...onHeap(next(-1, 1), next()), 11, { turn: next(0.3), rotate: next(40, 140) }),
  );
  [RUBY, AQUA, "#40e070"].forEach((colour, index) =>
    gem(g, ...onHeap(index * 0.5 - 0.5, next(0.3, 0.8)), 15, colour, { rotate: next(-30, 30) }),
  );
  sparkles(g, [x - width / 2, y - height, width, height * 0.8], { count: 5, size: 18, seed: x });
}

export function vault(g) {
  const daisCentre = (CHESTS[0][0] + CHESTS[1][0]) / 2 - 30;
  cavern(g, 450, ["#1c0820", "#5a1c50", "#c8603c"]);
  ground(g, 440, "#4c2c4c");
  sideWalls(g, 560, "#5c3460");
  times(3, (step) => {
    const [half, top] = [372 - step * 34, 540 - step * 26];
    const riser = [daisCentre - half, top, 2 * half, 20];
    const tread = svg(`M${daisCentre - half} ${top}l44-50h${2 * half - 88}l44 50Z`);
    solid(g, tread, lighten(VAULT_STONE, 0.1), { depth: 0 });
    bricks(g, riser, { colour: darken(VAULT_STONE, 0.2), size: [68, 20], seed: step });
  });
  glowingCrystals(g, 330, 452, 150, AMETHYST, -8);
  glowingCrystals(g, 1070, 452, 160, RUBY, 8);
  CHESTS.forEach((place) => pedestal(g, place));
  for (const x of [400, 1040]) hangingLantern(g, x, 40, 190);
  glow(g, SCREEN.centre, 660, [380, 80], "#ffc080", 0.35, "screen");
  hoard(g, 210, 690, 180);
  hoard(g, 1160, 700, 190);
}
