// The place: the deck of a pirate ship at sunset, off a palm island.
import {
  alpha,
  at,
  barrel,
  box,
  BRONZE,
  CABINET_AREA,
  capsule,
  centreOf,
  circle,
  clipped,
  emoji,
  fill,
  floor,
  glow,
  GOLD,
  grain,
  groundShadow,
  innerShadow,
  lerp,
  oval,
  planks,
  polar,
  polyline,
  radial,
  random,
  rivet,
  rope,
  SCREEN,
  sky,
  solid,
  star,
  stroke,
  subtract,
  sun,
  svg,
  times,
  tube,
  vignette,
  water,
} from "../../kit/machine/index.mjs";
import { cannonball, mirrored, skull } from "./cast.mjs";

const HORIZON = 352;
const RAIL = 474;
const DECK = 592;
const TIMBER = "#6e3420";
export const SUNSET = ["#2a2470", "#8a3c96", "#f2606a", "#ffb04a", "#ffe9a0"];

/** A three-master with black sails, afloat on (x, y). */
export function galleon(g, x, y, width, { sails = "#2c2440" } = {}) {
  const sail = (left, top, span, drop) =>
    solid(
      g,
      svg(
        `M${left - span} ${top}h${2 * span}q7 ${drop / 2} 2 ${drop}q${-span}-7 ${-2 * span} 0q5 ${-drop / 2}-2 ${-drop}Z`,
      ),
      sails,
      { depth: 3, outlineWidth: 0.7 },
    );
  at(g, x, y, { scale: width / 100 }, () => {
    stroke(g, svg("M-44-26L-27-66L0-88L26-70L54-30"), "#2a1810", 0.7);
    tube(g, svg("M-27-16V-66M0-16V-88M26-16V-70M36-20L54-30"), "#6a3c1c", 1.8, { outlineWidth: 0.5 });
    sail(-28, -58, 10, 26);
    sail(25, -63, 10, 36);
    sail(-1, -78, 11, 16);
    sail(-1, -59, 16, 34);
    skull(g, 2.5, -46, 6.5, { crossbones: true });
    fill(g, svg("M0-89q8-2 18 3q-10 0-18 5Z"), "#f03434");
    const ports = () => {
      stroke(g, svg("M-48-19Q0-8 46-19"), GOLD, 2.5);
      times(5, (port) => fill(g, box(port * 13 - 28, -10, 5, 4.5, 1), "#ffd860"));
    };
    solid(g, svg("M-46-30H-28L-25-19Q2-15 26-20L29-24H44Q40-4 26 2H-34Q-44-8-46-30Z"), "#8a4422", {
      texture: ports,
      depth: 4,
    });
  });
}

function palm(g, x, y, height, lean) {
  const [topX, topY] = [x + lean, y - height];
  tube(g, svg(`M${x} ${y}Q${x} ${y - height * 0.6} ${topX} ${topY}`), "#4a2a44", height * 0.06, { outline: false });
  const frond = svg("M0 0Q30-26 62 8L50 1L48 8L38-3L34 4L25-5L20 2Q10-4 0 0Z");
  at(g, topX, topY, { scale: height / 110 }, () =>
    mirrored(g, () =>
      [-52, -14, 26].forEach((rotate) => at(g, 0, 0, { rotate }, () => fill(g, frond, ["#2f6a58", "#1e3448"]))),
    ),
  );
}

function island(g, x, y) {
  fill(g, svg(`M${x - 130} ${y}q30-40 56-84q14-14 26 4q20 44 60 56q50 8 74 24Z`), ["#6a3c78", "#34284e"]);
  fill(g, oval(x, y + 2, 130, 7), ["#f0b078", "#a86868"]);
  palm(g, x + 22, y - 8, 84, 22);
  palm(g, x + 4, y - 12, 110, -10);
}

