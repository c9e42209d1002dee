// The granny's cottage: its room, its furnishings, and the look that the cabinet and the risk table share.
import {
  across,
  arch,
  at,
  box,
  CABINET_AREA,
  circle,
  clipped,
  darken,
  emoji,
  fill,
  fir,
  flame,
  floor,
  glow,
  GOLD,
  grain,
  groundShadow,
  grown,
  hills,
  innerShadow,
  leaf,
  lerp,
  lighten,
  lightShafts,
  logs,
  oval,
  polar,
  polygon,
  polyline,
  radial,
  rope,
  SCREEN,
  SKIES,
  sky,
  solid,
  star,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
} from "../../kit/machine/index.mjs";

const FLOOR_LINE = 566;
const PLASTER = ["#fffaf0", "#f6e8d0", "#dcc4a0"];

/** A painted sprig of leaves round a flower, `size` units from its middle to either end. */
export function folkFlower(g, x, y, size, { petals = "#e0302c", leaves = "#2c9a58", rotate = 0 } = {}) {
  at(g, x, y, { scale: size / 50, rotate }, () => {
    for (const side of [-1, 1]) {
      for (const degrees of [62, 118]) leaf(g, side * 12, 0, 24, side * degrees, leaves);
      leaf(g, side * 20, 0, 30, side * 90, leaves);
    }
    times(6, (petal) =>
      fill(g, oval(...polar(0, 0, 9, petal * 60), 5.5, 8, petal * 60), [lighten(petals, 0.25), petals]),
    );
    fill(g, circle(0, 0, 5), "#ffd23c");
  });
}

export const plaster = (g, shape, options) => solid(g, shape, PLASTER, { outline: "#6a4a34", ...options });

export function beam(g, area, colour = "#8a4c20") {
  solid(g, box(...area, 4), colour, { texture: () => grain(g, area, colour), shadow: true });
}

/** A band of blue and white tiles. */
export function tileBand(g, [x, y, width, height]) {
  const count = Math.round(width / height);
  times(count, (tile) => {
    const [left, side] = [x + (tile * width) / count, width / count];
    solid(g, box(left, y, side, height, 2), tile % 2 ? "#f4f8ff" : "#2f74d0", {
      depth: 2,
      outline: "#1c3c78",
      outlineWidth: 0.6,
    });
    fill(
      g,
      star(left + side / 2, y + height / 2, height * 0.38, { points: 4, inner: 0.42 }),
      tile % 2 ? "#2f74d0" : "#f4f8ff",
    );
  });
}

/** A brick arch round the opening `area`, which shows glowing embers. */
export function ovenMouth(g, area, border = 12) {
  const [x, y, width, height] = area;
  const surround = [x - border, y - border, width + 2 * border, height + border];
  const joints = () => {
    times(11, (joint) =>
      stroke(
        g,
        polyline([[x + width / 2, y + width / 2], polar(x + width / 2, y + width / 2, width, joint * 18 - 90)]),
        "#5a2010",
        1.2,
      ),
    );
  };
  solid(g, arch(...surround), "#c8552e", { texture: joints, depth: 3 });
  fill(g, arch(...area), radial(["#ffb02a", "#b8380e", "#3a0e08"], { y: 1, reach: 0.85 }));
  innerShadow(g, arch(...area), "#1a0402", border * 0.8, 0, 3);
}

function firewood(g, x, y, rows) {
  times(rows, (row) =>
    times(rows - row, (log) => {
      const centre = [x + (log - (rows - row - 1) / 2) * 25, y - 12 - row * 21];
      solid(g, circle(...centre, 12), "#6a3a18", { depth: 0 });
      fill(g, circle(...centre, 9.5), radial(["#d9a05a", "#f2cc8c"]));
      for (const ring of [3, 6.5]) stroke(g, circle(...centre, ring), "#b07434", 0.8);
    }),
  );
}

/** The whitewashed stove standing on (x, y), 200 wide and 230 high at scale 1; t flickers its fire. */
export function stove(g, x, y, scale, { t = 0, chimney = 60 } = {}) {
  at(g, x, y, { scale }, () => {
    plaster(g, box(-38, -170 - chimney, 76, chimney + 4, 3));
    plaster(
      g,
      polygon(
        [
          [-48, -204],
          [48, -204],
          [88, -164],
          [-88, -164],
        ],
        5,
      ),
    );
    plaster(g, box(-94, -164, 188, 164, 6));
    folkFlower(g, 0, -184, 42);
    tileBand(g, [-98, -166, 196, 17]);
    ovenMouth(g, [-48, -130, 96, 76]);
    clipped(g, arch(-48, -130, 96, 76), () =>
      [
        [-22, 44, 0.3],
        [23, 48, 0.6],
        [0, 66, 0],
      ].forEach(([along, size, beat]) => flame(g, along, -50, size, t + beat)),
    );
    beam(g, [-102, -56, 204, 11]);
    fill(g, arch(-32, -38, 64, 38), "#3a2014");
    at(g, 0, 0, { scale: 0.75 }, () => firewood(g, 0, 0, 2));
    for (const side of [-1, 1]) folkFlower(g, side * 64, -22, 25, { petals: "#2f74d0" });
  });
}

