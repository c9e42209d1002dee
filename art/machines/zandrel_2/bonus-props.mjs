// The places and things of the bonus game.
import {
  alpha,
  arch,
  around,
  at,
  box,
  bricks,
  circle,
  clipped,
  coin,
  darken,
  emoji,
  fill,
  floor,
  gem,
  glow,
  GOLD,
  grown,
  innerShadow,
  lerp,
  lighten,
  planks,
  plaque,
  polar,
  polygon,
  polyline,
  random,
  rays,
  rivet,
  SCREEN,
  screenPoint,
  solid,
  sparkles,
  star,
  stroke,
  svg,
  text,
  THEME,
  times,
  title,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { bananaBunch, ROPE_XS, ropeLength } from "../zandrel/monkey.mjs";
import { vine } from "../zandrel/plants.mjs";
import { mask } from "./cast.mjs";
import {
  brazier,
  carvedSlab,
  fireflies,
  GLIMMER,
  LOOK,
  NIGHT_GREEN,
  nightCourt,
  nightGrowth,
  pillar,
  slab,
  STONE,
} from "./temple.mjs";

export const SEGMENT = { width: 24, height: 59 };
const CORD = "#f0506c";
export const DOOR = { width: 190, height: 250 };
export const DOOR_PLACES = [-0.33, 0.325].map((along) => screenPoint(along, 0.33));
/** The top of the altar on which the monkey stands in the super game. */
export const ALTAR = 544;
const DOORWAY = arch(0, 0, DOOR.width, DOOR.height);

export function ropeSegment(g) {
  ropeLength(g, SEGMENT.width / 2, SEGMENT.height, 6, CORD);
  solid(g, box(3, 12, 18, 6, 3), GOLD, { depth: 0 });
}

/** A golden pull with a shining stone. */
export function ropeEnd(g, width) {
  const x = width / 2;
  solid(g, svg(`M${x - 8} 0h16l4 16h-24Z`), GOLD, { depth: 2 });
  solid(g, star(x, 35, 25, { points: 10, inner: 0.82 }), GOLD, { depth: 2 });
  solid(g, circle(x, 35, 16), "#12a8a0", { depth: 3, gloss: 0.4 });
  text(g, "?", x, 35, { size: 26 });
}

function tablet(g, words, x, y, width, height) {
  plaque(g, ...around(x, y, width, height), { fill: LOOK.well, radius: 10, shadow: true });
  title(g, words, x, y - 2, { size: height * 0.62, width: width - 30, ...LOOK.lettering });
}

/** The temple's gate, from whose lintel the cords hang. */
export function gateway(g) {
  nightCourt(g, 600, SCREEN.centre, 310);
  for (const x of [70, 226, 1140, 1296]) pillar(g, x, 130, 660, 76);
  for (const x of [452, 606, 760, 914]) bananaBunch(g, x - 8, 134, 58);
  carvedSlab(g, [-10, 58, SCREEN.width + 20, 54]);
  for (const x of ROPE_XS.slice(1)) vine(g, [x - 140, 106], [x - 14, 106], 10, NIGHT_GREEN);
  for (const [from, to] of [
    [-10, 330],
    [1036, 1376],
  ])
    vine(g, [from, 100], [to, 100], 76, NIGHT_GREEN);
  for (const x of [116, 1250]) brazier(g, x, 690, 140);
  nightGrowth(g, 776);
  fireflies(g, [0, 300, SCREEN.width, 400], 44);
  vignette(g, WHOLE_SCREEN, 0.4);
  tablet(g, "PULL A ROPE!", SCREEN.centre, 745, 290, 40);
}

/** A runner from the threshold at x to the foot of the screen. */
function carpet(g, x) {
  const runner = (inset) =>
    polygon([
      [x - 92 + inset, 640],
      [x + 92 - inset, 640],
      [x + (x - SCREEN.centre) * 0.2 + 116 - inset, 780],
      [x + (x - SCREEN.centre) * 0.2 - 116 + inset, 780],
    ]);
  fill(g, runner(0), ["#7c1840", "#c42a60"], { shadow: true });
  stroke(g, runner(10), "#ffd060", 3);
  stroke(g, runner(22), "#ffd060a0", 4, { dash: [1, 10] });
}

function doorSurround(g, [x, y]) {
  const opening = around(x, y, DOOR.width, DOOR.height);
  const [left, top, width, height] = grown(opening, 22);
  const joints = () =>
    times(9, (joint) =>
      stroke(g, polyline([[x, top + width / 2], polar(x, top + width / 2, width, joint * 22.5 - 90)]), "#0c3c40", 2),
    );
  solid(g, arch(left, top, width, height - 22), "#2c8c88", { texture: joints, depth: 6, shadow: { blur: 14 } });
  stroke(g, arch(...grown(opening, 2)), GOLD, 5);
  gem(g, x, top + 8, 15, "#ee3460");
  slab(g, [left - 6, top + height - 22, width + 12, 16]);
}

/** The inner sanctum: two doorways, and between them the altar whose face shows the prize. */
export function sanctum(g) {
  bricks(g, [0, 0, SCREEN.width, 640], { colour: "#54488c", size: [96, 46] });
  floor(g, [0, 636, SCREEN.width, 132], { colour: "#5c5a9c", checker: "#4a4886", size: 84 });
  carvedSlab(g, [-10, 280, SCREEN.width + 20, 34], darken(STONE, 0.2));
  glow(g, SCREEN.centre, 260, 330, GLIMMER, 0.3, "screen");
  solid(g, circle(SCREEN.centre, 250, 88), "#2c8c88", { shadow: true });
  stroke(g, circle(SCREEN.centre, 250, 84), GOLD, 6);
  at(g, SCREEN.centre, 260, { scale: 1.45 }, () => mask(g, 0.4));
  for (const x of [70, 226, 1140, 1296]) pillar(g, x, 84, 660, 76);
  for (const [x, y] of DOOR_PLACES) {
    carpet(g, x);
    doorSurround(g, [x, y]);
    brazier(g, x, 282, 96);
  }
  for (const [from, to] of [
    [220, 520],
    [846, 1146],
  ])
    vine(g, [from, 70], [to, 60], 90, NIGHT_GREEN);
  slab(g, [SCREEN.centre - 112, ALTAR, 224, 130]);
  slab(g, [SCREEN.centre - 128, ALTAR - 10, 256, 22], lighten(STONE, 0.15));
  slab(g, [SCREEN.centre - 128, ALTAR + 128, 256, 20]);
  plaque(g, SCREEN.centre - 100, ALTAR + 18, 200, 104, { fill: LOOK.well, radius: 8 });
  text(g, "SUPER PRIZE", SCREEN.centre, ALTAR + 138, { size: 17, fill: THEME.cream });
  for (const x of [148, 1218]) brazier(g, x, 710, 160);
  nightGrowth(g, 776);
  vignette(g, WHOLE_SCREEN, 0.5);
  tablet(g, "KNOCK AT A DOOR!", SCREEN.centre, 112, 440, 64);
}

/** The door in its own frame: `open` slides its halves apart, and `inside(g)` is what they hide. */
export function door(g, open, inside) {
  const { width, height } = DOOR;
  const wood = "#a8482c";
  const drawHalf = () => {
    planks(g, [0, 0, width / 2, height], { colour: wood, size: width / 6, vertical: true });
    for (const level of [56, 196]) {
      fill(g, box(0, level, width / 2, 16), GOLD, { shadow: true });
      times(4, (stud) => rivet(g, 12 + stud * 23, level + 8, 3, "#c07818"));
    }
    fill(g, box(0, 0, 2, height), "#2a0c08");
  };
  clipped(g, DOORWAY, () => {
    fill(g, DOORWAY, ["#08041c", "#1c1444"]);
    fill(g, box(0, height - 44, width, 44), ["#181238", "#3c3670"]);
    inside?.(g);
    for (const flip of [false, true]) at(g, width / 2, 0, { flip }, () => at(g, (open * width) / 2, 0, drawHalf));
  });
  innerShadow(g, DOORWAY, "#000000b0", 10, 0, 3);
}

/** The hoard behind a door, lit up as t runs. */
export function hoard(g, t) {
  const next = random("hoard");
  glow(g, 95, 160, lerp(90, 190, t), "#ffd040");
  rays(g, 95, 170, lerp(70, 190, t), { rotate: t * 24 });
  times(7, (row) =>
    times(3 + row * 2, (_, along) =>
      coin(g, 95 + (along - 0.5) * (34 + row * 26), 158 + row * 14 + next(-3, 3), 12, { turn: next(0.25) }),
    ),
  );
  emoji(g, "crown", 95, 132, 68, { rotate: -8, outline: "#5a2a08", outlineWidth: 1 });
  gem(g, 56, 200, 15, "#ee3460");
  gem(g, 132, 214, 16, "#28e0d0");
  sparkles(g, [20, 70, 150, 150], { count: 8, size: 20, t });
}

/** The cobweb behind a door, coming out of the dark as t runs. */
export function cobweb(g, t) {
  const hub = [110, 100];
  const silk = alpha("#dce4ff", lerp(0.25, 0.8, t));
  times(10, (spoke) => stroke(g, polyline([hub, polar(...hub, 190, spoke * 36)]), silk, 1.2));
  times(6, (ring) => {
    const radius = 20 + ring * 21;
    const sags = times(
      10,
      (spoke) => `Q${polar(...hub, radius * 0.84, spoke * 36 + 18)} ${polar(...hub, radius, spoke * 36 + 36)}`,
    );
    stroke(g, svg(`M${polar(...hub, radius, 0)}${sags.join("")}`), silk, 1);
  });
}

export function questionMark(g, x, y, lit) {
  if (lit) glow(g, x, y, 70, "#fff0a0");
  solid(g, circle(x, y, 38), lit ? "#28e0d0" : "#14706c", { depth: 5 });
  stroke(g, circle(x, y, 37), GOLD, 5);
  title(g, "?", x, y - 2, { size: 60 });
}