function sunsetSea(g) {
  const next = random("glitter");
  sky(g, [0, 20, SCREEN.width, HORIZON - 20], SUNSET, { clouds: 7, cloudColour: "#ffb8a8", seed: 4 });
  sun(g, 232, HORIZON - 22, 46, "#fff0a0");
  water(g, [0, HORIZON, SCREEN.width, DECK - HORIZON], "#1c6f9e");
  fill(g, box(0, HORIZON, SCREEN.width, 90), ["#ffa860b0", "#ffa86000"]);
  times(26, (_, t) =>
    fill(g, oval(232 + next(-1, 1) * (22 + t * 44), HORIZON + 3 + t * 120, next(12, 36), 1 + t * 1.4), "#fff0b0c0"),
  );
  island(g, 84, HORIZON + 6);
  groundShadow(g, 1152, HORIZON + 44, 76, 0.4);
  galleon(g, 1150, HORIZON + 42, 128);
  for (const [x, y, scale] of [
    [214, 190, 1],
    [252, 164, 0.7],
    [1130, 200, 0.9],
  ])
    at(g, x, y, { scale }, () => stroke(g, svg("M-16-2Q-7-10 0 0Q7-10 16-2"), "#3a2050", 2.6));
}

/** A rope ladder from the rail up towards the masthead, on the left of the screen. */
function shrouds(g) {
  const point = (line, up) => [lerp(-30 + line * 42, -70 + line * 22, up), lerp(RAIL, 20, up)];
  times(13, (_, up) => stroke(g, polyline([point(0, up), point(3, up)]), "#3a2018", 2.4));
  times(4, (line) => {
    rope(g, [point(line, 0), point(line, 1)], 6, "#a87840");
    solid(g, circle(...point(line, 0.04), 9), "#5c3016");
  });
}

function furledSail(g) {
  const bays = 9;
  const pitch = SCREEN.width / bays;
  times(bays, (bay) =>
    at(g, bay * pitch, 70, () => {
      const folds = () =>
        [14, 30].forEach((sag) => stroke(g, svg(`M0 4Q${pitch / 2} ${sag * 2} ${pitch} 4`), "#a0684870", 2.5));
      solid(g, svg(`M0-10H${pitch}V12Q${pitch / 2} 76 0 12Z`), "#f6d8b0", { texture: folds, shadow: true });
    }),
  );
  tube(g, svg(`M-10 66H${SCREEN.width + 10}`), TIMBER, 16);
  times(bays, (bay) =>
    rope(
      g,
      [
        [bay * pitch, 56],
        [bay * pitch, 90],
      ],
      7,
    ),
  );
}

export function lantern(g, x, y, size = 1) {
  at(g, x, y, { scale: size }, () => {
    glow(g, 0, 0, 90, "#ffb040", 0.7, "screen");
    const glass = svg("M-17-20H17L12 20H-12Z");
    fill(g, glass, radial(["#fffbe0", "#ffd050", "#f08a1c"]));
    stroke(g, svg("M-17-20H17L12 20H-12ZM-6-20L-4 20M6-20L4 20"), "#2a1c1c", 2.4);
    stroke(g, circle(0, -39, 5), "#2a1c1c", 2.4);
    solid(g, svg("M-22-19Q-8-26-4-35H4Q8-26 22-19Z"), BRONZE, { depth: 2 });
    solid(g, box(-15, 19, 30, 6, 3), BRONZE, { depth: 1 });
  });
}

export function helm(g, x, y, radius) {
  at(g, x, y, { scale: radius / 60 }, () => {
    times(8, (spoke) =>
      at(g, 0, 0, { rotate: spoke * 45 + 12 }, () => {
        tube(g, svg("M0-8V-44"), "#b06c30", 5);
        solid(g, capsule(0, -44, 2.6, 0, -56, 4.4), "#c8843c", { depth: 2 });
      }),
    );
    solid(g, subtract(circle(0, 0, 43), circle(0, 0, 31)), "#96501f", { depth: 3 });
    times(8, (spoke) => rivet(g, ...polar(0, 0, 37, spoke * 45 + 12), 2.2, "#f0b428"));
    solid(g, circle(0, 0, 11), GOLD, { depth: 3 });
  });
}

