// What the doorway shows: the store room of the box game, and the vault of the lock game with its door.
import {
  across,
  alongEdge,
  around,
  box,
  bricks,
  chest,
  circle,
  coin,
  darken,
  fill,
  floor,
  gem,
  gloss,
  glow,
  GOLD,
  grown,
  innerShadow,
  IRON,
  lerp,
  lighten,
  placed,
  plaque,
  POSES,
  puppet,
  radial,
  random,
  rays,
  ribbon,
  rivet,
  SCREEN,
  screenPoint,
  slanted,
  solid,
  sparkles,
  stroke,
  svg,
  times,
  title,
} from "../../kit/machine/index.mjs";
import { ROBOT } from "./cast.mjs";
import { BRASS, cog, COPPER } from "./tools.mjs";
import { blueprint, dial, hangingLamp, pipe, WALL } from "./workshop.mjs";

export const ROOM = placed(screenPoint(0, 0.438), [0.5, 0.45], 840, 540);
export const DOOR_HALF = { width: 408, height: 500 };
export const GAUGE_WINDOW = { width: 84, height: 25 };

/** A lit lamp of a meter, from its top-left corner. */
export function drawLamp(g) {
  const glass = box(0, 0, GAUGE_WINDOW.width, GAUGE_WINDOW.height, 8);
  fill(g, glass, ["#ff8a6a", "#ff2a1c", "#d01010"]);
  glow(g, GAUGE_WINDOW.width / 2, GAUGE_WINDOW.height / 2, [40, 12], "#ffe680");
  gloss(g, glass, 0.6);
}

/** One collection's meter: its value on top, five lamps, and a dial for the tool's icon. */
function drawGauge(g, column) {
  const point = (up) => screenPoint(-0.185 + 0.19 * column, up);
  const [x] = point(0);
  solid(g, box(x - 62, 226, 124, 266, [10, 10, 50, 50]), across(["#a04a1c", "#f09a58", COPPER, "#8a3a14"]), {
    shadow: true,
  });
  plaque(g, ...around(...point(0.69), 136, 42), { fill: ["#04161a", "#0e3a40"], shadow: true });
  times(5, (find) => {
    const [, y] = point(0.483 + 0.04 * find);
    plaque(g, ...around(x, y, GAUGE_WINDOW.width + 5, GAUGE_WINDOW.height + 4), {
      radius: 9,
      thickness: 2.5,
      fill: ["#1c0808", "#4a1414"],
    });
    for (const side of [-1, 1]) rivet(g, x + side * 53, y, 2.6, BRASS);
  });
  solid(g, circle(...point(0.41), 41), GOLD, { depth: 2 });
  solid(g, circle(...point(0.41), 36), radial(["#2c8a90", "#0c3440"]), { depth: 0 });
}

export function drawStoreRoom(g) {
  bricks(g, ROOM, { colour: WALL, size: [54, 24] });
  fill(g, box(...ROOM), ["#04102880", "#04102820", "#04102860"]);
  pipe(
    g,
    [
      [260, 196],
      [1110, 196],
    ],
    14,
  );
  pipe(
    g,
    [
      [1050, 196],
      [1050, 480],
      [880, 480],
    ],
    12,
  );
  pipe(
    g,
    [
      [500, 340],
      [880, 340],
    ],
    12,
  );
  dial(g, 1050, 400, 22);
  cog(g, 956, 300, 44);
  cog(g, 938, 366, 28, { colour: "#8a94a6", teeth: 8 });
  blueprint(g, 400, 380, -5);
  floor(g, [ROOM[0], 570, ROOM[2], 110], { colour: "#6a4a3a", checker: "#a8805c", size: 56 });
  solid(g, box(ROOM[0], 560, ROOM[2], 12), "#4a2c1c", { depth: 2 });
  hangingLamp(g, 396, 250, 380);
  hangingLamp(g, 976, 236, 380);
  times(3, (column) => drawGauge(g, column));
  ribbon(g, ...around(686, 190, 330, 50), { label: "PICK A BOX" });
}

export function drawVault(g) {
  const next = random("hoard");
  bricks(g, ROOM, { colour: "#5a2c8c", size: [54, 24] });
  rays(g, 683, 340, 460, { count: 18, strength: 0.6 });
  glow(g, 683, 340, 280, "#ffe066", 0.9);
  floor(g, [ROOM[0], 540, ROOM[2], 140], { colour: "#3a2060", checker: "#6a44a0", size: 56 });
  for (const x of [400, 966]) {
    solid(g, svg(`M${x - 170} 610Q${x - 60} 470 ${x} 462Q${x + 60} 470 ${x + 170} 610Z`), "#e8a018");
    times(70, (_, t) =>
      coin(g, x + next(-1, 1) * lerp(30, 160, t), lerp(470, 612, t), 12, { turn: next(0.35), rotate: next(180) }),
    );
    chest(g, x, 486, 110, { open: 1 });
    ["#3cc8ff", "#ff3c8c", "#4ade50"].forEach((colour, index) =>
      gem(g, x - 70 + index * 70, next(560, 600), 16, colour),
    );
  }
  solid(g, box(540, 486, 286, 110, 6), "#8a2438");
  solid(g, box(520, 584, 326, 24, 6), GOLD, { depth: 3 });
  solid(g, box(524, 472, 318, 20, 6), GOLD, { depth: 3 });
  puppet(g, ROBOT, POSES.cheer, 683, 476, 270);
  sparkles(g, [320, 190, 720, 330], { count: 22, size: 18 });
  // The game writes the door's multiplier at the right end.
  plaque(g, ...around(683, 523, 316, 54), { shadow: true });
  title(g, "SUPER PRIZE  x", 645, 522, { size: 31 });
}

/** The left half of the vault's door, from its top-left corner. */
export function drawDoorHalf(g) {
  const { width, height } = DOOR_HALF;
  const steel = "#3a6c8c";
  fill(g, box(0, 0, width, height), slanted([lighten(steel, 0.2), steel, darken(steel, 0.45)]));
  for (const top of [26, 258]) {
    const plate = [30, top, 306, 216];
    fill(g, box(...plate, 12), "#08182c50");
    innerShadow(g, box(...plate, 12), "#000000a0", 8, 0, 3);
    alongEdge(grown(plate, 8), 38, (x, y) => rivet(g, x, y, 3.4));
  }
  cog(g, 96, 390, 52, { colour: "#4c86a8" });
  cog(g, 158, 434, 28, { colour: "#4c86a8", teeth: 8 });
  cog(g, 180, 84, 38, { colour: "#4c86a8" });
  solid(g, box(width - 44, -4, 43, height + 8), "#1c2c44", { depth: 4 });
  stroke(g, svg(`M${width - 44} 0V${height}`), BRASS, 3);
  times(5, (lock) => {
    const level = height / 2 + (0.475 - 0.29 - 0.09 * lock) * SCREEN.height - 19;
    solid(g, box(width - 40, level - 5, 38, 10, 4), IRON, { depth: 2 });
    rivet(g, width - 33, level, 2.6);
  });
}
