// The lagoon with its islands, and the look that the cabinet and the risk table share.
import {
  across,
  arch,
  at,
  barrel,
  box,
  CABINET_AREA,
  capsule,
  chest,
  circle,
  cloud,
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
  mountains,
  oval,
  polar,
  polygon,
  radial,
  random,
  SCREEN,
  sky,
  solid,
  sparkles,
  stroke,
  sun,
  svg,
  times,
  vignette,
  water,
} from "../../kit/machine/index.mjs";

const SAND = "#ffdf94";
/** Turns the pink crab of the picture set red. */
export const CRAB_RED = "hue-rotate(40deg) brightness(1.1)";
export const SEA = "#12b4d4";
export const TROPICAL_SKY = ["#1878e0", "#54c0f8", "#c8f2ff", "#fff6d8"];

function frond(g, degrees, length, colour) {
  const side = Math.sign(degrees) || 1;
  const rib = (t) => {
    const [x, y] = polar(0, 0, length * t, degrees);
    return [x, y + t * t * length * 0.42];
  };
  times(12, (_, t) => {
    const along = lerp(0.14, 0.94, t);
    const heading = degrees + side * along * 46;
    const size = length * (0.15 + hump(along) * 0.13);
    leaf(g, ...rib(along), size, heading - side * 42, lighten(colour, 0.12));
    leaf(g, ...rib(along), size * 1.1, heading + side * 44, darken(colour, 0.12));
  });
  stroke(g, curve(times(6, (_, t) => rib(t))), lighten(colour, 0.35), length * 0.016);
}

/** A palm standing on (x, y). Options: lean (its crown's offset, in heights), sway (degrees), colour. */
export function palm(g, x, y, height, { lean = 0.2, sway = 0, colour = "#2fa83a" } = {}) {
  const trunk = (t) => [lean * 200 * t * t, -200 * t];
  at(g, x, y, { scale: height / 200 }, () => {
    times(11, (ring) => {
      const segment = capsule(...trunk(ring / 11), 8.6 - ring * 0.3, ...trunk((ring + 1) / 11), 9.4 - ring * 0.3);
      stroke(g, segment, "#5a3418", 1.6);
      fill(g, segment, across(["#d8a060", "#b07438", "#7a4a22"]));
    });
    at(g, ...trunk(1), { rotate: sway }, () => {
      [-108, 106, -12, 18, -44, 48, -76, 78].forEach((degrees, index) =>
        frond(g, degrees, 84, index < 4 ? darken(colour, 0.18) : colour),
      );
      for (const nut of [-8, 8, 0]) solid(g, circle(nut, nut ? 6 : 12, 7), "#7a4420", { depth: 2, outlineWidth: 0.6 });
    });
  });
}

/** A bank of sand in shallow water, its waterline's middle at (x, y). */
export function sandbank(g, x, y, radius, height) {
  glow(g, x, y + 4, [radius * 1.7, height * 1.1], "#b8fff0", 0.95);
  const bank = (margin) =>
    svg(
      `M${x - radius - margin} ${y}Q${x} ${y - height * 2} ${x + radius + margin} ${y}Q${x} ${y + height * 0.7 + margin} ${x - radius - margin} ${y}Z`,
    );
  fill(g, bank(radius * 0.05 + 3), "#ffffffe0");
  fill(g, bank(0), [lighten(SAND, 0.4), SAND, darken(SAND, 0.14)]);
}

/** Standing on (x, y), 250 high at scale 1. */
export function lighthouse(g, x, y, scale) {
  const bands = () =>
    times(3, (band) => fill(g, svg(`M-50 ${-20 - band * 62}q50 12 100-14v-30q-50 26-100 14Z`), "#f0452e"));
  at(g, x, y, { scale }, () => {
    glow(g, 0, -204, 90, "#fff0a0", 0.9);
    solid(g, svg("M-38 0L-23-184H23L38 0Z"), "#ffffff", { texture: bands, outline: "#44587c", depth: 10 });
    fill(g, arch(-10, -34, 20, 34), "#1c3c6a");
    for (const level of [-92, -150]) fill(g, arch(-5, level, 10, 17), "#1c3c6a");
    solid(g, box(-17, -220, 34, 34), radial(["#ffffff", "#ffd84a"]), { depth: 0 });
    stroke(g, svg("M-31-200H31M-31-200V-186M-16-200V-186M0-220V-186M16-200V-186M31-200V-186"), "#1c3c6a", 2);
    solid(g, box(-34, -188, 68, 8, 3), "#1c4a9c", { depth: 0 });
    solid(g, svg("M-25-219Q-14-240 0-248Q14-240 25-219Z"), "#f0452e");
  });
}