function bulwark(g) {
  const baluster = svg("M-6 0H6Q2 10 8 24Q11 34 4 40H7V46H-7V40H-4Q-11 34-8 24Q-2 10-6 0Z");
  times(39, (index) => at(g, index * 36, RAIL + 4, () => solid(g, baluster, "#8a4826", { depth: 3 })));
  planks(g, [0, RAIL + 48, SCREEN.width, DECK - RAIL - 48], { colour: TIMBER, size: 24 });
  solid(g, box(-10, RAIL - 8, SCREEN.width + 20, 16), "#a85c28", { shadow: true });
  solid(g, box(-10, RAIL + 46, SCREEN.width + 20, 6), GOLD, { shadow: true, depth: 0 });
  floor(g, [0, DECK, SCREEN.width, 80], { colour: "#c08448", size: 54 });
}

/** A band of dark paint along the bulwark, between two gilt mouldings. */
export function paintedBand(g) {
  const [top, height] = [RAIL + 50, DECK - RAIL - 50];
  const band = [-10, top, SCREEN.width + 20, height];
  fill(g, box(...band), ["#071826", "#12344a", "#0c2638"]);
  grain(g, band, "#12344a");
  innerShadow(g, box(...band), "#000000c0", 8, 0, 4);
  for (const level of [top - 3, DECK - 1]) solid(g, box(-10, level, band[2], 5), GOLD, { shadow: true, depth: 0 });
}

export function cargo(g) {
  groundShadow(g, 110, 640, 130);
  barrel(g, 58, 632, 132);
  barrel(g, 150, 644, 108, { colour: "#96582a" });
  emoji(g, "parrot", 154, 552, 88, { anchor: [0.5, 1], flip: true, outline: "#2a1410", outlineWidth: 1.2 });
  groundShadow(g, 216, 650, 46);
  times(3, (row) => times(3 - row, (ball) => cannonball(g, 192 + row * 12 + ball * 24, 640 - row * 20, 12.5)));
  groundShadow(g, 1246, 644, 84);
  solid(g, svg("M1232 520H1260L1272 634H1284V646H1208V634H1220Z"), "#5c2c18");
  helm(g, 1246, 520, 98);
}

function deck(g) {
  sunsetSea(g);
  shrouds(g);
  at(g, SCREEN.width, 0, { flip: true }, shrouds);
  stroke(g, svg("M1236 90V160"), "#2a1c1c", 3, { dash: [5, 3] });
  furledSail(g);
  lantern(g, 1236, 204, 1.15);
  bulwark(g);
  vignette(g, CABINET_AREA, 0.4);
}

/** Rhumb lines and a compass rose, as on an old sea chart. */
function drawChart(g, area) {
  const [x, y] = centreOf(area);
  const ink = "#1c5a5a";
  clipped(g, box(...area), () => {
    times(16, (line) => stroke(g, polyline([[x, y], polar(x, y, area[2], line * 22.5)]), alpha(ink, 0.14), 1));
    for (const radius of [0.36, 0.39, 0.75]) stroke(g, circle(x, y, area[3] * radius), alpha(ink, 0.16), 1.5);
    fill(g, star(x, y, area[3] * 0.35, { points: 8, inner: 0.3, rounding: 0 }), alpha(ink, 0.09));
  });
}

export const LOOK = {
  name: "Gorvath",
  scenery: deck,
  frame: { material: "rope", colour: "#4a2018", trim: GOLD },
  reels: { colour: "#d8f0e0", shade: "#5aa8a0", texture: drawChart },
  indicators: "round",
  well: ["#061420", "#12344a"],
  cloth: "#14606e",
};
