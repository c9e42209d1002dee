// The agent in the bonus game and at the risk table. He is drawn standing on the origin.
import {
  act,
  around,
  at,
  box,
  clipped,
  groundShadow,
  oval,
  POSES,
  puppet,
  SILVER,
  solid,
  stroke,
  subtract,
  svg,
  wave,
} from "../../kit/machine/index.mjs";
import { AGENT, SOOTY_AGENT } from "./cast.mjs";
import { extinguisher } from "./gadgets.mjs";
import { moving, still } from "../common/sprites.mjs";

const HEIGHT = 250;
const HEAD_LAYERS = ["head", "hat"];

/** The body ("tuloviche") stands on its frame's lower edge. */
const BODY_AREA = [-90, -148, 180, 150];
/** At a safe he stands 77 units below his frame's middle, and its lower edge is on the floor before the stand. */
const AT_SAFE_AREA = around(0, -77, 264, 676);

/** The area of a frame that the game centres on a point of another, measured from that one's bottom-left corner. */
const centredOn = ([left, top, , height], [x, y], ...size) => around(left + x, top + height - y, ...size);
const HEAD_AREA = centredOn(BODY_AREA, [112, 198], 260, 290);
const FACE_AREA = centredOn(AT_SAFE_AREA, [90, 190], 260, 760);

const HANDS_IN_POCKETS = { leftHand: [-28, -66], rightHand: [28, -66] };
const TIPPING_HAT = { ...HANDS_IN_POCKETS, rightHand: [52, -176], mood: "sly" };

/** The head and hands ("bashka", "ruki") by frame number. The game asks for 3, 6, 9, 10 and 11. */
const GESTURES = {
  1: { ...HANDS_IN_POCKETS, turn: 0.7, look: [1, -0.4] },
  2: { ...HANDS_IN_POCKETS, turn: -0.7, mood: "sly" },
  3: HANDS_IN_POCKETS,
  4: { ...HANDS_IN_POCKETS, rightHand: [58, -124], turn: 0.3, blink: true },
  5: TIPPING_HAT,
  6: { ...POSES.cheer, squash: 0 },
  7: { ...TIPPING_HAT, rightHand: [52, -184], hatLift: 7, mood: "wink" },
  8: { ...HANDS_IN_POCKETS, blink: true },
  9: { leftHand: [-56, -172], rightHand: [56, -172], mood: "scared", turn: 0.6, hatLift: 12 },
  10: { ...POSES.shrug, tilt: 5 },
  11: { ...HANDS_IN_POCKETS, rightHand: [62, -96], turn: 0.8, mood: "sly" },
};
const IDLING = [3, 3, 3, 1, 1, 1, 1, 3, 2, 2, 2, 2, 3, 8, 3, 3, 4, 5, 7, 7, 5, 4];

function stethoscope(g) {
  stroke(g, svg("M0 0Q-8-34-26-44"), "#22222a", 3);
  solid(g, oval(4, 8, 11, 5), SILVER, { depth: 2 });
}

const WATCHING = { lean: 8, turn: 0.7, look: [0.8, 1], leftHand: [-29, -70], rightHand: [52, -90] };
const LISTENING = { ...WATCHING, lean: 20, tilt: 10, mood: "sly", rightHand: [50, -98], rightProp: stethoscope };

const heldExtinguisher = (g) => at(g, 0, 0, { rotate: 128, scale: 0.72 }, () => at(g, 0, 44, extinguisher));
const spraying = (t) => ({
  ...WATCHING,
  lean: -4 + wave(t, 2) * 2,
  mood: t < 1 ? "angry" : "content",
  leftHand: [18, -98],
  rightHand: [46, -104 + wave(t, 2) * 3],
  rightProp: heldExtinguisher,
});

const draw = (g, pose, layers, who = AGENT) => puppet(g, who, pose, 0, 0, HEIGHT, { layers });

function declareWaiting(art) {
  const body = (g) => {
    groundShadow(g, 0, -6, 62);
    draw(g, {}, ["legs", "body"]);
  };
  // The chin lies over the collar, but the game draws the head behind the body.
  const belowChin = subtract(box(...BODY_AREA), oval(0, -192, 49, 47));
  still(art, "Caldrovi_bonus_caldrovi_tuloviche", BODY_AREA, (g) => clipped(g, belowChin, body));
  const gestures = { frames: Object.keys(GESTURES).length, order: IDLING, delay: 0.17, density: 1.25 };
  moving(art, "Caldrovi_bonus_caldrovi_bashka_ruki", HEAD_AREA, gestures, (g, _, number) =>
    draw(g, GESTURES[number], ["body", ...HEAD_LAYERS, "leftArm", "rightArm"]),
  );
  still(art, "Caldrovi_bonus_ognetushitel", [-30, -102, 56, 104], extinguisher, 2);
}

function declareAtSafe(art) {
  const cracking = (g, t) => draw(g, t < 1 ? act(t * 1.25, WATCHING, LISTENING, LISTENING) : WATCHING);
  moving(
    art,
    "Caldrovi_bonus_caldrovi_2",
    AT_SAFE_AREA,
    { frames: 5, order: [2, 3, 3, 4, 4, 5], delay: 0.07 },
    cracking,
  );
  moving(art, "Caldrovi_bonus_caldrovi3_ognetushitel", AT_SAFE_AREA, { frames: 6, delay: 0.18 }, (g, t) =>
    draw(g, spraying(t)),
  );
  const dazed = { ...POSES.shrug, mood: "dizzy", stars: 0.3, hatLift: 6 };
  still(art, "Caldrovi_bonus_caldrovi_2_1_gryaznii", AT_SAFE_AREA, (g) => draw(g, dazed, undefined, SOOTY_AGENT));

  // Faces that the game lays over the last frame of the cracking.
  const pull = (g, mood) => draw(g, { ...WATCHING, mood }, HEAD_LAYERS);
  still(art, "Caldrovi_bonus_caldrovi_ulibka", FACE_AREA, (g) => pull(g, "happy"), 1.1);
  moving(art, "Caldrovi_bonus_caldrovi_pichal", FACE_AREA, { frames: 3, delay: 0.15 }, (g, _, number) =>
    pull(g, ["surprised", "sad", "scared"][number - 1]),
  );
}

export default function (art) {
  declareWaiting(art);
  declareAtSafe(art);
}
