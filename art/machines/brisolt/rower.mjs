// The sailor ("moryak") in his boat, in the bonus game. He is drawn about the middle of the boat's waterline.
import {
  act,
  around,
  at,
  blend,
  box,
  capsule,
  clamp,
  clipped,
  lerp,
  POSES,
  puppet,
  solid,
  svg,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { moving } from "../common/sprites.mjs";
import { boat, SAILOR, splash } from "./cast.mjs";

const AREA = around(0, -92, 300, 270);
/** How far he gets towards the fin, and how small he looks there. */
const ROWED = { y: -26, scale: 0.86 };
const SEATED = { leftHand: [-50, -84], rightHand: [50, -84] };

function oar(g, swing) {
  at(g, 14, -44, { rotate: swing }, () => {
    tube(g, svg("M0-26V40"), "#c08440", 5.5);
    solid(g, capsule(0, 34, 5, 0, 58, 9), "#e0b070", { depth: 2 });
  });
}

function afloat(g, pose, { rowed = 0, swing = 62, roll = 0, t = 0 } = {}) {
  const sailor = () => clipped(g, box(-150, -260, 300, 246), () => puppet(g, SAILOR, pose, -12, 10, 196));
  at(g, 0, rowed * ROWED.y, { scale: lerp(1, ROWED.scale, rowed) * 0.92, rotate: roll }, () => {
    boat(g, sailor, t);
    oar(g, swing);
  });
}

function pointing(g, t) {
  const side = wave(t);
  const pose = {
    turn: side * 0.8,
    look: [side, -1],
    lean: side * 4,
    leftHand: blend(SEATED.leftHand, [-62, -158], clamp(-side * 1.3)),
    rightHand: blend(SEATED.rightHand, [62, -158], clamp(side * 1.3)),
  };
  afloat(g, pose, { roll: side * 1.5, t: (t * 2) % 1 });
}

function limbering(g, t) {
  const flexed = { leftHand: [-54, -146], rightHand: [54, -146], mood: "sly" };
  afloat(g, act(t, { ...POSES.hold, mood: "sly" }, flexed, { ...POSES.hold, mood: "grin" }));
}

function rowing(g, t) {
  const pull = wave(t, 2);
  const grip = [26 + pull * 15, -82];
  const pose = { turn: 0.7, look: [0.4, -1], lean: pull * 9, leftHand: [grip[0] - 12, grip[1]], rightHand: grip };
  afloat(g, { ...pose, mood: pull < -0.3 ? "content" : "grin" }, { rowed: t, swing: pull * 38, t: (t * 2) % 1 });
  splash(g, -20, t * ROWED.y + 6, 30, (t * 2) % 1);
}

const frightened = (g, t) =>
  afloat(
    g,
    { ...POSES.scared, leftHand: [-52, -150], rightHand: [52, -150], look: [0, -1], lean: wave(t, 1, 0.25) * 6 },
    {
      rowed: 1,
      roll: wave(t, 1, 0.25) * 4,
    },
  );

export default function (art) {
  const clip = (name, options, draw) =>
    moving(art, `Brisolt_bonus_moryak_${name}`, AREA, { density: 1, ...options }, draw);
  clip("pokazivaet", { frames: 8, delay: 0.25, loop: true }, pointing);
  // These two together last as long as the fin's dive.
  clip("razminka", { frames: 3, order: [1, 2, 1, 2, 3], delay: 0.12 }, limbering);
  clip("grebet", { frames: 9, delay: 1.2 / 9 }, rowing);
  clip("pugaetsya", { frames: 2, order: [1, 2, 1, 2, 1, 2, 1], delay: 0.12 }, (g, t) => frightened(g, t / 2));
}
