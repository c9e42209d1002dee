// The bonus game's scene: the devil's store-room, its bench of barrels, and what the barrels hold.
import {
  around,
  at,
  barrel,
  box,
  BRONZE,
  fill,
  flame,
  glow,
  GOLD_TEXT,
  grain,
  groundShadow,
  hump,
  lerp,
  lightShafts,
  oval,
  planks,
  plaque,
  polygon,
  random,
  rays,
  rim,
  rivet,
  rope,
  SCREEN,
  screenPoint,
  solid,
  svg,
  text,
  THEME,
  times,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { brewKettle, hopGarland, LOOK, moonlitGrate, stoneRoom, vault } from "./cellar.mjs";
import { bottle, caskHead, crateOfBottles, stewPan, tankard } from "./wares.mjs";

/** The barrels stand on the bench at these points. */
export const BARREL_PLACES = times(5, (index) => screenPoint(-0.35 + 0.15 * index, 0.35));
const BARREL_HEIGHT = 126;
const FLOOR_LINE = 548;
const FIGURE_ROWS = [0.761, 0.69, 0.623];

/** The game writes its captions and figures in the wells. */
function drawTallyBoard(g) {
  const board = [250, 148, 304, 178];
  for (const x of [290, 514])
    rope(
      g,
      [
        [x, 70],
        [x, 156],
      ],
      7,
    );
  solid(g, box(...board, 10), "#7a421c", {
    texture: () => planks(g, board, { colour: "#7a421c", size: 44.5 }),
    shadow: { blur: 12, y: 6 },
  });
  rim(g, ...board, { radius: 10, thickness: 5, metal: BRONZE });
  const wells = { fill: ["#060204", "#160810"], metal: BRONZE, thickness: 3 };
  for (const height of FIGURE_ROWS) {
    plaque(g, ...around(...screenPoint(-0.47, height), 120, 38), wells);
    plaque(g, ...around(...screenPoint(-0.28, height), 150, 38), wells);
  }
}

function drawBench(g) {
  const top = BARREL_PLACES[0][1];
  const front = [336, top + 6, 616, 26];
  groundShadow(g, 644, 618, 370, 0.7);
  for (const x of [392, 644, 896])
    tube(g, svg(`M${x - 30} 612L${x + 20} ${top + 24}M${x + 30} 612L${x - 20} ${top + 24}`), "#6e3c1c", 17);
  solid(
    g,
    polygon([
      [352, top - 18],
      [936, top - 18],
      [952, top + 6],
      [336, top + 6],
    ]),
    "#b87838",
    { depth: 2 },
  );
  solid(g, box(...front, 4), "#8a4e22", { texture: () => grain(g, front, "#8a4e22"), shadow: true });
  for (const [x] of BARREL_PLACES) {
    groundShadow(g, x, top - 4, 52, 0.6);
    rivet(g, x, top + 19, 4, "#f0b428");
  }
}

/** The furnace that the devil came out of. */
function drawFurnace(g) {
  const next = random("embers");
  glow(g, 820, 480, 420, "#ff3a14");
  glow(g, 820, 470, 270, "#ffb030");
  for (const [count, height, opacity] of [
    [7, 230, 0.4],
    [9, 150, 0.85],
    [13, 80, 1],
  ])
    at(g, 0, 0, { opacity }, () =>
      times(count, (_, t) =>
        flame(g, lerp(664, 976, t), FLOOR_LINE, height * (0.6 + hump(t) * 0.4 + next(0.2)), next()),
      ),
    );
  times(14, (_, t) =>
    solid(g, oval(lerp(644, 996, t), FLOOR_LINE - next(2, 8), next(14, 20), next(9, 13), next(-20, 20)), "#3c1818"),
  );
  times(30, () => glow(g, next(660, 980), next(150, 380), next(3, 7), "#ffd060"));
}

function drawShelf(g, x, y) {
  for (const side of [-1, 1]) solid(g, svg(`M${x + side * 30 - 5} ${y}h10v26Z`), "#4a2814", { depth: 0 });
  solid(g, box(x - 46, y, 92, 9, 2), "#8a4e22", { shadow: true });
  tankard(g, x - 22, y, 40);
  bottle(g, x + 24, y, 58, "#a85414");
}

export function storeRoom(g) {
  stoneRoom(g, FLOOR_LINE);
  vault(g, 820, 118, 186, FLOOR_LINE, drawFurnace);
  moonlitGrate(g, 1142, 200, 50);
  groundShadow(g, 1220, 592, 190);
  caskHead(g, 1146, 512, 80, "IV");
  caskHead(g, 1306, 512, 80, "V");
  caskHead(g, 1226, 374, 80, "VI");
  lightShafts(g, 1142, 200, 520, { colour: "#a8d4ff", degrees: -12, spread: 22, strength: 0.2 });
  groundShadow(g, 116, 596, 130);
  brewKettle(g, 116, 596, 214);
  glow(g, 820, 420, 520, "#ff6a28", 0.3, "screen");
  glow(g, 800, 620, [480, 130], "#ff7a28", 0.5, "screen");
  drawShelf(g, 290, 410);
  drawBench(g);
  drawTallyBoard(g);
  planks(g, [0, 0, SCREEN.width, 88], { colour: "#5c3018", size: 44 });
  for (const start of [0, 1030])
    hopGarland(
      g,
      times(11, (_, t) => [start + t * 336, 88 + hump(t) * 20]),
    );
  glow(g, 294, 610, 190, "#ffb850", 0.55, "screen");
  groundShadow(g, 294, 744, 70);
  barrel(g, 294, 748, 106);
  groundShadow(g, 420, 738, 66);
  crateOfBottles(g, 420, 738, 104);
  groundShadow(g, 1090, 738, 40);
  bottle(g, 1078, 738, 70);
  bottle(g, 1108, 744, 70, "#a85414");
  vignette(g, WHOLE_SCREEN, 0.5);
}

/** A closed barrel on (x, y), with a question mark branded on it. */
export function mysteryBarrel(g, x, y) {
  barrel(g, x, y, BARREL_HEIGHT, { colour: "#c47c34" });
  text(g, "?", x, y - BARREL_HEIGHT * 0.46, { size: 48, fill: GOLD_TEXT, outline: "#4a200a" });
}

/** By frame name. Each stands on the origin. */
export const PRIZES = {
  Tavvish_bonus_yashik: (g) => crateOfBottles(g, 0, 0, 96),
  Tavvish_butilka: (g) => {
    bottle(g, -18, 0, 112);
    tankard(g, 18, 0, 58);
  },
  Tavvish_kastrulya: (g) => stewPan(g, 0, 0, 104),
};

/** A prize on a stand about the origin. The game writes its multiplier just right of the middle, after the "x". */
export function prizeOnStand(g, prize) {
  glow(g, 0, -78, 66, "#ffe066");
  rays(g, 0, -78, 66);
  at(g, 0, -26, prize);
  plaque(g, -46, -28, 98, 29, { fill: LOOK.well, radius: 10, thickness: 3 });
  text(g, "x", -11, -13, { size: 25, fill: THEME.yellow });
}

/** An upset tankard under a red cross, standing on the origin. */
export function lossSign(g) {
  const board = [-50, -124, 100, 84];
  fill(g, oval(0, -5, 46, 6), "#e8a020c0");
  tube(g, svg("M0-6V-50"), "#8a5028", 10);
  solid(g, box(...board, 8), "#f4e4c0", { shadow: true });
  at(g, 0, -94, { rotate: 150 }, () => tankard(g, -2, 20, 44));
  tube(g, svg("M-24-114L24-74M24-114L-24-74"), "#e82020", 7);
  text(g, "EMPTY", 0, -55, { size: 24, fill: "#c81818", outline: false });
}
