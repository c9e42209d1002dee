// What shows while the game waits: the start-up splash, the glows behind a loading machine and the wait spinner.
import {
  across,
  alpha,
  at,
  box,
  capsule,
  circle,
  clipped,
  coin,
  emoji,
  fill,
  gem,
  glow,
  GOLD,
  GOLD_TEXT,
  goldStar,
  innerShadow,
  lerp,
  polar,
  radial,
  random,
  rays,
  rim,
  SILVER,
  solid,
  sparkle,
  sparkles,
  text,
  THEME,
  times,
  title,
} from "../kit/index.mjs";
import { coinHeap, crown, marquee } from "./lobby/ornaments.mjs";

const [WIDTH, HEIGHT] = [1366, 768];
const MIDDLE = WIDTH / 2;
const JEWELS = ["#3cc8ff", "#ff4f9a", "#5fe86a", "#b877ff"];
/** Multiples of this fall evenly between 0 and 1, without clumps. */
const SCATTER = 0.309;
/** The symbols above and below the seven on each reel. */
const NEIGHBOURS = [
  ["cherries", "bell"],
  ["gem-stone", "grapes"],
  ["lemon", "four-leaf-clover"],
];

function reel(g, x, y, width, height, [above, below]) {
  const drum = box(x, y, width, height, 12);
  const [middleX, middleY] = [x + width / 2, y + height / 2];
  fill(g, drum, ["#d9b878", "#fffaf0", "#ffffff", "#fffaf0", "#d9b878"]);
  clipped(g, drum, () => {
    emoji(g, above, middleX, y - 6, 84);
    emoji(g, below, middleX, y + height + 6, 84);
    glow(g, middleX, middleY, 90, "#ffd23c", 0.7);
    title(g, "7", middleX, middleY - 4, {
      size: 160,
      fill: ["#ff8a70", "#f0222a", "#a8081c"],
      outline: "#ffd95a",
      outlineWidth: 6,
      rim: "#5a1a08",
      rimWidth: 3,
      depth: 5,
    });
  });
  innerShadow(g, drum, "#2a0c14b0", 12);
  rim(g, x - 3, y - 3, width + 6, height + 6, { radius: 14, thickness: 6 });
}

function slotMachine(g, top) {
  const [width, height] = [600, 310];
  const [left, right] = [MIDDLE - width / 2, MIDDLE + width / 2];
  solid(g, capsule(right + 30, top + 190, 9, right + 66, top + 50, 7), SILVER);
  solid(g, box(right - 10, top + 150, 52, 92, 16), GOLD, { shadow: true });
  solid(g, circle(right + 68, top + 42, 29), THEME.red, { gloss: 0.6, shadow: true });
  marquee(g, left, top, width, height, { radius: 56, thickness: 28, shadow: { blur: 36, y: 14 } });
  NEIGHBOURS.forEach((symbols, index) => reel(g, left + 48 + index * 172, top + 44, 160, height - 88, symbols));
}

/** Coins and gems that burst from behind the machine, larger as they come nearer. */
function shower(g) {
  const next = random("shower");
  times(64, (index, far) => {
    const [across, down] = polar(
      0,
      0,
      lerp(380, 640, far),
      (index % 2 ? 1 : -1) * lerp(32, 112, (index * SCATTER) % 1),
    );
    const [x, y, radius] = [MIDDLE + across, 420 + down * 0.8, lerp(13, 34, far) * next(0.75, 1.1)];
    if (index % 5) coin(g, x, y, radius, { turn: next(0.35), rotate: next(-60, 60) });
    else gem(g, x, y, radius, next.pick(JEWELS), { rotate: next(-30, 30) });
  });
}

function splash(g, { name, waiting }) {
  const screen = box(0, 0, WIDTH, HEIGHT);
  fill(g, screen, radial(["#e04ac0", "#7a22b0", "#33106e", "#12052e"], { y: 0.48, reach: 0.58 }));
  rays(g, MIDDLE, 380, 820, { count: 26, strength: 0.4 });
  glow(g, MIDDLE, 380, [560, 400], "#ffc85a", 0.8, "screen");
  shower(g);
  sparkles(g, [120, 40, WIDTH - 240, 600], { count: 44, size: 24, seed: 9 });
  slotMachine(g, 296);
  for (const side of [-1, 1]) {
    coinHeap(g, MIDDLE + side * 330, 690, 400, 160, { radius: 27, seed: side });
    gem(g, MIDDLE + side * 290, 640, 40, JEWELS[(side + 1) / 2], { rotate: side * 16 });
    goldStar(g, MIDDLE + side * 376, 216, 44, { paint: GOLD_TEXT, rotate: side * 18, shadow: true });
  }
  coinHeap(g, MIDDLE, 694, 460, 70, { radius: 27, seed: 5 });
  crown(g, MIDDLE, 76, 150);
  title(g, name, MIDDLE, 206, {
    size: 186,
    width: 660,
    outline: "#8c1228",
    outlineWidth: 12,
    rim: GOLD,
    rimWidth: 7,
    depth: 14,
  });

  fill(g, box(0, 650, WIDTH, HEIGHT - 650), ["#0c022000", "#0c0220f0", "#0c0220"]);
  // A wider window shows black beside the picture, so it fades out towards its sides.
  fill(g, screen, across(["#000000", [0.11, "#00000000"], [0.89, "#00000000"], "#000000"]));
  text(g, waiting, MIDDLE, 728, { size: 34, fill: THEME.cream });
}

/** White, for the game to tint. It anchors the glows a little right of their middle. */
function loadingGlow(g, size, rotate) {
  const [x, y, radius] = [size * 0.525, size / 2, size * 0.47];
  fill(g, circle(x, y, radius), radial(["#ffffff", "#fffffff0", "#ffffff70", "#ffffff18", "#ffffff00"]));
  rays(g, x, y, radius, { count: 12, colour: "#ffffff", strength: 1, rotate });
  times(12, (index) =>
    sparkle(g, ...polar(x, y, radius * (index % 2 ? 0.66 : 0.8), rotate + index * 30), 7, { colour: "#ffffff" }),
  );
}

function spinner(g, size) {
  const middle = size / 2;
  fill(g, circle(middle, middle, middle - 1), "#16053ce8");
  times(11, (index, lead) =>
    at(g, ...polar(middle, middle, 48, index * 30), { opacity: lerp(0.15, 1, lead) }, () => {
      fill(g, circle(0, 0, 15), alpha("#ffc030", 0.5 * lead), { blur: 3 });
      coin(g, 0, 0, lerp(5, 14, lead));
    }),
  );
}

export default function (art) {
  art.image("Screen_Fon.png", WIDTH, HEIGHT, (g) => splash(g, { name: "СЛОТЫ", waiting: "Загрузка..." }));
  art.image("Screen_Fon_en.png", WIDTH, HEIGHT, (g) => splash(g, { name: "SLOTS", waiting: "Loading..." }));

  const sheet = art.sheet("interface");
  sheet.frame("Load_star_open_box_1.png", 380, 380, (g, size) => loadingGlow(g, size, 0), { density: 1 });
  sheet.frame("Load_star_open_box_2.png", 380, 380, (g, size) => loadingGlow(g, size, 15), { density: 1 });
  sheet.frame("Wait_load.png", 140, 140, spinner);
}
