// The cabinet and the risk table, with the fisherman who sings by his fire while he grills a fish. He is part of the
// cabinet's picture; his mouth ("rot"), his arm ("ruka") and the fire ("ogon") are laid over it.
import {
  at,
  cabinet,
  CABINET_AREA,
  flame,
  grown,
  plaque,
  pointIn,
  POSES,
  puppet,
  riskTable,
  sparkles,
  stageOnCabinet,
  svg,
  trimOf,
  tube,
} from "../../kit/machine/index.mjs";
import { fish, FISHERMAN } from "./cast.mjs";
import { LOOK, shadowOnSnow } from "./tundra.mjs";

const GROUND = 652;
const FIRE_X = 702;
const SITTER = { ...FISHERMAN, headSize: 1.25 };
const BY_THE_FIRE = { ...POSES.sit, leftHand: [-30, -66], rightHand: [50, -84], rightProp: drawSkewer, look: [1, 0.3] };

function drawSkewer(g) {
  tube(g, svg("M-12 2L128-18"), "#a8692e", 4);
  at(g, 104, -10, { scale: 0.5, rotate: -8 }, () => fish(g, { colour: "#9cc0d8", fins: "#5878a0", mood: "gasp" }));
}

const drawSitter = (g, layers, pose) => puppet(g, SITTER, { ...BY_THE_FIRE, ...pose }, 614, GROUND, 110, { layers });

function drawCampfire(g, t) {
  flame(g, FIRE_X, GROUND - 5, 50, t);
  for (const side of [-1, 1]) tube(g, svg(`M${FIRE_X - side * 24} ${GROUND - 2}l${side * 42} -7`), "#7a4420", 7);
}

/** Draws in screen coordinates into a frame whose top-left corner the game puts at this place of the cabinet. */
const inPlace = (place, draw) => (g, t) =>
  at(g, ...pointIn(CABINET_AREA, ...place).map((axis) => -axis), () => draw(g, t));

function declareFigures(art) {
  const [fire, mouth, arm] = [
    [0.487, 0.11],
    [0.438, 0.108],
    [0.445, 0.085],
  ];
  const flicker = { frames: 8, delay: 0.08, loop: true, width: 76, height: 68 };
  art.cabinet.clip("Yelmir_anim_ogon", flicker, inPlace(fire, drawCampfire));

  const song = { frames: 3, order: [2, 3, 2, 3, 3, 2, 2, 3, 1], delay: 0.18, width: 31, height: 18 };
  const sing = (g, t) => drawSitter(g, ["head"], { mood: ["smile", "asleep", "grin"][t * 2] });
  art.cabinet.clip("Yelmir_anim_rot", song, inPlace(mouth, sing));
  art.cabinet.frame(
    "Yelmir_anim_ruka.png",
    110,
    46,
    inPlace(arm, (g) => drawSitter(g, ["rightArm"])),
  );

  stageOnCabinet(art, "Yelmir_anim_ogon_1.png", ...fire);
  stageOnCabinet(art, "Yelmir_anim_rot_3.png", ...mouth);
  stageOnCabinet(art, "Yelmir_anim_ruka.png", ...arm, 2);
}

function drawForeground(g, { message }) {
  // Wider than the usual plaque, because the risk game writes its offer here on one line.
  plaque(g, ...grown(message, 20, 0), { metal: trimOf(LOOK.frame), fill: LOOK.well, radius: 16, thickness: 4.5 });
  shadowOnSnow(g, 614, GROUND - 2, 44);
  drawSitter(g, ["legs", "body", "head", "hat", "leftArm"]);
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawForeground });
  // The board lies within the cabinet's frame, which has the snow and the icicles already.
  riskTable(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: (g, outer) => sparkles(g, [...outer.slice(0, 3), 12]) },
  });
  declareFigures(art);
}
