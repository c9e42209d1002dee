// The bonus game's mountain: a pitch of rock that repeats upwards, its ledge, the monster's cave and the summit.
import {
  across,
  act,
  around,
  box,
  clipped,
  cloud,
  darken,
  emoji,
  fill,
  fir,
  glow,
  group,
  lerp,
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
  stroke,
  sun,
  svg,
  times,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { snowfall } from "./camp.mjs";
import { MONSTER, snowCap } from "./cast.mjs";

const ROCK = "#737aa6";
/** The sky's colour where two pitches meet. */
const HORIZON = "#6cbcf5";
const CLIFF_HALF_WIDTH = 462;
/** The game centres the ledge 0.05 of the window's height above the foot of a pitch. */
export const LEDGE = around(...screenPoint(0, 0.05), 1010, 140);

function drawDistance(g) {
  fill(g, box(...WHOLE_SCREEN), [HORIZON, "#8ad0fa", "#d8f0ff", HORIZON]);
  for (const [x, seed] of [
    [-40, 2],
    [1130, 6],
  ]) {
    mountains(g, [x, 300, 280, 260], "#86a4dc", { peaks: 2, seed });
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

function drawCliff(g) {
  const next = random("cliff");
  const edge = (side) =>
    times(13, (step, t) => [
      SCREEN.centre + side * (CLIFF_HALF_WIDTH + (step % 12 ? next(-20, 22) : 0)),
      384 + side * (t - 0.5) * 790,
    ]);
  const cliff = polygon([...edge(1), ...edge(-1)], 8);
  clipped(g, cliff, () => {
    rock(g, [180, -10, 1006, 790], { colour: ROCK, size: 150, seed: 4 });
    fill(g, cliff, across(["#ffd8b058", "#ffd8b014", "#1a1c6010", "#1a1c6070"]));
    times(46, () => {
      const crack = svg(`M${next(230, 1130)} ${next(20, 700)}l${next(-9, 9)} 14l${next(-12, 12)} 10l${next(-6, 6)} 16`);
      stroke(g, crack, "#1c1c4850", 1.6);
    });
  });
  stroke(g, cliff, darken(ROCK, 0.6), 3);
  times(12, (index) => {
    const [x, y] = [280 + (index % 6) * 161, (index < 6 ? 200 : 430) + (index % 2) * 70 + next(-40, 40)];
    const width = next(60, 96);
    solid(g, svg(`M${x - width / 2} ${y}h${width}l${-width * 0.3} 26l${-width * 0.4} 6Z`), ROCK, { shadow: true });
    if (index % 5 === 1) fir(g, x + 6, y, 70, { colour: "#17705c", snow: "#ffffff" });
    if (index === 9) emoji(g, "goat", x, y - 3, 62, { anchor: [0.5, 1], outline: "#2a2440", outlineWidth: 1 });
    drawIcicles(g, x, y, width * 0.6, next);
    snowCap(g, x, y, width + 8, 15, index);
  });
}

export function drawPitch(g) {
  drawDistance(g);
  drawCliff(g);
  snowfall(g, WHOLE_SCREEN, 110);
}

export function drawLedge(g) {
  const [x, y, width] = LEDGE;
  const next = random("ledge");
  const underside = times(15, (step, t) => [x + width - 34 - t * (width - 68), y + (step % 2 ? 136 : 120)]);
  const shelf = polygon([[x + 8, y + 26], [x + width - 8, y + 26], ...underside], 6);
  solid(g, shelf, ROCK, { texture: () => rock(g, LEDGE, { colour: darken(ROCK, 0.2), size: 74 }) });
  drawIcicles(g, SCREEN.centre, y + 42, width - 70, next);
  snowCap(g, SCREEN.centre, y + 28, width - 12, 46, 3);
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
