// The bonus game's first part: the granny opens ovens and finds a dish, or smoke.
import {
  at,
  backdrop,
  groundShadow,
  phase,
  polyline,
  POSES,
  puppet,
  range,
  SCREEN,
  screenPoint,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { bakehouse, DISHES, OVEN, oven, OVEN_PLACES, ovenDoor, ovenSmoke } from "./bonus-props.mjs";
import { GRANNY, SOOTY_GRANNY } from "./cast.mjs";

const FIGURE = { width: 220, height: 300, density: 1.2 };
const GRANNY_HEIGHT = 218;
const PREFIX = "mopple_bonus2_babka_";

function drawPoker(g) {
  tube(
    g,
    polyline([
      [0, 44],
      [0, -56],
    ]),
    "#b87838",
    5.5,
  );
  tube(g, svg("M0-52V-76Q0-86-11-84"), "#6a7280", 4.5);
}

const WAITING = { leftHand: [-30, -72], rightHand: [52, -84], rightGrip: 8 };
const REACHING = { back: true, leftHand: [-44, -84], rightHand: [58, -168], rightGrip: -14, squash: -0.04 };
const PONDERING = { ...WAITING, leftHand: [-12, -122], look: [0, -1] };

/** By frame number. The game shows 1 at the start, 2 after a dish, and 7 after smoke. */
const STILLS = {
  1: WAITING,
  2: { ...WAITING, mood: "grin" },
  3: { back: true, ...WAITING, rightHand: [52, -120], y: 5 },
  4: REACHING,
  5: { ...REACHING, rightHand: [66, -142], rightGrip: 6, lean: 6 },
  6: { ...POSES.cheer, mood: "surprised", look: [0, -1], rightGrip: 14 },
  7: { ...POSES.shrug, mood: "dizzy", rightGrip: 16 },
  8: { ...PONDERING, turn: -0.6, tilt: -6, look: [-1, -1] },
  9: PONDERING,
  10: { ...PONDERING, turn: 0.6, tilt: 6, look: [1, -1] },
};
const SOOTY = 7;

function declareGranny(art) {
  const [x, y] = [FIGURE.width / 2, FIGURE.height - 8];
  const draw = (g, _, number) => {
    groundShadow(g, x, y - 1, 62, 0.4);
    const pose = { ...STILLS[number], rightProp: drawPoker };
    puppet(g, number === SOOTY ? SOOTY_GRANNY : GRANNY, pose, x, y, GRANNY_HEIGHT);
  };
  art.bonus.frames(PREFIX, Object.keys(STILLS).length, FIGURE.width, FIGURE.height, draw, FIGURE);
  art.bonus.animation("mopple_bonus2_babka", PREFIX, [3, 4, 4, 5, 5, 6, 6, 6], 0.12);
  art.bonus.animation("mopple_bonus2_babka_stade", PREFIX, [9, 9, 8, 8, 8, 9, 10, 10, 10, 9, 9, 1], 0.13);
  art.stage("ovens", `${PREFIX}1.png`, ...screenPoint(0, 0.05), { anchor: [0.5, 1], z: 5 });
}

function declareOvens(art) {
  const { width, height } = OVEN;
  art.bonus.frame("mopple_bonus_pech_1.png", width, height, oven);
  art.bonus.clip("mopple_bonus_pech", { frames: range(2, 6), delay: 0.07, ...OVEN, density: 1.5 }, ovenDoor);
  // The smoke's frame stands 39 units above the oven's foot and reaches well above its top.
  const billowing = times(10, () => range(6, 9)).flat();
  const smoke = { frames: 9, order: [...range(1, 5), ...billowing], delay: 0.13, width: 126, height: 200, density: 1 };
  art.bonus.clip("mopple_bonus_smoke", smoke, (g, t) => ovenSmoke(g, 63, 164, phase(t, 0, 5 / 8), t * 2));
  for (const [name, served] of Object.entries(DISHES)) {
    art.bonus.frame(`mopple_bonus_${name}.png`, width - 2 * served.place[0], 66, (g, dishWidth, dishHeight) =>
      at(g, dishWidth / 2, dishHeight, served.draw),
    );
  }
}

function stageOvens(art) {
  const contents = [...Object.entries(DISHES).map(([name, { place }]) => [name, place]), ["smoke_8", [5, 39]]];
  OVEN_PLACES.forEach(([x, y], index) => {
    const [name, place] = contents[index];
    art.stage("ovens", "mopple_bonus_pech_1.png", x, y, { anchor: [0, 0] });
    art.stage("ovens", `mopple_bonus_${name}.png`, x + place[0], y + OVEN.height - place[1], { anchor: [0, 1] });
    art.stage("ovens", "mopple_bonus_pech_6.png", x, y, { anchor: [0, 0] });
  });
}

export default function (art) {
  backdrop(art, art.bonus, "mopple_bonus_fon2.png", [0, 48, SCREEN.width, 720], bakehouse, { scene: "ovens" });
  declareOvens(art);
  declareGranny(art);
  stageOvens(art);
}