export function cottageWindow(g, x, y, width, height) {
  const pane = [x - width / 2, y, width, height];
  const [left, right, sill] = [x - width / 2, x + width / 2, y + height];
  solid(g, box(...grown(pane, 13), 5), "#f4ead6", { shadow: { blur: 12, y: 4 }, depth: 4 });
  clipped(g, box(...pane), () => {
    sky(g, pane, SKIES.sunset, { stars: 9, seed: x });
    sun(g, x + 22, sill - 70, 15);
    hills(g, [left, sill - 76, width, 76], "#6a5aa0", { rise: 26, humps: 1, seed: x });
    hills(g, [left, sill - 44, width, 44], "#2f7a50", { rise: 18, humps: 0.8 });
    fir(g, x - 34, sill - 16, 84, { colour: "#1c5a48" });
    fir(g, x + 52, sill - 14, 60, { colour: "#1c5a48" });
  });
  innerShadow(g, box(...pane), "#00000090", 6, 0, 3);
  for (const bar of [
    [x - 3.5, y, 7, height],
    [left, y + height * 0.36, width, 7],
  ])
    solid(g, box(...bar), "#f4ead6", { depth: 2, outlineWidth: 0.6 });
  for (const flip of [false, true]) {
    at(g, x, y - 20, { flip }, () => {
      const [edge, tie] = [width / 2 + 24, height * 0.68];
      const drape = svg(
        `M14 0H${edge}V${height + 14}H${edge - 34}Q${edge - 30} ${tie + 20} ${edge - 20} ${tie}Q26 ${tie * 0.62} 14 0Z`,
      );
      const cloth = () => {
        times(70, (dot) =>
          fill(
            g,
            circle(20 + (dot % 5) * 20 + (Math.floor(dot / 5) % 2) * 10, 12 + Math.floor(dot / 5) * 18, 2.6),
            "#fff6e0",
          ),
        );
        for (const start of [0.4, 0.6, 0.8])
          stroke(
            g,
            svg(
              `M${edge * start} 0Q${edge * start} ${tie * 0.6} ${edge - 12} ${tie}L${edge - 44 + start * 44} ${height + 14}`,
            ),
            "#5a080850",
            4,
            { blur: 1.5 },
          );
      };
      solid(g, drape, "#d8322e", { texture: cloth, shadow: true, depth: 6 });
      solid(g, box(edge - 24, tie - 4, 26, 8, 4), GOLD, { depth: 0 });
    });
  }
  tube(
    g,
    polyline([
      [left - 32, y - 21],
      [right + 32, y - 21],
    ]),
    "#7a4420",
    8,
  );
  beam(g, [left - 28, sill + 8, width + 56, 14]);
}

function paintedPlate(g, x, y, radius, colour) {
  solid(g, circle(x, y, radius), "#fbfbff", { shadow: true, depth: 3, outline: "#55608a" });
  stroke(g, circle(x, y, radius * 0.82), colour, radius * 0.14);
  folkFlower(g, x, y, radius * 0.66, { petals: colour });
}

export function dresserShelf(g, x, y) {
  [
    [-72, "#2f74d0"],
    [0, "#e0302c"],
    [72, "#2f74d0"],
  ].forEach(([along, colour]) => paintedPlate(g, x + along, y - 29, 30, colour));
  beam(g, [x - 116, y, 232, 12]);
}

/** Onions, garlic or peppers plaited on a string that hangs from (x, y). */
export function hangingString(g, name, x, y, count) {
  rope(
    g,
    [
      [x, y - 60],
      [x, y + count * 25 - 20],
    ],
    4,
  );
  times(count, (index) => {
    const side = index % 2 ? 1 : -1;
    emoji(g, name, x + side * 10, y + index * 25, 36, { rotate: -side * 22, shadow: true });
  });
}

