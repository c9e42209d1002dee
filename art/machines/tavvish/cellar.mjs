// The place: the vaulted cellar of a brewery, lit by its stove and by the moon.
import {
  alpha,
  arch,
  around,
  at,
  barrel,
  box,
  bricks,
  BRONZE,
  CABINET_AREA,
  circle,
  clipped,
  curve,
  fill,
  floor,
  glow,
  GOLD,
  groundShadow,
  hump,
  innerShadow,
  leaf,
  lerp,
  lighten,
  lightShafts,
  PAPER,
  planks,
  polar,
  polygon,
  random,
  rivet,
  SCREEN,
  sky,
  solid,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
} from "../../kit/machine/index.mjs";
import { caskHead, COPPER, crateOfBottles, foam, hopCone, stove } from "./wares.mjs";

const STONE = "#5c4a7c";
const FLOOR_LINE = 566;

/** A niche in the wall under an arch of stones; inside(g) draws what is seen in it. */
export function vault(g, x, top, radius, bottom, inside) {
  const opening = arch(x - radius, top, 2 * radius, bottom - top);
  const stones = Math.round(radius / 12) | 1;
  const voussoir = (index) => {
    const [from, to] = [index, index + 1].map((edge) => (edge * 180) / stones - 90);
    const corners = [
      [0, from],
      [30, from],
      [30, to],
      [0, to],
    ];
    return polygon(
      corners.map(([out, degrees]) => polar(x, top + radius, radius + out, degrees)),
      3,
    );
  };
  clipped(g, opening, () => {
    bricks(g, [x - radius, top, 2 * radius, bottom - top], { colour: "#32244c", size: [40, 20] });
    inside?.(g);
  });
  innerShadow(g, opening, "#08020ed0", 26, 0, 8);
  times(stones, (index) => solid(g, voussoir(index), lighten(STONE, index % 2 ? 0.12 : 0.22), { depth: 4 }));
  const courses = Math.ceil((bottom - top - radius) / 44);
  const course = (bottom - top - radius) / courses;
  for (const left of [x - radius - 30, x + radius])
    times(courses, (row) =>
      solid(g, box(left, top + radius + row * course, 30, course, 3), lighten(STONE, row % 2 ? 0.2 : 0.1), {
        depth: 4,
      }),
    );
}

export function moonlitGrate(g, x, y, radius) {
  const pane = circle(x, y, radius);
  clipped(g, pane, () => {
    sky(g, around(x, y, 2 * radius, 2 * radius), ["#101c58", "#2c64b0"], { stars: 10 });
    sun(g, x + radius * 0.3, y - radius * 0.25, radius * 0.3, "#eaf4ff");
    for (const bar of [-0.45, 0, 0.45])
      tube(g, svg(`M${x + bar * radius} ${y - radius}v${2 * radius}`), "#2c2c3c", 3.5);
  });
  tube(g, pane, lighten(STONE, 0.2), 13);
}

/** A hop bine that trails through these points. */
export function hopGarland(g, points, size = 1) {
  const next = random(String(points));
  stroke(g, curve(points), "#2c5414", 3.5 * size);
  for (const [x, y] of points)
    times(3, (blade) =>
      leaf(g, x, y, next(26, 36) * size, blade * 110 + next(-140, -80), next.pick(["#2e8a2c", "#48a434"])),
    );
  points.forEach(([x, y], index) => index % 2 === 0 && hopCone(g, x, y + 4, next(28, 36) * size, next(-14, 14)));
}

export function brewKettle(g, x, y, width) {
  at(g, x, y, { scale: width / 100 }, () => {
    solid(g, svg("M-48-62Q-46-98-10-112L-7-260H7L10-112Q46-98 48-62Z"), COPPER);
    solid(g, box(-48, -62, 96, 62, [0, 0, 8, 8]), COPPER);
    for (const level of [-65, -14]) {
      solid(g, box(-51, level, 102, 7, 3), GOLD, { depth: 1 });
      times(9, (_, t) => rivet(g, lerp(-44, 44, t), level + 3.5, 1.3));
    }
    solid(g, circle(0, -37, 16), GOLD, { depth: 2, shadow: true });
    fill(g, circle(0, -37, 12), PAPER);
    stroke(g, svg("M-8-33A9 9 0 1 1 8-33"), "#4a3020", 2, { dash: [0.2, 4] });
    stroke(g, svg("M0-37L6-43"), "#d82020", 1.8);
  });
}

export function stoneRoom(g, floorLine) {
  bricks(g, [0, 0, SCREEN.width, floorLine], { colour: STONE, size: [74, 36] });
  floor(g, [0, floorLine, SCREEN.width, SCREEN.height - floorLine], {
    colour: "#6a5470",
    checker: "#54405e",
    size: 64,
  });
}

function cellar(g) {
  stoneRoom(g, FLOOR_LINE);
  vault(g, 146, 124, 118, FLOOR_LINE, () => moonlitGrate(g, 146, 214, 46));
  vault(g, 1220, 124, 118, FLOOR_LINE);
  groundShadow(g, 146, 610, 170);
  caskHead(g, 70, 532, 78, "I");
  caskHead(g, 226, 532, 78, "II");
  caskHead(g, 148, 398, 78, "III");
  lightShafts(g, 146, 214, 420, { colour: "#a8d4ff", degrees: 14, spread: 24, strength: 0.22 });
  groundShadow(g, 1262, 600, 116);
  brewKettle(g, 1266, 600, 190);
  glow(g, 1124, 570, 330, "#ff7a28", 0.55, "screen");
  groundShadow(g, 1126, 640, 66);
  stove(g, 1126, 642, 140, { pipe: 340 });
  groundShadow(g, 1010, 646, 58);
  crateOfBottles(g, 1008, 646, 92);
  glow(g, 640, 570, 190, "#ffb850", 0.5, "screen");
  groundShadow(g, 640, 652, 50);
  barrel(g, 640, 654, 66);
  planks(g, [0, 40, SCREEN.width, 42], { colour: "#5c3018", size: 42 });
  for (const start of [0, 1090])
    hopGarland(
      g,
      times(9, (_, t) => [start + t * 276, 84 + hump(t) * 26]),
    );
  vignette(g, CABINET_AREA, 0.5);
}

/** Bubbles that rise through dark ale. */
function drawBubbles(g, [x, y, width, height]) {
  const next = random("fizz");
  times(Math.round((width * height) / 1900), () => {
    const bubble = circle(x + next(width), y + next(height), next(1, 2.3) ** 2);
    stroke(g, bubble, alpha("#ffd890", next(0.08, 0.26)), 1);
  });
}

/** Foam spills over the frame's top edge, and hops grow at its lower corners. */
function garnish(g, [x, y, width, height]) {
  const bubble = width > 400 ? 11 : 8;
  foam(g, x + width / 2, y - 2, width + 6, { bubble, seed: 5 });
  for (const corner of [x + 2, x + width - 2]) hopGarland(g, [[corner, y + height - 14]], 0.8);
}

export const LOOK = {
  name: "Tavvish",
  scenery: cellar,
  frame: { material: "wood", colour: "#a8581c", trim: BRONZE, decorate: garnish },
  reels: { colour: "#5c2448", shade: "#1c0818", texture: drawBubbles },
  indicators: "hexagon",
  well: ["#14060e", "#381428"],
  cloth: "#2c6a34",
};
