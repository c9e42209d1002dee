// The captain at the reels and at the risk table, and the mortar ("mortir") that he fires at the chests.
import {
  act,
  at,
  groundShadow,
  POSES,
  puppet,
  range,
  stageOnCabinet,
  stageOnRiskTable,
} from "../../kit/machine/index.mjs";
import { CAPTAIN, cutlass, linstock, mortar } from "./cast.mjs";

const HEIGHT = 122;
const ON_WATCH = { leftHand: [-33, -70], rightHand: [52, -84], rightGrip: 14, turn: 0.3, mood: "sly" };
const AT_MORTAR = { leftHand: [-33, -70], rightHand: [52, -96], rightGrip: 16, turn: 0.5, mood: "sly" };

function declareCheer(art) {
  const flourish = { ...POSES.cheer, leftHand: [-62, -140], rightHand: [58, -130] };
  const poses = [
    ON_WATCH,
    { ...POSES.crouch, rightGrip: 30, mood: "grin" },
    { ...flourish, rightGrip: -6, jump: 5, leftFoot: [-30, -18], lean: 6 },
    { ...POSES.crouch, rightGrip: 30, mood: "happy" },
    { ...flourish, rightGrip: 16, jump: 5, rightFoot: [30, -18], lean: -6 },
    { ...ON_WATCH, mood: "grin" },
  ];
  art.cabinet.clip("gorvath_gorvath", { frames: 13, delay: 0.11, width: 130, height: 158, density: 1.5 }, (g, t) => {
    groundShadow(g, 52, 151, 38);
    puppet(g, { ...CAPTAIN, rightProp: cutlass }, act(t, ...poses), 52, 152, HEIGHT);
  });
}

/** He lights the fuse within half a second, and then ducks from the bang. */
function declareFiring(art) {
  const lighting = { ...AT_MORTAR, rightHand: [62, -78], rightGrip: 96, lean: 8, turn: 0.9, look: [1, 1] };
  const ducking = {
    ...POSES.scared,
    leftHand: [-46, -146],
    rightHand: [46, -146],
    rightGrip: 60,
    y: 14,
    lean: -10,
    mood: "happy",
  };
  art.cabinet.clip(
    "gorvath_gorvath_bonus",
    { frames: 9, delay: 0.14, width: 140, height: 186, density: 1.5 },
    (g, t) => {
      const gunner = { ...CAPTAIN, rightProp: () => linstock(g, t * 2) };
      groundShadow(g, 44, 179, 38);
      puppet(g, gunner, act(t, AT_MORTAR, lighting, ducking, ducking, AT_MORTAR), 44, 180, HEIGHT);
    },
  );
}

function declareMortar(art) {
  const steps = range(0, 7);
  art.cabinet.frames(
    "gorvath_bonus2_mortir_",
    steps,
    130,
    116,
    (g, t) => at(g, 32, 114, { scale: 0.84 }, () => mortar(g, 0, 0, t)),
    { density: 1.5 },
  );
  art.cabinet.animation("gorvath_bonus2_mortir", "gorvath_bonus2_mortir_", steps.slice(1), 0.08);
}

export default function (art) {
  declareCheer(art);
  declareFiring(art);
  declareMortar(art);

  stageOnCabinet(art, "gorvath_gorvath_1.png", 0.298, 0.258);
  stageOnCabinet(art, "gorvath_bonus2_mortir_0.png", 0.69, 0.196);
  stageOnRiskTable(art, "gorvath_gorvath_1.png", 0.298, 0.258);
  stageOnRiskTable(art, "gorvath_bonus2_mortir_0.png", 0.632, 0.292);
}