function samovar(g, x, y) {
  const brass = across(["#a8640c", "#ffe680", "#fffad0", "#f0ac1e", "#8a4c08"]);
  at(g, x, y, () => {
    for (const flip of [false, true])
      at(g, 0, 0, { flip }, () => tube(g, svg("M28-72Q52-78 48-58Q44-46 30-46"), "#d89418", 5));
    solid(g, svg("M-24 0Q-8-8-8-22H8Q8-8 24 0Z"), brass, { depth: 2 });
    solid(g, svg("M-26-84Q-46-48-14-20H14Q46-48 26-84Z"), brass, { depth: 4 });
    solid(g, box(-29, -90, 58, 8, 4), brass, { depth: 0 });
    solid(g, box(-12, -100, 24, 11, 2), brass, { depth: 0 });
    tube(g, svg("M0-40Q-14-38-14-26"), "#d89418", 5);
    emoji(g, "teapot", 0, -98, 42, { anchor: [0.5, 1] });
  });
}

export function teaTable(g, x, y) {
  groundShadow(g, x, y, 130);
  for (const side of [-1, 1]) beam(g, [x + side * 82 - 8, y - 80, 16, 80]);
  const cloth = polygon(
    [
      [x - 96, y - 118],
      [x + 96, y - 118],
      [x + 112, y - 98],
      [x + 114, y - 52],
      [x - 114, y - 52],
      [x - 112, y - 98],
    ],
    5,
  );
  const checks = () => {
    times(12, (column) => fill(g, box(x - 114 + column * 20, y - 120, 10, 70), "#e0302c70"));
    times(4, (row) => fill(g, box(x - 116, y - 118 + row * 20, 232, 10), "#e0302c70"));
    fill(g, box(x - 116, y - 98, 232, 48), ["#40101030", "#40101010"]);
  };
  solid(g, cloth, "#fffaf0", { texture: checks, depth: 4, outline: "#6a2a20" });
  samovar(g, x + 10, y - 106);
  emoji(g, "pancakes", x - 62, y - 101, 62, { anchor: [0.5, 1], shadow: true });
  emoji(g, "honey-pot", x + 76, y - 103, 40, { anchor: [0.5, 1], shadow: true });
}

export function ragRug(g, x, y, radiusX, radiusY) {
  const colours = ["#a82420", "#f2c850", "#2c7a58", "#f4ead6", "#2f62b0", "#f2c850", "#a82420"];
  fill(g, oval(x, y, radiusX, radiusY), "#000", { shadow: true });
  colours.forEach((colour, ring) => {
    const shape = oval(x, y, radiusX - ring * radiusY * 0.26, radiusY * (1 - ring * 0.11));
    fill(g, shape, [darken(colour, 0.25), colour]);
    stroke(g, shape, "#3a100a60", 2, { dash: [5, 5] });
  });
}

/** The log wall and the floor. */
export function bareRoom(g) {
  logs(g, [0, 20, SCREEN.width, FLOOR_LINE - 20], { colour: "#b4722e", size: 49 });
  floor(g, [0, FLOOR_LINE, SCREEN.width, SCREEN.height - FLOOR_LINE], { colour: "#96582a" });
  beam(g, [-10, FLOOR_LINE - 10, SCREEN.width + 20, 14], "#6e3a18");
}

function livingRoom(g) {
  bareRoom(g);
  glow(g, 160, 440, 380, "#ff9a30", 0.5, "screen");
  groundShadow(g, 160, 606, 170);
  stove(g, 152, 604, 1.36, { chimney: 260 });
  hangingString(g, "onion", 52, 110, 6);
  hangingString(g, "garlic", 250, 104, 5);
  cottageWindow(g, 1216, 196, 156, 186);
  dresserShelf(g, 1216, 140);
  emoji(g, "potted-plant", 1160, 392, 64, { anchor: [0.5, 1], shadow: true });
  teaTable(g, 1226, 644);
  ragRug(g, SCREEN.centre, 616, 300, 38);
  groundShadow(g, 1040, 638, 52);
  emoji(g, "basket", 1040, 640, 78, { anchor: [0.5, 1] });
  emoji(g, "yarn", 975, 646, 40, { anchor: [0.5, 1], shadow: true });
  lightShafts(g, 1230, 250, 440, { degrees: -24, spread: 26, strength: 0.16 });
  vignette(g, CABINET_AREA, 0.5);
}

function paintSprigs(g, outer) {
  const [x, y, width, height] = outer;
  const gilded = { petals: "#ffd84a", leaves: "#e8a820" };
  for (const level of [y + 8, y + height - 8])
    times(9, (_, t) => folkFlower(g, lerp(x + 90, x + width - 90, t), level, 17, gilded));
}

export const LOOK = {
  name: "Mopple",
  scenery: livingRoom,
  frame: { material: "lacquer", colour: "#b81c24", texture: paintSprigs },
  reels: { colour: "#fff6de", shade: "#d0a25c" },
  indicators: "flower",
  well: ["#1e0806", "#48160e"],
  cloth: "#1f7048",
};
