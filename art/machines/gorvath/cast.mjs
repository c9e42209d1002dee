// Captain Gorvath, his mortar, and the bones of those who came for his treasure before.
import {
  across,
  at,
  box,
  circle,
  ease,
  fill,
  flame,
  glow,
  GOLD,
  groundShadow,
  humanHead,
  hump,
  lighten,
  oval,
  phase,
  puff,
  radial,
  rivet,
  solid,
  stroke,
  svg,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

const COAT = "#c4222e";
const FELT = "#26203a";
const BONE = "#f4eedc";
const GUNMETAL = "#4a5266";

export const mirrored = (g, draw) => [false, true].forEach((flip) => at(g, 0, 0, { flip }, draw));

function bone(g, length, width) {
  const knobs = [-1, 1].flatMap((end) =>
    [-1, 1].map((side) => circle((end * length) / 2, side * width * 0.5, width * 0.7)),
  );
  solid(g, union(box(-length / 2, -width / 2, length, width), ...knobs), BONE, { depth: width * 0.3 });
}

/** Options: jaw (0..1 drops it), eyes (a colour that burns in the sockets), crossbones. */
export function skull(g, x, y, radius, { jaw = 0, eyes, crossbones, rotate } = {}) {
  at(g, x, y, { scale: radius / 30, rotate }, () => {
    if (crossbones) for (const tilt of [-36, 36]) at(g, 0, 12, { rotate: tilt }, () => bone(g, 92, 9));
    fill(g, box(-14, 14, 28, 12 + jaw * 10), "#1c0e18");
    at(g, 0, jaw * 10, () => {
      solid(g, svg("M-18 18L-12 26H12L18 18Q19 38 0 38Q-19 38-18 18Z"), BONE, { depth: 3 });
      stroke(g, svg("M-6 26V31M0 26V31M6 26V31"), "#6a5a48", 1.2);
    });
    solid(g, svg("M0-32C22-32 32-18 30 0Q29 13 16 16L14 25H-14L-16 16Q-29 13-30 0C-32-18-22-32 0-32Z"), BONE);
    stroke(g, svg("M-7 19V25M0 19V25M7 19V25M8-31L5-23L10-19"), "#6a5a48", 1.2);
    fill(g, svg("M0 5L5 14H-5Z"), "#1c0e18");
    mirrored(g, () => {
      fill(g, svg("M4-5Q14-14 22-9Q25 5 14 6Q5 6 4-5Z"), "#1c0e18");
      if (eyes) glow(g, 13, -2, 13, eyes);
      if (eyes) fill(g, circle(13, -2, 2.6), lighten(eyes, 0.7));
    });
  });
}

function tricorn(g) {
  solid(g, svg("M16-58Q40-84 72-68Q60-67 63-59Q50-61 49-52Q38-56 32-46Z"), "#f4f0ff", { depth: 3 });
  const brim = svg("M-64-24Q-58-50-38-46Q-26-74 0-74Q26-74 38-46Q58-50 64-24Q30-30 0-22Q-30-30-64-24Z");
  solid(g, brim, FELT, { texture: () => stroke(g, brim, GOLD, 8), depth: 4 });
  skull(g, 0, -51, 9.5, { crossbones: true });
}

function drawPatchAndEarring(g, { turn = 0 }) {
  stroke(g, circle(40 - turn * 3, 18, 6), GOLD, 3);
  stroke(g, svg(`M-37 2L${turn * 8 - 14}-8L22-27`), "#1c1420", 3);
  solid(g, oval(turn * 8 - 14, -3, 11.5, 11), "#2a2030", { depth: 3 });
}

function drawWaistcoat(g, { turn }) {
  at(g, turn * 5, 0, () => {
    const front = svg("M-11-126H11L14-60H-14Z");
    fill(g, front, "#fff6e4");
    stroke(g, front, GOLD, 3);
    mirrored(g, () => times(3, (row) => fill(g, circle(19 + row, -100 + row * 10, 2.4), GOLD)));
  });
}

const drawCoatTails = (g) =>
  mirrored(g, () => {
    const tail = svg("M22-68H38Q44-48 46-30Q32-26 24-32Z");
    solid(g, tail, COAT, { texture: () => stroke(g, svg("M22-68L24-32Q32-26 46-30"), GOLD, 5), depth: 3 });
  });

export const CAPTAIN = {
  head: humanHead({
    skin: "#eeb080",
    hair: "#d2601c",
    beard: "full",
    moustache: true,
    nose: 1.35,
    iris: "#2a8a6a",
    over: drawPatchAndEarring,
  }),
  hat: tricorn,
  pattern: drawWaistcoat,
  outfit: drawCoatTails,
  skin: "#eeb080",
  shirt: COAT,
  trousers: "#2c3c6c",
  shoes: "#2a1c1c",
  belt: "#3a2214",
  girth: 1.16,
  limbs: 1.1,
};

/** Drawn about its grip, the blade upwards. */
export function cutlass(g) {
  solid(g, svg("M-5-12Q-7-52 8-88Q22-62 12-46Q6-30 6-12Z"), across(["#ffffff", "#c4d2e4", "#7c8ca8"]), { depth: 2 });
  solid(g, box(-3.5, -12, 7, 26, 3), "#6a3418", { depth: 1 });
  tube(g, svg("M-11-12H8Q20 2 2 15"), "#f0b428", 4);
}

/** A staff with a burning match, drawn about its grip. */
export function linstock(g, t = 0) {
  tube(g, svg("M0 12V-34"), "#8a5428", 5);
  flame(g, 0, -32, 24, t);
}

/** The fire that leaps upwards out of a gun's mouth at (x, y). */
export function muzzleFlash(g, x, y, length) {
  const blaze = svg("M-14 0L-52-42L-24-36L-36-82L-11-58L0-100L11-58L36-82L24-36L52-42L14 0Z");
  at(g, x, y, { scale: length / 100 }, () => {
    fill(g, blaze, ["#ff5a1c", "#ffc030"]);
    at(g, 0, 0, { scale: 0.62 }, () => fill(g, blaze, ["#ffe860", "#ffffff"]));
  });
}

/** The mortar standing on (x, y). `shot` runs from 0 to 1 as it fires. */
export function mortar(g, x, y, shot = 0) {
  const recoil = hump(phase(shot, 0, 0.5));
  groundShadow(g, x, y - 2, 44);
  at(g, x, y - 26, { rotate: 32 + recoil * 5, scale: [1 + recoil * 0.16, 1 - recoil * 0.18] }, () => {
    stroke(g, svg("M-16 4Q-28 2-27-10"), "#e8d0a0", 2.5);
    const hoops = () =>
      [-6, -24].forEach((level) => stroke(g, svg(`M-24 ${level}Q0 ${level + 8} 24 ${level}`), GOLD, 4));
    solid(g, svg("M-19-38L-20 0Q-20 17 0 17Q20 17 20 0L19-38Z"), GUNMETAL, { texture: hoops });
    solid(g, oval(0, -39, 24, 9), GOLD, { depth: 2 });
    fill(g, oval(0, -39.5, 17, 5.5), "#120a10");
    if (shot <= 0 || shot >= 1) return;
    const spread = ease.out(shot);
    times(3, (index) =>
      puff(g, (index - 1) * 18 * spread + 12 * spread, -54 - 14 * spread, 10 + 12 * spread, {
        opacity: 1.3 - shot * 1.3,
        seed: index,
      }),
    );
    if (shot < 0.5) muzzleFlash(g, 0, -38, 56);
  });
  solid(g, svg(`M${x - 34} ${y - 7}v-12l18-4q16-16 32 0l18 4v12Z`), "#8a4a22", { depth: 4 });
  rivet(g, x, y - 23, 4, "#f0b428");
  for (const side of [-1, 1]) {
    solid(g, circle(x + side * 21, y - 9, 9), "#5c3016", { depth: 3 });
    rivet(g, x + side * 21, y - 9, 3);
  }
}

export function cannonball(g, x, y, radius) {
  const iron = radial(["#aab4c8", "#444c60", "#181a26"], { x: 0.35, y: 0.3, reach: 0.7 });
  solid(g, circle(x, y, radius), iron, { depth: 0 });
}
