// The camp fire and the mountaineer ("alp"), who warms himself beside it and now and then sips his cocoa.
import {
  act,
  at,
  box,
  circle,
  fill,
  flame,
  groundShadow,
  hump,
  oval,
  puppet,
  solid,
  stageOnCabinet,
  stageOnRiskTable,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { CLIMBER } from "./cast.mjs";
import { cocoaMug } from "./reels.mjs";

function drawFire(g, t) {
  groundShadow(g, 52, 112, 50);
  for (const line of ["M24 110L76 96", "M80 110L28 96"]) tube(g, svg(line), "#7a4420", 11);
  flame(g, 52, 104, 74, t);
  times(4, (spark) => {
    const rise = (t + spark / 4) % 1;
    fill(g, circle(34 + spark * 12 + wave(rise) * 5, 56 - rise * 44, 2 * (1 - rise)), "#ffd23c");
  });
  times(6, (stone, along) =>
    solid(g, oval(14 + along * 76, 108 + hump(along) * 6, 9, 6.5), stone % 2 ? "#8a8aa4" : "#6e7090"),
  );
}

const SEATED = {
  y: 16,
  turn: -0.6,
  leftFoot: [-46, 0],
  rightFoot: [-12, 0],
  leftHand: [-56, -88],
  rightHand: [30, -62],
  leftProp: (g) => at(g, -14, -6, { scale: 0.36 }, cocoaMug),
};
const SIPPING = { ...SEATED, leftHand: [-16, -126], leftGrip: 30, tilt: 8, mood: "content" };
const WAVING = { ...SEATED, turn: 0, rightHand: [58, -148], mood: "happy" };

function drawCamper(g, t) {
  groundShadow(g, 70, 130, 58);
  solid(g, box(44, 106, 74, 24, 10), "#8a5226");
  solid(g, oval(113, 118, 8, 12), "#e8bc7c", { depth: 2 });
  const waved = { ...WAVING, rightHand: [74, -134] };
  puppet(g, CLIMBER, act(t, SEATED, SIPPING, SIPPING, SEATED, WAVING, waved, WAVING, SEATED), 72, 132, 122);
}

export default function (art) {
  art.cabinet.clip(
    "Spindrel_anim_fire",
    { frames: 8, delay: 0.08, loop: true, width: 104, height: 124, density: 1.5 },
    drawFire,
  );
  art.cabinet.clip("Spindrel_anim_alp", { frames: 15, delay: 0.18, width: 130, height: 142, density: 1.5 }, drawCamper);
  stageOnCabinet(art, "Spindrel_anim_fire_4.png", 0.427, 0.214);
  stageOnCabinet(art, "Spindrel_anim_alp_1.png", 0.505, 0.232);
  stageOnRiskTable(art, "Spindrel_anim_fire_4.png", 0.426, 0.256);
  stageOnRiskTable(art, "Spindrel_anim_alp_1.png", 0.502, 0.282);
}
