// The strawberry's ("klubnika") eyes ("glaza") and arms ("ruka"), and the skating ice cube ("lidinka").
import {
  at,
  fill,
  hump,
  keyframes,
  lerp,
  oval,
  phase,
  polar,
  sparkle,
  stageOnCabinet,
  stageOnRiskTable,
  stroke,
  svg,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { arm, fruitFace, iceCube } from "./fruit-folk.mjs";
import { aboutHerMiddle, PARTS } from "./hostess.mjs";
import { cone, serviceBell } from "./treats.mjs";

const GLANCES = [
  {},
  { blink: true },
  {},
  { look: [-1, 0] },
  { look: [-1, 0], mood: "grin" },
  { look: [0, -1], mood: "grin" },
  { look: [1, -0.6], mood: "grin" },
  { mood: "wink" },
];

function declareFace(art) {
  const order = [1, 2, 3, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8, 1];
  art.cabinet.clip(
    "Pellowin_klubnika_glaza",
    { frames: GLANCES.length, order, delay: 0.12, width: 80, height: 76 },
    (g, t) => aboutHerMiddle(g, PARTS.face, () => fruitFace(g, GLANCES[Math.round(t * (GLANCES.length - 1))])),
  );
}

/** She toasts a win with her ice cream. */
function drawConeArm(g, t) {
  const lift = Math.min(1, hump(t) * 1.7);
  const swing = wave(t, 2.5) * lift;
  const hand = [lerp(-82, -86, lift) + swing * 7, lerp(22, -9, lift)];
  arm(g, [-44, 6], hand, { sag: lerp(9, 13, lift), prop: () => at(g, 0, 0, { rotate: swing * 18 - 6 }, cone) });
  times(5, (index) => {
    const burst = phase(t, 0.15 + index * 0.07, 0.65 + index * 0.07);
    sparkle(g, ...polar(-88, -32, 12 + burst * 14, index * 140), 11 * hump(burst), { colour: "#ffe14a" });
  });
}

/** She rings for service twice, and waits. */
function drawBellArm(g, t) {
  const pressed = keyframes(t, [0, 1, 0, 1, 0, 0, 0]);
  at(g, 86, 60, { scale: 0.8 }, () => serviceBell(g, pressed));
  arm(g, [38, 25], [lerp(74, 81, pressed), lerp(31, 35, pressed)], { sag: 4 });
  for (const flip of [false, true])
    at(g, 86, 49, { flip, scale: 0.85, opacity: pressed }, () =>
      stroke(g, svg("M25-8Q29-1 28 6M32-11Q37-2 36 8"), "#f59a14", 2.2),
    );
}

function drawSkater(g, t) {
  const x = 88 + wave(t) * 36;
  fill(g, oval(88, 104, 82, 9), ["#8fdcf890", "#c8f4ffc0"]);
  stroke(g, oval(88, 104, 82, 9), "#ffffffc0", 1.2);
  fill(g, oval(x, 104, 36, 5), "#2a80c060", { blur: 2 });
  const heading = wave(t, 1, 0.25);
  at(g, x, 104, { rotate: -wave(t) * 9, scale: 0.8 }, () =>
    at(g, 0, -43, () => iceCube(g, { mood: Math.abs(heading) > 0.8 ? "happy" : "grin", turn: heading * 0.5 })),
  );
}

export default function (art) {
  declareFace(art);
  art.cabinet.clip("Pellowin_klubnika_ruka_1", { frames: 16, delay: 0.08, width: 92, height: 110 }, (g, t) =>
    aboutHerMiddle(g, PARTS.coneArm, () => drawConeArm(g, t)),
  );
  art.cabinet.clip(
    "Pellowin_klubnika_ruka_2",
    { frames: 18, delay: 0.11, width: 176, height: 52, loop: true },
    (g, t) => aboutHerMiddle(g, PARTS.bellArm, () => drawBellArm(g, t)),
  );
  art.cabinet.clip(
    "Pellowin_lidinka",
    { frames: 28, delay: 0.09, width: 176, height: 116, loop: true, density: 1.5 },
    drawSkater,
  );

  stageOnCabinet(art, "Pellowin_lidinka_1.png", 0.207, 0.198);
  for (const [frame, part] of [
    ["glaza", PARTS.face],
    ["ruka_1", PARTS.coneArm],
    ["ruka_2", PARTS.bellArm],
  ]) {
    stageOnCabinet(art, `Pellowin_klubnika_${frame}_1.png`, ...part.cabinet);
    stageOnRiskTable(art, `Pellowin_klubnika_${frame}_1.png`, ...part.risk);
  }
}
