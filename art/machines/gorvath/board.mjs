// The barrel game's board and pieces. All of it is the ship's deck seen from above.
import {
  across,
  alpha,
  at,
  blob,
  box,
  BRONZE,
  circle,
  clipped,
  coin,
  darken,
  emoji,
  fill,
  glow,
  GOLD,
  group,
  grown,
  hump,
  innerShadow,
  lerp,
  lighten,
  mix,
  oval,
  phase,
  planks,
  polar,
  polygon,
  polyline,
  puff,
  radial,
  random,
  rivet,
  rope,
  SCREEN,
  screenPoint,
  solid,
  sparkle,
  stroke,
  svg,
  text,
  times,
  tube,
  vignette,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { cannonball, cutlass, mirrored, muzzleFlash } from "./cast.mjs";
import { treasureMap } from "./treasure.mjs";

const OAK = "#c4843c";
const BARREL_RADIUS = 50;
export const HATCH = screenPoint(0, 0.5);
export const DICE_PLACES = [screenPoint(-0.078, 0.49), screenPoint(0.085, 0.49)];
export const CANNON_AIM = 29;

/** Clockwise from the barrel in front of the cannon. */
// prettier-ignore
export const RING = [
  [-0.3, 0.42], [-0.3, 0.58], [-0.16, 0.7], [0, 0.75], [0.16, 0.7],
  [0.3, 0.58], [0.3, 0.42], [0.16, 0.3], [0, 0.25], [-0.16, 0.3],
].map((place) => screenPoint(...place));

/** A barrel about the origin. An open one looks the same upside down, as the game turns it over. */
export function barrelTop(g, { open = false, lit = 0 } = {}) {
  const body = circle(0, 0, BARREL_RADIUS);
  if (lit) stroke(g, body, alpha("#ffe860", lit), 12, { blur: 3 });
  stroke(g, body, "#24100a", 2.5);
  fill(
    g,
    body,
    radial([
      [0.7, lighten(OAK, 0.1)],
      [0.88, darken(OAK, 0.1)],
      [1, darken(OAK, 0.5)],
    ]),
  );
  times(18, (stave) => stroke(g, polyline([polar(0, 0, 36, stave * 20), polar(0, 0, 50, stave * 20)]), "#3a1c0a", 1.1));
  stroke(g, circle(0, 0, 43), "#20222c", 6);
  stroke(g, circle(0, 0, 43), "#8a94a8", 3.6);
  times(6, (stud) => fill(g, circle(...polar(0, 0, 43, stud * 60), 1.6), "#f0f4ff"));
  const mouth = circle(0, 0, 35);
  if (open) {
    fill(
      g,
      mouth,
      radial([
        [0, "#3a2010"],
        [0.58, "#24120a"],
        [0.62, "#0c0506"],
        [1, "#54301a"],
      ]),
    );
    times(18, (stave) =>
      stroke(g, polyline([polar(0, 0, 22, stave * 20), polar(0, 0, 35, stave * 20)]), "#0c0506a0", 1),
    );
  } else {
    clipped(g, mouth, () => planks(g, [-35, -35, 70, 70], { colour: "#e8b060", size: 17.5 }));
    at(g, 0, -3, { opacity: 0.85 }, () => text(g, "?", 0, 2, { size: 44, fill: "#6a2c10", outline: false }));
    innerShadow(g, mouth, "#2a1006c0", 6, 2, 3);
  }
  stroke(g, mouth, "#24100a", 1.5);
  if (lit) fill(g, body, alpha("#ffd840", 0.6 * lit), { blend: "screen" });
}

/** The marker: a golden ring on a barrel's rim, with a comet at `degrees`. */
export function marker(g, degrees) {
  stroke(g, circle(0, 0, 51), "#ffd23c", 7, { blur: 3 });
  stroke(g, circle(0, 0, 51), "#fff2a0", 3);
  times(14, (_, t) =>
    fill(g, circle(...polar(0, 0, 50, degrees - (1 - t) * 80), 1.5 + t * 5), mix("#ff8a1c", "#ffffff", t)),
  );
  sparkle(g, ...polar(0, 0, 49, degrees), 13);
}

/** A gun on its carriage, aiming upwards from the origin. `shot` runs from 0 to 1 as it fires. */
export function cannonTop(g, shot = 0) {
  at(g, 0, hump(phase(shot, 0, 0.8) ** 0.5) * 20, () => {
    mirrored(g, () => [-26, 30].forEach((top) => solid(g, box(32, top, 14, 36, 5), "#4a2814", { shadow: true })));
    const bed = [-33, -32, 66, 104];
    solid(g, box(...bed, 7), "#a8342a", {
      texture: () => planks(g, bed, { colour: "#a8342a", size: 22, vertical: true }),
      shadow: true,
    });
    solid(g, box(-38, -4, 76, 12, 5), GOLD, { depth: 2 });
    const steel = across(["#20242f", "#a4b0c6", "#525c72", "#181a24"]);
    solid(g, circle(0, 62, 8), steel, { depth: 0 });
    solid(g, svg("M-15-76H15L23 34Q23 57 0 57Q-23 57-23 34Z"), steel, { depth: 0, shadow: { blur: 8, x: 4, y: 5 } });
    for (const [level, half] of [
      [-82, 20],
      [-34, 20],
      [22, 24],
    ])
      solid(g, box(-half, level, 2 * half, 9, 4), across(["#a86408", "#fff0a0", "#f0b020", "#8a5008"]), { depth: 0 });
    fill(g, circle(0, 41, 3), "#0c0508");
  });
  if (shot <= 0 || shot >= 1) return;
  times(4, (index, along) =>
    puff(g, (along - 0.5) * 70 * shot, -92 - hump(along) * 26 * shot, 14 + 16 * shot, {
      opacity: 1.5 - 1.4 * shot,
      seed: index,
    }),
  );
  if (shot < 0.5) muzzleFlash(g, 0, -62, 86);
}

function ropeCoil(g, x, y, radius) {
  fill(g, circle(x, y, radius), "#2a140a", { shadow: true });
  rope(
    g,
    times(80, (step, t) => polar(x, y, lerp(7, radius, t), step * 18)),
    9,
  );
}

function openSea(g) {
  const next = random("wake");
  fill(g, box(...grown(WHOLE_SCREEN, 60)), across(["#0a3c6e", "#1488b0", "#1488b0", "#1488b0", "#0a3c6e"]));
  times(420, () => {
    const crest = svg(`M${next(-20, SCREEN.width)} ${next(SCREEN.height)}q9 7 18 0q9 7 18 0`);
    stroke(g, crest, alpha("#c8f4ff", next(0.08, 0.35)), next(1.2, 2.6));
  });
}

/** A shark just under the surface, swimming up the screen. */
function shark(g, x, y, rotate) {
  const flank = "M0-62Q17-44 15-18L42 6L13 0Q10 28 4 46L17 68L0 58Z";
  at(g, x, y, { rotate }, () => {
    mirrored(g, () => fill(g, svg(flank), "#06284890", { blur: 1.5 }));
    stroke(g, svg("M-20 24Q-8-4 0-26Q8-4 20 24"), "#e8fcffa0", 2.5);
    solid(g, svg("M0-24Q9-6 7 12L0 6L-3 10Q-5-8 0-24Z"), "#7c94b0", { depth: 2 });
  });
}

/** A lantern's cap, and the pool of light round it. */
function deckLamp(g, x, y) {
  glow(g, x, y, 170, "#ffb040", 0.6, "screen");
  solid(
    g,
    polygon(
      times(6, (corner) => polar(x, y, 24, corner * 60)),
      3,
    ),
    radial(["#fffbe0", "#ffe070", "#f8a020"]),
    { depth: 0 },
  );
  times(6, (corner) => stroke(g, polyline([[x, y], polar(x, y, 23, corner * 60)]), "#3a2014", 2.5));
  solid(g, circle(x, y, 11), BRONZE, { depth: 3 });
}

function litter(g) {
  const shadowed = (x, y, rotate, draw) =>
    at(g, x, y, { rotate }, () => group(g, [-100, -100, 200, 200], { shadow: true }, draw));
  ropeCoil(g, 384, 160, 42);
  ropeCoil(g, 1084, 684, 44);
  for (const [x, y] of [
    [462, 690],
    [490, 694],
    [473, 716],
    [476, 698],
  ]) {
    fill(g, circle(x, y, 14), "#000", { shadow: true });
    cannonball(g, x, y, 14);
  }
  shadowed(926, 690, 14, treasureMap);
  shadowed(560, 96, -100, cutlass);
  emoji(g, "crab", 256, 690, 62, { rotate: 24, shadow: true, outline: "#2a1410", outlineWidth: 1 });
  for (const [x, y] of [
    [846, 660],
    [858, 738],
    [1002, 690],
    [996, 726],
    [862, 122],
    [886, 104],
  ])
    coin(g, x, y, 10, { rotate: x });
}

/** The deck, its bow towards the top of the screen, and the sea on both sides. */
export function deckFromAbove(g) {
  const hull = svg("M190 860C150 480 200 170 370-40H996C1166 170 1216 480 1176 860Z");
  openSea(g);
  shark(g, 104, 230, 14);
  shark(g, 1290, 470, -10);
  stroke(g, hull, "#e8fcff90", 96, { blur: 14 });
  stroke(g, hull, "#ffffffb0", 66, { blur: 3, dash: [26, 58] });
  fill(g, hull, "#000", { shadow: { blur: 26, x: 8, y: 10 } });
  clipped(g, hull, () => {
    planks(g, [150, -40, 1066, 900], { colour: "#a06838", size: 38, vertical: true });
    glow(g, ...HATCH, 520, "#ffd890", 0.4, "screen");
  });
  innerShadow(g, hull, "#1c0806d0", 44);
  at(g, 232, 400, { rotate: -86, scale: 0.9 }, () => cannonTop(g));

  tube(g, hull, "#6e3420", 28);
  stroke(g, hull, "#f0b428", 3);
  litter(g);
  deckLamp(g, 262, 250);
  deckLamp(g, 1190, 650);
  vignette(g, WHOLE_SCREEN, 0.5);
}

/** The hatch on which the dice roll, and the course that is painted round it from barrel to barrel. */
export function hatchAndCourse(g) {
  stroke(g, blob(RING), "#2a0e08", 124, { shadow: true });
  stroke(g, blob(RING), "#f0b428", 121);
  stroke(g, blob(RING), "#0c2c3c", 115);
  stroke(g, blob(RING), "#17566c", 100, { blur: 4 });
  RING.forEach(([x, y], index) => {
    const [toX, toY] = RING[(index + 1) % RING.length];
    fill(g, circle(x + 5, y + 7, BARREL_RADIUS), "#0c040490", { blur: 5 });
    const rotate = (Math.atan2(toY - y, toX - x) * 180) / Math.PI;
    at(g, (x + toX) / 2, (y + toY) / 2, { rotate }, () => solid(g, svg("M-7-11L9 0L-7 11L-3 0Z"), GOLD, { depth: 0 }));
  });
  at(g, ...HATCH, () => {
    const opening = oval(0, 0, 138, 106);
    solid(g, oval(0, 0, 156, 124), "#8a4424", { shadow: { blur: 10, y: 5 } });
    fill(g, opening, "#12080c");
    clipped(g, opening, () => {
      for (const rotate of [45, -45])
        at(g, 0, 0, { rotate }, () =>
          times(11, (bar) => fill(g, box(-150, bar * 28 - 148, 300, 17), ["#6a4024", "#42240f"], { shadow: true })),
        );
    });
    innerShadow(g, opening, "#000000e0", 18, 0, 4);
    stroke(g, opening, GOLD, 4);
    times(20, (stud) => rivet(g, wave(stud / 20) * 147.5, wave(stud / 20, 1, 0.25) * 115.5, 3, "#f0b428"));
  });
}
