// The bonus game: the boiler's five caps, the super game's two plates, and the cook who watches.
import {
  around,
  at,
  box,
  clipped,
  ease,
  groundShadow,
  hump,
  lerp,
  oval,
  phase,
  placed,
  pointIn,
  puff,
  puppet,
  range,
  SCREEN,
  screenPoint,
  SILVER,
  solid,
  steam,
  svg,
  text,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { COOK, feetUnderPupils, HOST_HEIGHT } from "./cast.mjs";
import { boiler, BOILER_AREA, boilerFire, diningRoom, kitchen, SCENERY_SCALE } from "./rooms.mjs";
import { cap, CAP_RADIUS, chickenDish, coveredPlate, dial, fishDish, platterLip, served } from "./tableware.mjs";

const COOK_FRAME = { width: 250, height: 346 };
const DIAL = { size: 160, anchor: [0.5, 0.45] };
/** The dial's hand by frame number: the game shows 1 for the right plate and 2 for the left one. */
const HAND_DEGREES = [110, 250, 155, 200, 295, 340, 20, 65];

/** A picture that covers `area` of the screen once the game has scaled it; draw(g) works in screen coordinates. */
function scenery(art, name, [x, y, width, height], draw) {
  const belowTopPanel = box(0, 48, SCREEN.width, SCREEN.height - 48);
  const drawScaled = (g) =>
    at(g, 0, 0, { scale: 1 / SCENERY_SCALE }, () => at(g, -x, -y, () => clipped(g, belowTopPanel, draw)));
  art.bonus.frame(name, width / SCENERY_SCALE, height / SCENERY_SCALE, drawScaled, { density: SCENERY_SCALE });
}

function centred(art, name, width, height, draw) {
  art.bonus.frame(name, width, height, (g) => at(g, width / 2, height / 2, draw), { density: 1.4 });
}

function ladle(g) {
  tube(g, svg("M0 18V-46"), "#c4ccda", 5);
  solid(g, oval(0, -58, 14, 17), SILVER, { depth: 5 });
}

function drawCook(g, width, height) {
  const feet = feetUnderPupils(...pointIn([0, 0, width, height], 0.25, 0.658));
  const pose = {
    withoutPupils: true,
    mood: "grin",
    leftHand: [-40, -74],
    rightHand: [72, -126],
    rightProp: ladle,
    rightGrip: 16,
  };
  groundShadow(g, ...feet, 76);
  puppet(g, COOK, pose, ...feet, HOST_HEIGHT);
}

function drawOpeningCap(g, step) {
  cap(g, ease.out(phase(step, 0, 0.7)));
  for (const side of [-1, 0, 1])
    puff(g, side * lerp(14, 40, step), lerp(10, -70, step) + Math.abs(side) * 12, lerp(12, 30, step), {
      opacity: hump(step) * 0.85,
      seed: side,
    });
}

function drawExitSign(g) {
  solid(g, box(-54, -23, 108, 46, 9), "#e02828", { outline: "#ffffff", outlineWidth: 2.4, gloss: 0.3 });
  text(g, "EXIT", 0, 0, { size: 38 });
}

function declareKitchen(art) {
  scenery(art, "Bramwick_bonus_fon_1.png", around(...screenPoint(0, 0.577), 1368, 888), kitchen);
  scenery(art, "Bramwick_bonus_fon_2.png", BOILER_AREA, boiler);
  scenery(art, "Bramwick_bonus_fon_fire.png", placed(pointIn(BOILER_AREA, 1, 0), [1, 0], 240, 168), boilerFire);

  // The closed cap's frame is the area that the player can tap; the others have room for the raised lid.
  const steps = 8;
  centred(art, "Bramwick_bonus_cap_1.png", 2 * CAP_RADIUS + 8, 2 * CAP_RADIUS + 12, (g) => cap(g));
  times(steps, (step) =>
    centred(art, `Bramwick_bonus_cap_${step + 2}.png`, 150, 270, (g) => drawOpeningCap(g, (step + 1) / steps)),
  );
  // The held last frame leaves time to read the sign.
  art.bonus.animation(
    "Bramwick_bonus_cap",
    "Bramwick_bonus_cap_",
    [...range(2, steps + 1), ...times(8, () => steps + 1)],
    0.07,
  );
  centred(art, "Bramwick_bonus_exit.png", 116, 54, drawExitSign);
}

function declareDiningRoom(art) {
  scenery(art, "Bramwick_bonus_arrow_back.png", placed(screenPoint(0, 1 / 1.75), [0.5, 0.45], 1368, 976), diningRoom);
  const pivot = pointIn([0, 0, DIAL.size, DIAL.size], ...DIAL.anchor);
  const drawDial = (g, _, number) => at(g, ...pivot, { scale: 0.94 }, () => dial(g, HAND_DEGREES[number - 1]));
  art.bonus.frames("Bramwick_bonus_arrow_", HAND_DEGREES.length, DIAL.size, DIAL.size, drawDial, { density: 1.4 });
  art.bonus.animation("Bramwick_bonus_arrow", "Bramwick_bonus_arrow_", [1, 3, 4, 2, 5, 6, 7, 8], 0.08);

  centred(art, "Bramwick_bonus_plate_top.png", 268, 200, coveredPlate);
  centred(art, "Bramwick_bonus_plate.png", 268, 356, platterLip);
  centred(art, "Bramwick_bonus_chicken.png", 268, 356, served(chickenDish));
  centred(art, "Bramwick_bonus_fish.png", 268, 356, served(fishDish));
  const drawSteam = (g, t, number) => steam(g, lerp(50, 170, t), 104, number === 2 ? 44 : 84, t / 2, { count: 2 });
  art.bonus.frames("Bramwick_bonus_steam_", 3, 220, 120, drawSteam, { density: 1 });
}

export default function (art) {
  art.bonus.frame("Bramwick_man.png", COOK_FRAME.width, COOK_FRAME.height, drawCook);
  declareKitchen(art);
  declareDiningRoom(art);
}
