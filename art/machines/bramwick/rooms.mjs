// The two places of the bonus game: the kitchen with its copper boiler, and the dining room.
import {
  across,
  arch,
  around,
  at,
  box,
  bricks,
  capsule,
  circle,
  clipped,
  emoji,
  fill,
  flame,
  floor,
  glow,
  GOLD,
  groundShadow,
  IRON,
  lerp,
  lighten,
  oval,
  polar,
  polygon,
  polyline,
  rivet,
  SCREEN,
  screenPoint,
  SILVER,
  solid,
  stroke,
  svg,
  times,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { bottleRow, moulding, nightWindow, panelling, pendantLamp, wallpaper } from "./bistro.mjs";
import { COPPER } from "./tableware.mjs";

/** The game shows the scenery at this scale. */
export const SCENERY_SCALE = 0.8;
export const CAPS = times(5, (index) => screenPoint(-0.248 + 0.13 * index, 0.6));
export const PLATES = times(2, (index) => screenPoint(-0.2 + 0.4 * index, 0.58));
export const BOILER_AREA = around(SCREEN.width / 1.995, screenPoint(0, 0.569)[1], 680, 560);

const FLOOR_LINE = 560;
const BOILER_CENTRE = CAPS[2][0];
const FIREBOX = [800, 462, 132, 100];

function panRail(g, x, y) {
  tube(g, svg(`M${x - 120} ${y}h240`), "#c4ccda", 6);
  [36, 28, 40].forEach((radius, index) =>
    at(g, x + (index - 1) * 78, y, () => {
      solid(g, box(-5, -4, 10, 60, 5), "#3c3448", { shadow: true });
      solid(g, circle(0, 48 + radius, radius), COPPER, { shadow: true, depth: 4 });
      stroke(g, circle(0, 48 + radius, radius * 0.72), "#6e2c1270", 2);
    }),
  );
}

function worktop(g, x, foods) {
  const level = 470;
  groundShadow(g, x, 600, 170);
  panelling(g, [x - 128, level + 12, 256, 118], "#1a7470");
  solid(g, box(x - 140, level - 4, 280, 18, 5), "#d8a060", { depth: 3, shadow: true });
  foods.forEach((name, index) =>
    emoji(g, name, x + (index - 1) * 84, level, 72, {
      anchor: [0.5, 1],
      outline: "#3a1a12",
      outlineWidth: 1,
      filter: "saturate(1.2)",
    }),
  );
}

export function kitchen(g) {
  bricks(g, [0, 0, SCREEN.width, 330], { colour: "#ecdcbc", mortar: "#a8906c", size: [72, 36] });
  bricks(g, [0, 330, SCREEN.width, FLOOR_LINE - 330], {
    colour: "#1f8880",
    mortar: "#0c4444",
    size: [46, 46],
    stagger: 0,
  });
  moulding(g, [-10, 322, SCREEN.width + 20, 14], "#c8682c");
  floor(g, [0, FLOOR_LINE, SCREEN.width, SCREEN.height - FLOOR_LINE], {
    colour: "#e0ccac",
    checker: "#8c3428",
    size: 64,
  });
  panRail(g, 196, 130);
  for (const level of [172, 290]) {
    bottleRow(g, 1076, 1290, level, 80, level);
    moulding(g, [1044, level, 280, 12]);
  }
  worktop(g, 180, ["baguette-bread", "cheese-wedge", "canned-food"]);
  worktop(g, 1196, ["pancakes", "tomato", "bell-pepper"]);
  glow(g, FIREBOX[0] + 60, 640, [260, 70], "#ff9030", 0.6, "screen");
  vignette(g, WHOLE_SCREEN, 0.6);
}

function gauge(g, x, y, degrees) {
  solid(g, circle(x, y, 27), GOLD, { depth: 2, shadow: true });
  solid(g, circle(x, y, 21), "#fffaf0", { depth: 3 });
  times(7, (mark) => fill(g, circle(...polar(x, y, 16, mark * 40 - 120), 1.8), mark > 4 ? "#e02828" : "#303848"));
  stroke(g, polyline([[x, y], polar(x, y, 15, degrees)]), "#e02828", 2.5);
  rivet(g, x, y, 3);
}

function boilerStove(g, x) {
  const enamel = "#2c3458";
  groundShadow(g, x, 594, 322, 0.7);
  for (const side of [-1, 1]) solid(g, capsule(x + side * 256, 566, 17, x + side * 266, 588, 10), GOLD, { depth: 3 });
  solid(g, box(x - 284, 424, 568, 152, 10), enamel, { depth: 8 });
  for (const left of [x - 258, x - 84]) {
    solid(g, box(left, 456, 156, 102, 8), lighten(enamel, 0.1), { shadow: true, depth: 5 });
    stroke(g, box(left + 8, 464, 140, 86, 5), GOLD, 1.5);
    tube(g, svg(`M${left + 34} 484h88`), "#f0b830", 7);
  }
  solid(g, arch(FIREBOX[0] - 10, FIREBOX[1] - 10, FIREBOX[2] + 20, FIREBOX[3] + 14), GOLD, { depth: 3 });
  fill(g, arch(...FIREBOX), "#1a0806");
  solid(g, box(x - 298, 412, 596, 22, 7), SILVER, { depth: 3, shadow: true });
}

export function boiler(g) {
  const x = BOILER_CENTRE;
  const tank = box(x - 300, 196, 600, 206, 70);
  for (const side of [-1, 1]) {
    tube(g, svg(`M${x + side * 214} 210V150q0-34 ${-side * 34}-34H${x + side * 30}`), "#e08844", 20);
    solid(g, box(x + side * 214 - 17, 184, 34, 14, 4), GOLD, { depth: 2 });
    solid(g, box(x + side * 190 - 34, 386, 68, 30), IRON, { depth: 3 });
  }
  solid(g, box(x - 38, 46, 76, 110), COPPER, { depth: 0, shadow: true });
  solid(g, svg(`M${x - 130} 200Q${x - 110} 136 ${x - 40} 128H${x + 40}Q${x + 110} 136 ${x + 130} 200Z`), COPPER, {
    shadow: true,
  });
  solid(g, box(x - 48, 108, 96, 22, 6), GOLD, { depth: 3 });
  const seams = () => {
    for (const level of [222, 380]) {
      stroke(g, svg(`M${x - 300} ${level}h600`), "#6e2c1290", 2);
      times(26, (_, t) => rivet(g, lerp(x - 280, x + 280, t), level + (level < 300 ? -8 : 8), 3, "#ffd0a0"));
    }
  };
  const plating = [
    [0, "#b85c28"],
    [0.14, "#ffd0a0"],
    [0.3, "#ec9450"],
    [0.7, "#c0622a"],
    [1, "#7a3214"],
  ];
  solid(g, tank, plating, { texture: seams, depth: 12, shadow: { blur: 16, y: 6 } });
  gauge(g, x - 44, 168, -40);
  gauge(g, x + 44, 168, 70);
  boilerStove(g, x);
}

export function boilerFire(g) {
  const [x, y, width, height] = FIREBOX;
  clipped(g, arch(...FIREBOX), () => {
    glow(g, x + width / 2, y + height, 110, "#ff7a1c");
    [58, 84, 92, 64].forEach((size, index) => flame(g, x + 22 + index * 29, y + height + 4, size, index * 0.3));
    times(5, (_, t) => solid(g, box(lerp(x + 14, x + width - 20, t), y + height - 34, 6, 40, 3), IRON, { depth: 0 }));
  });
}

function curtains(g) {
  const velvet = across(times(9, (fold) => (fold % 2 ? "#c8243c" : "#70102c")));
  for (const flip of [false, true])
    at(g, SCREEN.centre, 0, { flip }, () => {
      solid(g, svg("M210 40H380V566H306Q312 440 336 380Q230 280 210 40Z"), velvet, { shadow: true, depth: 6 });
      solid(g, box(328, 372, 56, 13, 6), GOLD, { depth: 2 });
    });
  times(5, (swag) => {
    const drape = svg(`M${303 + swag * 152} 40h152v34q-76 66-152 0Z`);
    solid(g, drape, "#b01c38", { shadow: true, depth: 10 });
    stroke(g, svg(`M${303 + swag * 152} 74q76 66 152 0`), GOLD, 5);
  });
}

function banquetTable(g) {
  const x = SCREEN.centre;
  const hem = times(8, () => "q-37 26-74 0").join("");
  const folds = across(times(17, (fold) => (fold % 2 ? "#fffaf4" : "#d4c8d0")));
  groundShadow(g, x, 596, 340, 0.6);
  for (const side of [-1, 1]) {
    solid(g, capsule(x + side * 246, 480, 20, x + side * 246, 586, 9), "#7a3420");
    solid(g, oval(x + side * 246, 590, 18, 8), GOLD, { depth: 2 });
  }
  solid(g, svg(`M${x - 296} 396h592v96${hem}Z`), folds, { depth: 4, shadow: true });
  stroke(g, svg(`M${x + 296} 480${hem}`), "#e0a830", 4);
  solid(
    g,
    polygon(
      [
        [x - 270, 340],
        [x + 270, 340],
        [x + 298, 402],
        [x - 298, 402],
      ],
      6,
    ),
    "#fffaf4",
    { depth: 3 },
  );
  groundShadow(g, x, 372, 34);
  solid(g, svg(`M${x - 6} 320v34q-4 10-22 16q28 10 56 0q-18-6-22-16v-34Z`), GOLD, { depth: 2 });
}

export function diningRoom(g) {
  wallpaper(g, FLOOR_LINE);
  panelling(g, [0, 430, SCREEN.width, FLOOR_LINE - 430]);
  floor(g, [0, FLOOR_LINE, SCREEN.width, SCREEN.height - FLOOR_LINE], { colour: "#9a5428", size: 56 });
  for (const x of [156, SCREEN.width - 156]) {
    nightWindow(g, x, 120, 170, 270);
    groundShadow(g, x, 640, 70);
    emoji(g, "potted-plant", x, 644, 170, { anchor: [0.5, 1], outline: "#1a2a12", outlineWidth: 1 });
  }
  solid(g, oval(SCREEN.centre, 668, 420, 70), "#8c1830", { depth: 0, shadow: true });
  stroke(g, oval(SCREEN.centre, 667, 392, 58), GOLD, 3);
  curtains(g);
  pendantLamp(g, SCREEN.centre, 166);
  banquetTable(g);
  vignette(g, WHOLE_SCREEN, 0.45);
}
