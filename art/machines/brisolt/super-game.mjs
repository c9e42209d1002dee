// The super game: two joints of meat ("myaso") on ropes, and the sailor who gets one or is caught by the foot.
import {
  act,
  around,
  at,
  backdrop,
  ease,
  groundShadow,
  hump,
  lerp,
  phase,
  polar,
  POSES,
  puppet,
  rope,
  SCREEN,
  screenPoint,
  wave,
} from "../../kit/machine/index.mjs";
import { moving, still } from "../common/sprites.mjs";
import { SAILOR, sailorCap } from "./cast.mjs";
import { bait, joint, shore } from "./places.mjs";

// The sailor is drawn standing on the origin, with the rope that he pulls this far to his right.
const HEIGHT = 250;
const ROPE_X = 103;
const AREA = [-170, -296, 340, 300];
/** It reaches the top of the window, so that its last frame stays in place when the game hangs it from there. */
const SNARE_AREA = [-220, -691, 440, 691];
const CAP_PLACE = [-84, 22];

const BAREHEADED = { ...SAILOR, hat: undefined };
const REACHING = { turn: 0.8, look: [0.6, -1], lean: 9, leftHand: [52, -140], rightHand: [68, -168] };
const PULLING = { ...REACHING, y: 12, lean: 4, leftHand: [60, -122], rightHand: [76, -142], mood: "sly" };
const heldJoint = (g) => at(g, 20, -6, { scale: 0.7 }, () => joint(g));

function standing(g, pose) {
  groundShadow(g, 0, -8, 66);
  puppet(g, SAILOR, pose, 0, -6, HEIGHT);
}

const gazing = (t) => ({
  ...POSES.akimbo,
  rightHand: [14, -82 + wave(t, 2) * 5],
  turn: wave(t) * 0.9,
  tilt: wave(t) * -7,
  look: [wave(t), -1],
  mood: "grin",
});

const holding = (rightHand, mood) => ({ ...POSES.akimbo, rightHand, mood, turn: 0.4, rightProp: heldJoint });
/** By frame number. The meat is still on its way down during the first. */
const FEAST = {
  1: { ...REACHING, mood: "grin" },
  2: holding([78, -140], "grin"),
  3: holding([62, -100], "grin"),
  4: holding([28, -116], "chewing"),
  5: { ...holding([44, -94], "content"), tilt: -5 },
  6: { ...holding([72, -158], "happy"), leftHand: [-62, -160] },
};
const FEAST_ORDER = [1, 1, 2, 2, 3, 4, 5, 4, 5, 4, 5, 3, 6, 2, 6, 2, 6];

function fallenCap(g) {
  groundShadow(g, CAP_PLACE[0], -8, 52);
  at(g, ...CAP_PLACE, { scale: HEIGHT / 200 }, () => sailorCap(g));
}

/** The noose sweeps him off his feet and hauls him up head first. */
export function snared(g, t) {
  const [swept, hauled] = [ease.inOut(phase(t, 0, 0.5)), ease.back(phase(t, 0.35, 1))];
  const jump = hump(swept) * -26 + hauled * 110;
  const pose = {
    ...act(swept, POSES.scared, POSES.fall, POSES.cheer),
    rightFoot: [6, 0],
    leftFoot: [-34, -16 * swept],
  };
  const spin = -180 * swept;
  const scale = HEIGHT / 200;
  const ankle = polar(0, -6 - (100 + jump) * scale, 88 * scale, spin + 176);
  groundShadow(g, 0, -8, 66 - hauled * 24);
  rope(g, [[lerp(ROPE_X, 0, swept), SNARE_AREA[1]], ankle], 8);
  puppet(g, BAREHEADED, { ...pose, spin, jump, mood: t < 1 ? "scared" : "dizzy" }, 0, -6, HEIGHT);
  at(g, ...ankle, { rotate: spin }, () =>
    [-4, 3].forEach((level) =>
      rope(
        g,
        [
          [-14, level],
          [18, level],
        ],
        7,
      ),
    ),
  );
  if (t === 1) return;
  const flight = phase(t, 0, 0.9);
  const place = [CAP_PLACE[0] * flight, lerp(-202, CAP_PLACE[1], flight ** 2) - hump(flight) * 90];
  at(g, ...place, { scale, rotate: hump(flight) * -40 }, () => sailorCap(g));
}

export default function (art) {
  backdrop(art, art.bonus, "Brisolt_SuperBonus.png", around(...screenPoint(0, 0.455), SCREEN.width, 740), shore, {
    density: 0.8,
  });
  // The frame's middle is 128 below the top of the window, and its rope still reaches there when it is pulled down.
  still(art, "Brisolt_Superbonus_myaso", around(0, -150, 156, 740), (g) => bait(g, 520, 170), 1.1);

  const clip = (name, area, options, draw) =>
    moving(art, `Brisolt_Superbonus_man_${name}`, area, { density: 1, ...options }, draw);
  still(art, "Brisolt_Superbonus_man", AREA, (g) => standing(g, gazing(0)), 1);
  clip("vverh", AREA, { frames: 6, delay: 0.33, loop: true }, (g, t) => standing(g, gazing(t)));
  clip("tyanet_verevku", AREA, { frames: 2, order: [1, 1, 2], delay: 0.13 }, (g, t) =>
    standing(g, t ? PULLING : REACHING),
  );
  clip("beret myaso", AREA, { frames: 6, order: FEAST_ORDER, delay: 0.14 }, (g, _, number) =>
    standing(g, FEAST[number]),
  );
  // The last frame begins when the game shows the fallen cap.
  const falling = { frames: 7, order: [1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6, 6, 7], delay: 0.1, density: 0.85 };
  clip("padaet", SNARE_AREA, falling, snared);
  still(art, "Brisolt_Superbonus_man_padaet_shapka", [-170, -70, 340, 70], fallenCap);
}
