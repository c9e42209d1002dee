// The cabinet and the risk table, with the sailor ("moryak") in his boat and the gull ("chaika") on its post.
import {
  across,
  at,
  backdrop,
  barrel,
  box,
  cabinet,
  CABINET_AREA,
  capsule,
  clipped,
  hump,
  lerp,
  oval,
  pointIn,
  puppet,
  riskTable,
  riskTableArea,
  rope,
  SCREEN,
  solid,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { boat, foam, gull, lifeRing, SAILOR } from "./cast.mjs";
import { LOOK } from "./lagoon.mjs";

/** The game sets the figures this much higher on the risk table than on the cabinet. */
const RISK_RISE = pointIn(CABINET_AREA, 0, 0.179)[1] - pointIn(riskTableArea(13), 0, 0.24)[1];
const BOAT = [480, 650];
const PERCH = [794, 622];
const AT_EASE = { leftHand: [-62, -136], rightHand: [66, -104] };

const drawSailor = (g, pose, layers) => puppet(g, SAILOR, { ...AT_EASE, ...pose }, 446, 680, 150, { layers });

function drawMooring(g) {
  const [x, y] = PERCH;
  rope(
    g,
    times(12, (_, t) => [lerp(590, x - 8, t), lerp(602, y + 12, t) + hump(t) * 22]),
    5,
  );
  solid(g, box(x - 17, y, 34, 32, 4), across(["#c08850", "#8a5428"]), { depth: 3 });
  solid(g, oval(x, y, 17, 5), "#e0b478", { depth: 0 });
  for (const level of [10, 16])
    rope(
      g,
      [
        [x - 16, y + level],
        [x + 20, y + level],
      ],
      5,
    );
  foam(g, x, y + 32, 24);
}

function drawMooredBoat(g) {
  const aboveWater = box(0, 0, SCREEN.width, BOAT[1] - 10);
  const crew = () => {
    barrel(g, 62, -22, 62);
    tube(g, svg("M10-34L52-116"), "#c08440", 5);
    solid(g, capsule(46, -104, 5, 62, -136, 9), "#e0b070", { depth: 2 });
    at(g, 0, 0, { scale: 1 / 0.84 }, () => at(g, -BOAT[0], -BOAT[1], () => clipped(g, aboveWater, drawSailor)));
  };
  at(g, ...BOAT, { scale: 0.84 }, () => {
    boat(g, crew);
    at(g, 52, -22, { scale: 0.44 }, () => lifeRing(g));
  });
  drawMooring(g);
}

/** A patch of the sailor's face in another pose, with its corner at the game's fractions of the cabinet. */
function facePatch(art, name, [across, up], size, pose) {
  const area = [...pointIn(CABINET_AREA, across, up), ...size];
  backdrop(art, art.cabinet, name, area, (g) => drawSailor(g, pose, ["head"]), { density: 2 });
}

const GULL_FRAME = { width: 92, height: 82, density: 1.5 };
const GULL_FRAMES_PER_TRICK = 6;
/** Each starts and ends in the gull's resting pose. */
const GULL_TRICKS = [
  (t) => ({ wings: Math.abs(wave(t, 1)) }),
  (t) => ({ beak: Math.abs(wave(t, 1)), nod: -hump(t) * 22 }),
  (t) => ({ nod: hump(t) * 48, blink: hump(t) > 0.9 }),
];

function declareGull(art) {
  const [left, top] = pointIn(CABINET_AREA, 0.56, 0.188);
  const frame = (suffix, pose) => {
    const draw = (g) => at(g, PERCH[0] - left + 2, PERCH[1] - top, { scale: 0.8 }, () => gull(g, pose));
    art.cabinet.frame(`Brisolt_anim_chaika_${suffix}.png`, GULL_FRAME.width, GULL_FRAME.height, draw, GULL_FRAME);
    return suffix;
  };
  const resting = frame(1, {});
  GULL_TRICKS.forEach((trick, index) => {
    const steps = times(GULL_FRAMES_PER_TRICK, (step) =>
      frame(2 + index * GULL_FRAMES_PER_TRICK + step, trick((step + 1) / (GULL_FRAMES_PER_TRICK + 1))),
    );
    art.cabinet.animation(`Brisolt_anim_chaika_${index + 1}`, "Brisolt_anim_chaika_", [...steps, resting], 0.12);
  });
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawMooredBoat });
  riskTable(art, { ...LOOK, riskForeground: (g) => at(g, 0, -RISK_RISE, drawMooredBoat) });
  facePatch(art, "Brisolt_anim_moryak_eyes.png", [0.303, 0.179], [52, 21], { blink: true });
  facePatch(art, "Brisolt_anim_moryak_ulibka.png", [0.308, 0.142], [40, 19], { mood: "grin" });
  declareGull(art);
}
