// The cabinet's figures: the torches, the miner at work, and the mouse that fetches his umbrella at a high bet.
import {
  at,
  box,
  flame,
  gem,
  groundShadow,
  MOVES,
  oval,
  polar,
  POSES,
  puff,
  puppet,
  solid,
  sparkle,
  stageOnCabinet,
  stageOnRiskTable,
  stroke,
  svg,
} from "../../kit/machine/index.mjs";
import { MINER, MOUSE, standing } from "./cast.mjs";
import { crystals, pickaxe, RUBY, umbrella } from "./gear.mjs";
import { AMETHYST, FLAME, TORCHES } from "./mine.mjs";

const MINER_FRAME = { width: 270, height: 214, density: 1.1 };
const MOUSE_HEIGHT = 50;
/** The mouse and its things are drawn this far into their frames, which takes them off the message plaque. */
const ASIDE = 46;

const atWork = (pose) => ({ turn: 0.6, leftHand: [-32, -70], rightProp: pickaxe, ...pose });
/** The miner's frames, by number from 1: at ease, winding up, striking, and pleased with the chips. */
const SWING = [
  { rightHand: [50, -84], rightGrip: 22, turn: 0.2, look: [0, 0] },
  { rightHand: [56, -108], rightGrip: 10, lean: -3 },
  { rightHand: [58, -128], rightGrip: -4, lean: -8 },
  { rightHand: [62, -104], rightGrip: 48, lean: 4 },
  { rightHand: [52, -86], rightGrip: 76, lean: 10, y: 6, mood: "content", chips: 0.3 },
  { rightHand: [54, -88], rightGrip: 64, lean: 7, y: 4, mood: "grin", chips: 0.7 },
  { rightHand: [50, -84], rightGrip: 30, leftHand: [-60, -150], mood: "happy", turn: 0.2, chips: 1 },
];

function drawMiner(g, _, number) {
  const { chips, ...pose } = SWING[number - 1];
  groundShadow(g, 216, 204, 42);
  crystals(g, 220, 192, 40, AMETHYST, 8);
  solid(g, svg("M186 205L192 188L210 182L236 185L248 205Z"), "#6c6494");
  standing(g, MINER, atWork(pose), 134, 206, 140);
  if (chips) [-50, -10, 35].forEach((degrees) => sparkle(g, ...polar(218, 166, chips * 40, degrees), 16 - chips * 7));
}

function drawBag(g) {
  groundShadow(g, 52, 108, 52);
  solid(g, oval(50, 38, 32, 9), "#4a2c14", { depth: 0 });
  const patch = () => {
    solid(g, box(56, 72, 22, 20, 3), "#d0603a", { depth: 0 });
    stroke(g, box(59, 75, 16, 14, 2), "#fff1c9", 1.2, { dash: [2, 3] });
  };
  solid(g, svg("M24 48Q-2 82 10 102Q50 116 92 102Q104 82 76 48Z"), "#c89c5c", { texture: patch });
  solid(g, svg("M16 36Q50 48 84 36Q88 48 78 54Q50 62 22 54Q12 48 16 36Z"), "#dcb474", { depth: 3 });
  gem(g, 74, 34, 10, RUBY, { rotate: 20 });
}

const furled = (g, x, y, rotate) => at(g, x, y, { rotate, scale: 0.78 }, () => umbrella(g, 0.08));
const mouse = (g, pose, options) => puppet(g, MOUSE, pose, 29, 66, MOUSE_HEIGHT, options);

/** By frame number: sitting on the bag, climbing it, running in with the umbrella, letting go, and leaping. */
const MOUSE_FRAMES = {
  1: (g) =>
    puppet(g, MOUSE, { ...POSES.sit, mood: "grin", turn: -0.4, leftFoot: [-34, 8], rightFoot: [30, 8] }, 29, 66, 64),
  2: (g) => mouse(g, { ...POSES.reachUp, mood: "happy" }),
  3(g) {
    for (const [x, radius] of [
      [66, 7],
      [84, 5],
    ])
      puff(g, x, 62, radius, { colour: "#c8bcd8", opacity: 0.7 });
    furled(g, 42, 44, 92);
    mouse(g, { ...MOVES.run(0.25), leftHand: [-52, -90], mood: "grin" }, { flip: true });
  },
  5: (g) => mouse(g, { ...POSES.crouch, turn: 0.8 }),
  6: (g) => mouse(g, { ...POSES.cheer, spin: 24, leftFoot: [-34, -12] }),
};

export default function (art) {
  const sheet = art.cabinet;
  sheet.clip("quibbet_anim_fire", { frames: 6, delay: 0.09, loop: true, density: 1.5, ...FLAME }, (g, t) =>
    flame(g, FLAME.width / 2, FLAME.height - 9, 52, t),
  );
  sheet.frames("quibbet_anim_", SWING.length, MINER_FRAME.width, MINER_FRAME.height, drawMiner, MINER_FRAME);
  sheet.animation("quibbet_anim", "quibbet_anim_", [2, 3, 3, 4, 5, 6, 2, 3, 3, 4, 5, 6, 7, 7, 7, 1], 0.1);

  const aside = (name, width, height, draw, options) =>
    sheet.frame(name, ASIDE + width, height, (g) => at(g, ASIDE, 0, draw), options);
  aside("quibbet_bag.png", 106, 120, drawBag);
  aside("quibbet_umbrella.png", 110, 76, (g) => at(g, 26, 52, { rotate: 66, scale: 0.8 }, () => umbrella(g, 0.16)));
  aside("quibbet_clouds_2.png", 60, 68, (g) => puff(g, 30, 40, 26, { colour: "#e4dcf0" }));
  for (const [number, draw] of Object.entries(MOUSE_FRAMES))
    aside(`quibbet_mouse_${number}.png`, 130, 72, draw, { density: 1.35 });

  for (const corner of TORCHES) stageOnCabinet(art, "quibbet_anim_fire_1.png", ...corner);
  stageOnCabinet(art, "quibbet_anim_1.png", 0.184, 0.379);
  stageOnCabinet(art, "quibbet_bag.png", 0.61, 0.224, 2);
  stageOnCabinet(art, "quibbet_mouse_1.png", 0.625, 0.267, 3);
  stageOnCabinet(art, "quibbet_umbrella.png", 0.609, 0.151, 3);
  stageOnRiskTable(art, "quibbet_anim_1.png", 0.184, 0.34);
}
