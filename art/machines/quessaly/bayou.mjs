// The bayou: cypresses hung with moss, cattails, and the stilt house that stands beside the reels.
import {
  across,
  alpha,
  arch,
  at,
  box,
  CABINET_AREA,
  circle,
  curve,
  darken,
  emoji,
  fill,
  foliage,
  glow,
  GOLD,
  hump,
  leaf,
  lerp,
  lighten,
  lightShafts,
  logs,
  mix,
  oval,
  planks,
  radial,
  random,
  SCREEN,
  sky,
  solid,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
  water,
  wave,
} from "../../kit/machine/index.mjs";
import { firefly, lily, lilyPad } from "./cast.mjs";

const WATERLINE = 452;
const EVENING = ["#1c5c58", "#6aa850", "#e8e070", "#ffc860"];

/** A clump of reeds and cattails that grows from about (x, y). */
export function cattails(g, x, y, height, { colour = "#4c9c2c", spread = 40, seed = x } = {}) {
  const next = random(seed);
  const place = () => [x + next(-spread, spread), y + next(-4, 6)];
  times(Math.round(spread / 12), () =>
    at(g, ...place(), { rotate: next(-10, 10), scale: (height / 100) * next(0.8, 1.05) }, () => {
      stroke(g, svg("M0 0V-100"), darken(colour, 0.2), 1.6);
      fill(g, box(-3.5, -93, 7, 24, 3.5), across([mix(colour, "#c07838", 0.8), mix(colour, "#4a2410", 0.85)]));
    }),
  );
  times(Math.round(spread / 2.5), (_, t) => {
    const [tall, bend] = [height * next(0.45, 0.9), height * next(-0.28, 0.28)];
    const blade = svg(`M-5 0Q-5 ${-tall * 0.6} ${bend} ${-tall}Q3 ${-tall * 0.55} 5 0Z`);
    at(g, ...place(), () => fill(g, blade, [lighten(colour, t * 0.3), darken(colour, 0.55 - t * 0.3)]));
  });
}

export function hangingMoss(g, x, y, width, length, colour) {
  const next = random(x);
  times(Math.round(width / 5), (_, t) => {
    const [left, drop] = [x + (t - 0.5) * width, length * (0.3 + 0.7 * hump(t)) * next(0.6, 1)];
    fill(g, svg(`M${left - 5} ${y}q${next(-4, 6)} ${drop * 0.6} 5 ${drop}q${next(-2, 6)} ${-drop * 0.5} 5 ${-drop}Z`), [
      darken(colour, 0.2),
      alpha(lighten(colour, next(0.3)), 0.9),
    ]);
  });
}

/** A cypress trunk with its flared foot in the water at (x, y), running off the top of the screen. */
export function cypress(g, x, y, width, colour, lit = true) {
  const half = width / 2;
  const trunk = svg(
    `M${-half * 2.4} 0Q${-half} ${-width * 0.7} ${-half} ${-width * 2.2}L${-half * 0.7} ${-y}H${half * 0.8}L${half} ${-width * 2.2}Q${half} ${-width * 0.7} ${half * 2.4} 0Q0 ${width * 0.2} ${-half * 2.4} 0Z`,
  );
  const furrows = () =>
    [-0.6, -0.2, 0.25, 0.6].forEach((along) =>
      stroke(
        g,
        svg(
          `M${along * half * 2.6} 6Q${along * half} ${-width * 0.8} ${along * half} ${-width * 2.4}L${along * half * 0.7} ${-y}`,
        ),
        alpha(darken(colour, 0.55), 0.6),
        2.5,
      ),
    );
  at(g, x, y, () => {
    fill(g, box(-half * 1.6, 0, half * 3.2, width * 1.4), [alpha(darken(colour, 0.4), 0.5), alpha(colour, 0)], {
      blur: 3,
    });
    if (lit) solid(g, trunk, colour, { texture: furrows, depth: 14 });
    else fill(g, trunk, colour);
  });
}

/** Two ranks of trees that fade into the haze. */
export function distantTrees(g, level, haze, shade) {
  const next = random("trees");
  for (const [depth, count, width] of [
    [0.28, 17, 16],
    [0.55, 10, 28],
  ]) {
    const colour = mix(haze, shade, depth);
    times(count, (_, t) => {
      const x = t * SCREEN.width + next(-30, 30);
      cypress(g, x, level + depth * 36, width * next(0.8, 1.3), colour, false);
      const crown = next(70, 190) - depth * 60;
      times(7, () => fill(g, oval(x + next(-70, 70), crown + next(-60, 20), next(36, 66), next(16, 28)), colour));
      hangingMoss(g, x + next(-50, 50), crown + 10, 50, 110, colour);
    });
    glow(g, SCREEN.centre, level, [1100, 90], haze, 0.7);
  }
}

export function fireflies(g, [x, y, width, height], count) {
  const next = random("fireflies");
  times(count, () => firefly(g, x + next(width), y + next(height), next(2, 5)));
}