export function boulders(g, x, y, width, colour = "#8a8298") {
  const next = random(x);
  times(7, (index) => {
    const [along, size] = [((index % 4) - (index < 4 ? 1.5 : 1)) * width * 0.24, width * next(0.14, 0.19)];
    const level = y - (index < 4 ? size * 0.9 : size * 0.1);
    const corners = times(6, (corner) => polar(x + along, level, size * next(0.85, 1.1), corner * 60 + 20));
    solid(g, polygon(corners, size * 0.3), lighten(colour, next(0.2)), { outlineWidth: 0.8 });
  });
}

/** A two-master under sail, its waterline's middle at (x, y). */
export function schooner(g, x, y, scale) {
  const canvas = { outline: "#7a6a58", outlineWidth: 0.8, depth: 6 };
  at(g, x, y, { scale }, () => {
    stroke(g, svg("M-26-20V-150M26-20V-128M60-28L100-44"), "#5a3018", 3.4);
    solid(g, svg("M-29-142Q-76-100-76-36H-29Z"), "#fffaf0", canvas);
    solid(g, svg("M23-122Q-14-92-20-36H23Z"), "#fffaf0", canvas);
    solid(g, svg("M30-124Q74-90 94-46L32-38Q44-80 30-124Z"), "#ffd86a", canvas);
    fill(g, svg("M-26-150L-52-154L-26-162Z"), "#f0452e");
    solid(g, svg("M-80-30Q0-20 78-32Q68-6 52 0H-66Q-78-12-80-30Z"), "#8a4420", { depth: 4 });
    times(5, (port) => fill(g, circle(port * 22 - 48, -14, 3), "#ffd84a"));
    fill(g, oval(-8, 1, 78, 3.4), "#ffffffd0");
  });
}

export function distantBirds(g, places) {
  for (const [x, y] of places) stroke(g, svg(`M${x - 13} ${y}q7-8 13 1q6-9 13-1`), "#ffffff", 2.4);
}

/** Sky and sea that meet at `horizon`, over the whole screen. */
export function openSea(g, horizon) {
  sky(g, [0, 0, SCREEN.width, horizon + 1], TROPICAL_SKY);
  sun(g, 1128, 116, 30);
  [90, 340, 640, 960, 1290].forEach((x, index) =>
    cloud(g, x, horizon - (index % 2 ? horizon * 0.42 : horizon * 0.16), 170 + (index % 3) * 44, { seed: index }),
  );
  water(g, [0, horizon, SCREEN.width, SCREEN.height - horizon + 30], SEA);
  sparkles(g, [900, horizon + 6, 440, 110], { count: 14, size: 8, colour: "#ffffff" });
}

function lagoon(g) {
  openSea(g, 330);
  mountains(g, [40, 268, 240, 63], "#3a9aa8", { peaks: 2, snow: false });
  distantBirds(g, [
    [1100, 200],
    [1136, 222],
    [1330, 130],
    [250, 110],
  ]);
  schooner(g, 1136, 366, 0.56);
  sandbank(g, 1286, 478, 150, 30);
  lighthouse(g, 1270, 446, 1.2);
  boulders(g, 1274, 470, 190);
  sandbank(g, 60, 618, 250, 76);
  foliage(g, 40, 540, 90, 44, { leafSize: 30 });
  palm(g, 96, 590, 390, { lean: 0.16 });
  palm(g, 40, 590, 230, { lean: -0.04, colour: "#48b830" });
  chest(g, 196, 618, 84, { open: 1 });
  emoji(g, "hibiscus", 36, 566, 40, { shadow: true });
  emoji(g, "crab", 104, 628, 48, { shadow: true, filter: CRAB_RED });
  emoji(g, "spiral-shell", 264, 620, 26, { shadow: true });
  sandbank(g, 1290, 648, 170, 40);
  barrel(g, 1300, 644, 84);
  emoji(g, "parrot", 1296, 574, 76, { anchor: [0.5, 1] });
  emoji(g, "coral", 1204, 650, 60, { anchor: [0.5, 1], shadow: true });
  vignette(g, CABINET_AREA, 0.3, "#04306a");
}

export const LOOK = {
  name: "Brisolt",
  scenery: lagoon,
  frame: { material: "rope", colour: "#1c5ab0", trim: GOLD },
  reels: { colour: "#f0fcff", shade: "#58bcdc" },
  indicators: "round",
  well: ["#04122c", "#0c3468"],
  cloth: "#0e7c8c",
};
