// The bonus game's mountain: a pitch of rock that repeats upwards, its ledge, the monster's cave and the summit.
import {
  across,
  act,
  around,
  at,
  box,
  circle,
  clipped,
  cloud,
  darken,
  emoji,
  fill,
  fir,
  glow,
  group,
  IRON,
  lerp,
  lighten,
  mix,
  mountains,
  oval,
  phase,
  polygon,
  POSES,
  puppet,
  radial,
  random,
  rays,
  rock,
  SCREEN,
  screenPoint,
  solid,
  sparkles,
  stroke,
  sun,
  svg,
  times,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { drawPennants, snowfall } from "./camp.mjs";
import { MONSTER, snowCap } from "./cast.mjs";

const ROCK = "#7a74b0";
/** The sky's colour where two pitches meet. */
const HORIZON = "#8aa4f0";
const CLIFF_HALF_WIDTH = 462;
const CRAG_HEIGHT = 300;
/** The game centres the ledge 0.05 of the window's height above the foot of a pitch. */
export const LEDGE = around(...screenPoint(0, 0.05), 1010, 140);

function drawDistance(g) {
  fill(g, box(...WHOLE_SCREEN), [HORIZON, "#f0a8cc", "#ffe2b0", "#f8e4f0", HORIZON]);
  for (const [x, seed] of [
    [-40, 2],
    [1130, 6],
  ]) {
    mountains(g, [x, 300, 280, 260], "#8a74cc", { peaks: 2, snow: "#ffe2dc", seed });
    times(4, (index) => cloud(g, x - 60 + index * 125, 580 + (index % 2) * 18, 260, { seed: seed + index }));
    cloud(g, x + 140, 150 + seed * 12, 170, { seed });
  }
}

function drawIcicles(g, x, y, width, next) {
  times(Math.round(width / 13), (_, t) => {
    const left = x + (t - 0.5) * width;
    fill(g, svg(`M${left - 5} ${y}h10l-5 ${next(10, 34)}Z`), across(["#ffffff", "#86c8f2"]));
  });
}

/** A pillar of rock that hangs from its top at (x, y): one face towards the dawn and one away from it. */
function drawCrag(g, x, y, width, next) {
  const [left, right, ridge, foot] = [x - width / 2, x + width / 2, x + next(-0.2, 0.2) * width, y + CRAG_HEIGHT];
  const tone = mix("#b48cb4", "#6268b4", (x - SCREEN.centre + CLIFF_HALF_WIDTH) / (2 * CLIFF_HALF_WIDTH));
  const shoulders = [
    [left + 8, y + next(8, 30)],
    [ridge, y],
    [right - 8, y + next(8, 30)],
  ];
  const outline = polygon(
    [...shoulders, [right + 4, y + 110], [right - 16, foot], [left + 16, foot], [left - 4, y + 90]],
    5,
  );
  fill(g, outline, [lighten(tone, 0.2), tone, darken(tone, 0.45), darken(tone, 0.6)]);
  clipped(g, outline, () => {
    const bend = ridge + next(-16, 16);
    fill(g, svg(`M${ridge} ${y}L${bend} ${y + 84}L${ridge} ${foot}H${right + 6}V${y}Z`), "#1c185c58");
    stroke(g, svg(`M${left} ${y + next(70, 120)}L${bend} ${y + 84}l${width * 0.3} ${next(10, 40)}`), "#1c1c4838", 2);
    const drift = times(7, (step, t) => [lerp(right + 8, left - 8, t), y + (step % 2 ? next(22, 30) : next(36, 56))]);
    if (next() < 0.45) fill(g, polygon([[left, y - 9], [right, y - 9], ...drift], 5), across(["#fff4f0", "#bcccf6"]));
  });
  stroke(g, outline, "#241c54", 2);
}

function drawIcefall(g, x, next) {
  times(6, (tier) => {
    const [y, width] = [520 - tier * 112, 124 - tier * 7];
    times(7, (step) => {
      const offset = (step % 2 ? -1 : 1) * (1 - step / 6) * (width / 2 - 10);
      const spike = svg(
        `M${x + offset - 13} ${y + 12}q13-${next(14, 30)} 26 0q-2 80-13 ${next(130, 176)}q-11-60-13-120Z`,
      );
      solid(g, spike, ["#f4fdff", "#8fe0fa", "#4aa8ec"], { outline: "#3f78c8", outlineWidth: 0.7, depth: 4 });
    });
  });
  sparkles(g, [x - 50, 120, 100, 480], { count: 7, size: 12, colour: "#ffffff" });
}

const crystals = (colour) => (g) => {
  glow(g, 0, -24, 84, colour, 0.8, "screen");
  for (const [x, rotate, scale] of [
    [-16, -34, 0.7],
    [17, 30, 0.8],
    [0, -4, 1.1],
  ])
    at(g, x, 4, { rotate, scale }, () => {
      solid(g, svg("M-8 0L-12-44L0-62L12-44L8 0Z"), [lighten(colour, 0.6), colour], {
        outline: darken(colour, 0.6),
        depth: 0,
      });
      fill(g, svg("M0-62L12-44L8 0H2L3-42Z"), "#20106040");
    });
};

const dweller = (name, size) => (g) =>
  emoji(g, name, 0, 0, size, { anchor: [0.5, 1], outline: "#2a2440", outlineWidth: 1 });

const snowyFir = (g) => fir(g, 0, 0, 104, { colour: "#17705c", snow: "#ffffff" });

/** What stands on the small shelves between the ropes. */
const SHELVES = [
  [280, 270, dweller("owl", 62)],
  [284, 500, snowyFir],
  [441, 380, crystals("#ff6ad8")],
  [602, 336, snowyFir],
  [602, 480, dweller("ram", 76)],
  [925, 290, snowyFir],
  [925, 470, crystals("#3ce8d8")],
  [1086, 380, crystals("#ffc04a")],
];

function drawCliff(g) {
  const next = random("cliff");
  fill(g, box(SCREEN.centre - CLIFF_HALF_WIDTH + 24, 0, 2 * CLIFF_HALF_WIDTH - 48, SCREEN.height), "#2a2460");
  times(6, (row) =>
    times(7 + (row % 2), (_, t) => {
      const x = SCREEN.centre + (2 * t - 1) * (CLIFF_HALF_WIDTH - 76) + next(-10, 10);
      drawCrag(g, x, row * 128 - 110 + next(-44, 44), next(136, 160), next);
    }),
  );
  drawIcefall(g, 764, next);
  SHELVES.forEach(([x, y, drawDweller], index) => {
    solid(g, svg(`M${x - 50} ${y}h100l-26 30l-44 8Z`), ROCK, { shadow: true });
    at(g, x, y - 2, drawDweller);
    drawIcicles(g, x, y, 64, next);
    snowCap(g, x, y + 2, 110, 16, index);
  });
}

export function drawPitch(g) {
  drawDistance(g);
  drawCliff(g);
  snowfall(g, WHOLE_SCREEN, 80);
}

/** The game hangs the ropes 0.21 of the window's height apart, and ends them 3 points below the top of a pitch. */
const ROPES_ACROSS = [-0.42, -0.21, 0, 0.21, 0.42].map((across) => SCREEN.centre + across * SCREEN.height);
const ROPE_TOP = SCREEN.height + 3;

/** The ropes of the pitch below are tied to these rings, under the ledge of the pitch above. */
function drawRopeAnchor(g, x) {
  solid(g, box(x - 13, ROPE_TOP - 24, 26, 14, 5), IRON, { depth: 2 });
  solid(g, circle(x, ROPE_TOP - 17, 2.5), "#d8dce6", { depth: 0 });
  stroke(g, circle(x, ROPE_TOP - 3, 7), IRON, 4);
}

export function drawLedge(g) {
  const [x, y, width] = LEDGE;
  const next = random("ledge");
  const underside = times(15, (step, t) => [x + width - 34 - t * (width - 68), y + (step % 2 ? 136 : 120)]);
  const shelf = polygon([[x + 8, y + 26], [x + width - 8, y + 26], ...underside], 6);
  solid(g, shelf, ROCK, { texture: () => rock(g, LEDGE, { colour: darken(ROCK, 0.2), size: 74 }) });
  drawIcicles(g, SCREEN.centre, y + 42, width - 70, next);
  snowCap(g, SCREEN.centre, y + 28, width - 12, 46, 3);
  times(6, (span) => drawPennants(g, [200 + span * 161, y + 52], [361 + span * 161, y + 52], 5));
  for (const rope of ROPES_ACROSS) drawRopeAnchor(g, rope);
}

export function drawSummit(g) {
  fill(g, box(...WHOLE_SCREEN), ["#2a56c8", "#58a8f2", "#ffe6c0", HORIZON]);
  clipped(g, box(...WHOLE_SCREEN), () => rays(g, 690, 380, 640, { count: 18, strength: 0.5 }));
  sun(g, 690, 380, 70);
  mountains(g, [0, 430, 1366, 220], "#8698dc", { peaks: 10, seed: 5 });
  times(9, (index, t) => cloud(g, t * 1366, 670 + (index % 2) * 22, 300, { seed: index }));
  const peak = svg("M221 768L250 680L400 610L470 590L560 516L636 474H746L820 530L900 560L990 630L1116 680L1145 768Z");
  const snowfield = svg("M380 450H1000V600L900 590L850 632L800 580L740 640L690 572L620 636L580 580L500 640L380 610Z");
  const texture = () => {
    rock(g, [200, 460, 960, 310], { colour: ROCK, size: 110 });
    fill(g, snowfield, ["#ffffff", "#ffffff", "#c4dafa"], { shadow: true });
    fill(g, svg("M720 470L770 560L740 620L860 770H1200V470Z"), "#2a3c9030");
  };
  solid(g, peak, ROCK, { texture });
  snowCap(g, 691, 477, 140, 22);
  drawLedge(g);
}

/** The cave stands on the origin. Two eyes glow in it at t = 0; then its monster comes out and roars. */
export function drawCave(g, t) {
  const mouth = svg("M-88 0Q-100-120-50-168Q0-198 52-166Q100-118 88 0Z");
  const boulders = svg("M-122 0L-126-70L-104-150L-60-200L4-216L66-196L108-146L126-66L120 0Z");
  solid(g, boulders, ROCK, { texture: () => rock(g, [-130, -220, 260, 220], { colour: "#565c8c", size: 52 }) });
  fill(g, mouth, radial(["#04020e", "#0c0a2a", "#262860"], { y: 0.7, reach: 0.7 }));
  clipped(g, mouth, () => drawIcicles(g, 0, -176, 130, random("cave")));
  snowCap(g, 0, -204, 140, 22);
  for (const side of [-1, 1]) {
    glow(g, side * 13, -96, 18, "#ffc020");
    fill(g, oval(side * 13, -96, 7, 4, -side * 18), "#fff0a0");
  }
  const lurking = { ...POSES.crouch, mood: "sly" };
  const roaring = { leftHand: [-80, -164], rightHand: [80, -164], mood: "angry", look: [0, 1] };
  const swiping = { ...POSES.crouch, y: 26, leftHand: [-64, -40], rightHand: [64, -40], mood: "angry", look: [0, 1] };
  const emerged = phase(t, 0, 0.25);
  const pose = act(t, lurking, lurking, roaring, { ...roaring, tilt: 10, jump: 10 }, swiping, roaring);
  group(g, [-130, -230, 260, 240], { opacity: emerged }, (layer) =>
    puppet(layer, MONSTER, pose, 0, 0, lerp(130, 178, emerged)),
  );
}