function stiltHouse(g, x, y) {
  const wall = [-84, -218, 168, 128];
  at(g, x, y, () => {
    for (const stilt of [-96, -34, 34, 96]) {
      stroke(g, oval(stilt, 2, 17, 4), "#ffffff70", 1.5);
      tube(g, svg(`M${stilt} 0V-84`), "#6a4424", 11);
    }
    tube(g, svg("M-96-20L-34-76M96-20L34-76"), "#5a3a20", 6);
    solid(g, box(...wall), "#a8703c", {
      texture: () => planks(g, wall, { colour: "#a8703c", size: 21, vertical: true }),
    });
    solid(g, arch(16, -186, 48, 96), "#2f7f8a", { depth: 4 });
    solid(g, circle(54, -134, 3.5), GOLD, { depth: 0 });
    glow(g, -40, -156, 76, "#ffc84a", 0.8);
    solid(g, circle(-40, -156, 27), "#6a4424");
    fill(g, circle(-40, -156, 21), radial(["#fffbd0", "#ffb83c"]));
    stroke(g, svg("M-61-156h42M-40-177v42"), "#6a4424", 3);
    const straws = () =>
      times(26, (_, t) => stroke(g, svg(`M${lerp(-36, 36, t)}-300L${lerp(-122, 122, t)}-196`), "#7a5a1c90", 1.6));
    solid(g, svg(`M-116-206Q-70-240-34-294H34Q70-240 116-206${"l-14.5 10l-14.5-10".repeat(8)}Z`), "#d8b050", {
      texture: straws,
      shadow: true,
    });
    solid(g, box(-116, -94, 232, 14, 4), "#8a5a2c", { shadow: true });
  });
}

function punt(g, x, y) {
  at(g, x, y, () => {
    stroke(g, oval(0, 2, 104, 11), "#ffffff70", 2);
    solid(g, oval(0, -30, 88, 12), "#4a2c18", { depth: 0 });
    emoji(g, "banjo", 6, -52, 84, { outline: "#3a1a12", outlineWidth: 1 });
    const strakes = () => stroke(g, svg("M-100-28Q0 0 100-28"), "#fff1c9", 5);
    solid(g, svg("M-102-40Q0-10 102-40Q92 0 58 4H-58Q-92 0-102-40Z"), "#c8482c", { texture: strakes });
  });
}

function backwater(g) {
  sky(g, [0, 0, SCREEN.width, WATERLINE], EVENING);
  sun(g, 1150, 340, 38);
  water(g, [0, WATERLINE, SCREEN.width, SCREEN.height - WATERLINE], "#2c9c8c");
  distantTrees(g, WATERLINE, "#d8e488", "#14544c");
}

function bayou(g) {
  backwater(g);
  stiltHouse(g, 176, 560);
  cypress(g, 8, 600, 70, "#5c4430");
  tube(g, svg("M1300 230Q1190 200 1130 90"), "#5c4430", 18);
  cypress(g, 1310, 580, 84, "#5c4430");
  for (const [x, length] of [
    [70, 150],
    [220, 110],
    [1130, 150],
    [1240, 170],
    [1340, 120],
  ])
    hangingMoss(g, x, 120, 70, length, "#9cb878");
  for (const [x, y] of [
    [40, 84],
    [220, 72],
    [1140, 86],
    [1320, 88],
  ])
    foliage(g, x, y, 130, 62, { colour: "#2c8438", leafSize: 32, seed: x });
  punt(g, 1160, 596);
  for (const [x, y, radius] of [
    [330, 600, 40],
    [420, 634, 46],
    [250, 636, 34],
    [440, 566, 28],
    [740, 640, 30],
    [1060, 640, 36],
  ])
    lilyPad(g, x, y, radius, { notch: x });
  lily(g, 330, 602, 62);
  lily(g, 1060, 642, 52, "#ffd0e8");
  cattails(g, 90, 670, 190, { spread: 70 });
  cattails(g, 1310, 670, 180, { spread: 60 });
  lightShafts(g, 1200, 60, 560, { degrees: -18, spread: 26, strength: 0.18 });
  fireflies(g, [0, 180, SCREEN.width, 440], 46);
  vignette(g, CABINET_AREA, 0.45, "#04201c");
}

/** A creeper winds along the frame, with a lily at each lower corner. */
function growCreeper(g, [x, y, width, height]) {
  const next = random("creeper");
  const turns = Math.round(width / 90);
  for (const level of [y + 4, y + height - 5]) {
    const stem = times(turns * 4, (_, t) => [x + t * width, level + wave(t, turns) * 5]);
    tube(g, curve(stem), "#3c8a28", 5);
    stem.forEach((place, index) => {
      const outwards = level < y + height / 2 ? 0 : 180;
      if (index % 2 === 0)
        leaf(g, ...place, next(17, 25), outwards + next.pick([-65, 65]), next.pick(["#62bd35", "#8cd440"]));
    });
  }
  for (const corner of [x + 12, x + width - 12])
    lily(g, corner, y + height + Math.min(12, width * 0.02), Math.min(70, width * 0.16));
}

const FRAME_WOOD = "#5c3c24";

export const LOOK = {
  name: "Quessaly",
  scenery: bayou,
  frame: {
    material: "wood",
    colour: FRAME_WOOD,
    radius: 20,
    trim: GOLD,
    texture: (g, outer) => logs(g, outer, { colour: lighten(FRAME_WOOD, 0.14), size: 29, vertical: true }),
    ornament: growCreeper,
  },
  reels: { colour: "#f4fcd8", shade: "#8cbc70" },
  indicators: "round",
  well: ["#04160f", "#0f3c2c"],
  lettering: { fill: ["#fcffd8", "#d4f84c", "#6cc828"], outline: "#0c3018" },
  cloth: "#14666c",
};
