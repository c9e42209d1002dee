// The super game: two doorways ("proem") with shutters, and the radio operator or the guard behind them.
import { act, around, at, hump, lerp, POSES, screenPoint, solid, svg, wave } from "../../kit/machine/index.mjs";
import { hangingLamp } from "./gadgets.mjs";
import { moving, still } from "../common/sprites.mjs";
import { doorFrame, DOORWAY, guard, keypad, OPENING, operator, passage, shutter, signalBulb } from "./vault.mjs";

const VISITOR_AREA = [-130, -340, 260, 340];
const HEART = svg("M0 14C-26-4-14-22 0-9C14-22 26-4 0 14Z");

function hearts(g, t) {
  [-62, 64, -48, 52].forEach((x, index) => {
    const age = (t + index / 4) % 1;
    at(g, x + wave(age) * 6, 50 - age * 80, { scale: 0.2 + hump(age) * 0.9 }, () =>
      solid(g, HEART, "#ff3c6a", { depth: 3 }),
    );
  });
}

function declareDoorway(art) {
  const { width, height, threshold } = DOORWAY;
  // The game holds the back wall and the shutter by their middle at the threshold: what they show lies above it.
  const [x, y, openingWidth, openingHeight] = OPENING;
  const aboveThreshold = [x, y, openingWidth, 2 * openingHeight];
  still(art, "Caldrovi_superbonus_proem", [-threshold[0], -threshold[1], width, height], doorFrame);
  still(art, "Caldrovi_superbonus_proem_zadnik", aboveThreshold, passage, 1);
  still(art, "Caldrovi_superbonus_zagorodka", aboveThreshold, (g) => shutter(g, 0));
  moving(art, "Caldrovi_superbonus_zagorodka", aboveThreshold, { frames: 6, delay: 0.08, density: 0.8 }, (g, t) =>
    shutter(g, lerp(0.08, 1, t)),
  );
  [false, true].forEach((on, index) => {
    still(art, `Caldrovi_superbonus_pult_${index + 1}`, around(0, 0, 64, 96), (g) => keypad(g, on), 2);
    still(art, `Caldrovi_superbonus_lampochka_${index + 1}`, around(0, 0, 72, 72), (g) => signalBulb(g, on));
  });
}

function declareVisitors(art) {
  still(art, "Caldrovi_superbonus_partizanka", VISITOR_AREA, (g) => operator(g, { ...POSES.hold, mood: "surprised" }));
  still(art, "Caldrovi_superbonus_partizanka_anim", VISITOR_AREA, (g) =>
    operator(g, { ...POSES.akimbo, ...POSES.wave, mood: "wink" }),
  );
  moving(art, "Caldrovi_superbonus_serdechko", around(0, 0, 190, 150), { frames: 8, delay: 0.12, loop: true }, hearts);
  still(art, "Caldrovi_superbonus_nemec", VISITOR_AREA, (g) => guard(g, {}, ["legs", "body", "head", "hat"]));
  moving(art, "Caldrovi_superbonus_nemec_ruki", VISITOR_AREA, { frames: 5, delay: 0.09 }, (g, t) =>
    guard(g, act(t, POSES.akimbo, { leftHand: [-58, -158], rightHand: [58, -158] }), ["leftArm", "rightArm"]),
  );
}

export default function (art) {
  const lampPlace = screenPoint(0.03, 0.75);
  const drawLamp = (g) => hangingLamp(g, lampPlace[0], 140, 300);
  still(art, "Caldrovi_superbonus_svetilnik", around(...lampPlace, 310, 520), drawLamp, 0.9);
  declareDoorway(art);
  declareVisitors(art);
}
