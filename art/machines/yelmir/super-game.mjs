// The super game: the dance before an idol, which answers with coins ("pobeda": victory) or lightning ("molnia").
import {
  around,
  at,
  backdrop,
  box,
  coin,
  fill,
  glow,
  group,
  hump,
  MOVES,
  polar,
  polyline,
  POSES,
  puppet,
  random,
  rays,
  ribbon,
  SCREEN,
  steam,
  stroke,
  THEME,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { FISHERMAN, SINGED_FISHERMAN } from "./cast.mjs";
import { burningEye, dancer, IDOLS, shrine, snarl } from "./shrine.mjs";
import { BACKDROP } from "./tundra.mjs";

const DANCER = { width: 270, height: 290, density: 1 };
const FEET = [DANCER.width / 2, DANCER.height - 16];
const BOLT = { width: 300, height: 520, density: 0.4 };
/** Flashes are soft and brief, so they are stored coarsely. */
const SOFT = { density: 0.25 };
const PREFIX = "Yelmir_superbonus_anim_";

const PONDERING = { leftHand: [-8, -116], rightHand: [58, -84], tilt: -6, look: [0, -1], wag: 0 };
const STRUCK = { ...POSES.cheer, leftFoot: [-40, -8], rightFoot: [40, -8], mood: "scared", rightProp: null };

function drawDance(g, t) {
  const pose = {
    ...MOVES.dance(t),
    rightHand: [62, -134 + wave(t) * 24],
    jump: Math.abs(wave(t)) * 10,
    wag: wave(t, 2),
  };
  dancer(g, pose, ...FEET);
}

function drawShock(g, tint, spin) {
  const effects = { tint, outline: "#fff27a", outlineWidth: 4 };
  group(g, [0, 0, DANCER.width, DANCER.height], effects, (layer) =>
    puppet(layer, FISHERMAN, { ...STRUCK, spin, jump: 20 }, ...FEET, 210),
  );
}

function drawSinged(g, pose, smoke) {
  dancer(g, { ...pose, rightProp: null }, ...FEET, SINGED_FISHERMAN);
  steam(g, FEET[0], 70 + (pose.y ?? 0), 66, smoke, { colour: "#b8b0c0" });
}

/** Frame 1 waits for the choice; the others are the lightning's work. */
const MOMENTS = [
  (g) => dancer(g, PONDERING, ...FEET),
  (g) => drawShock(g, "#ffffffb0", -6),
  (g) => drawShock(g, "#101060b0", 6),
  (g) => drawSinged(g, { ...STRUCK, mood: "surprised", jump: 8 }, 0),
  (g) => drawSinged(g, { ...POSES.shrug, mood: "surprised" }, 0.2),
  (g) => drawSinged(g, { ...POSES.shrug, mood: "dizzy", lean: -9 }, 0.4),
  (g) => drawSinged(g, { ...POSES.crouch, mood: "dizzy", lean: 8 }, 0.6),
  (g) => drawSinged(g, MOVES.dizzy(0.25), 0.8),
  (g) => drawSinged(g, MOVES.dizzy(0.7), 0),
  (g) => drawSinged(g, MOVES.dizzy(0), 0.2),
];

function drawBolt(g, _, seed) {
  const next = random(seed);
  const path = times(9, (step, t) => [
    BOLT.width / 2 + (step % 2 ? 1 : -1) * next(14, 60) * hump(t),
    t * (BOLT.height - 30),
  ]);
  const fork = (step, side) =>
    polyline([path[step], polar(...path[step], 60, side * 120), polar(...path[step], 120, side * 150)]);
  for (const [line, width] of [
    [polyline(path), 10],
    [fork(3, 1), 4],
    [fork(4, -1), 4],
  ]) {
    stroke(g, line, "#7ac8ff", width * 3, { blur: 9 });
    stroke(g, line, "#ffffff", width);
  }
}

function drawShowerOfCoins(g, width, height) {
  const next = random("coins");
  glow(g, width / 2, height / 2, [width / 2, height / 2], "#ffe066", 0.9);
  times(36, () => coin(g, next(40, width - 40), next(40, height - 40), next(16, 28), { turn: next(0.2) }));
}

function drawNightfall(g, width, height) {
  fill(g, box(0, 0, width, height), ["#08021890", "#08021850", "#08021820"]);
  for (const { brow } of IDOLS) glow(g, ...brow, 190, "#7affd8", 0.35);
}

export default function (art) {
  const drawBackdrop = (g) => {
    shrine(g);
    ribbon(g, ...around(SCREEN.centre - 14, 104, 330, 66), { label: "PICK AN IDOL", size: 30, colour: THEME.teal });
  };
  const { bonus } = art;
  backdrop(art, bonus, "Yelmir_superbonus_fon.png", BACKDROP, drawBackdrop);
  bonus.frame("Yelmir_superbonus_fon_2.png", SCREEN.width, SCREEN.height, drawNightfall, SOFT);
  bonus.frame("Yelmir_superbonus_eye.png", 90, 90, (g) => at(g, 45, 45, () => burningEye(g)), { density: 1.25 });
  bonus.frame(`${PREFIX}zubi_1.png`, 170, 250, (g) => at(g, 85, 125, () => snarl(g)), { density: 1.25 });

  bonus.frames(PREFIX, MOMENTS.length, DANCER.width, DANCER.height, (g, _, number) => MOMENTS[number - 1](g), DANCER);
  bonus.animation("Yelmir_super_bonus_lose", PREFIX, [2, 3, 2, 3, 4, 5, 5, 6, 7, 8, 9, 8, 10], 0.1);
  bonus.clip("Yelmir_super_bonus_dance", { frames: 6, delay: 0.1, loop: true, ...DANCER }, drawDance);

  bonus.frames("Yelmir_superbonus_molnia_", 2, BOLT.width, BOLT.height, drawBolt, BOLT);
  const drawDawn = (g, width) => rays(g, width / 2, 0, width / 2, { count: 22, strength: 0.95 });
  bonus.frame("Yelmir_superbonus_pobeda.png", SCREEN.width, 690, drawDawn, SOFT);
  bonus.frame("Yelmir_superbonus_pobeda_2.png", 900, 420, drawShowerOfCoins, { density: 0.35 });
}
