// The bonus game's first half: five hives ("ulii"), each with a honeycomb ("sota") or the wasp ("osa") behind it.
import {
  act,
  around,
  at,
  backdrop,
  ease,
  GOLD_TEXT,
  groundShadow,
  hump,
  lerp,
  phase,
  plaque,
  polar,
  polygon,
  POSES,
  puff,
  PUPPET_LAYERS,
  range,
  SCREEN,
  solid,
  sparkle,
  star,
  text,
  THEME,
  times,
  title,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { drawBear } from "./bear.mjs";
import { drips, honeycomb } from "./honey.mjs";
import { littleBee, wasp } from "./insects.mjs";
import { angryWasps, childSprite, parentSprite, plaqueStyle } from "./parts.mjs";

/** Everything in a hive is drawn about the top of its stand. */
const HIVE_FOOT = [100, 77];
const HIVE_SIZE = [200, 270];
const CLOSED_HIVE = parentSprite(HIVE_SIZE, HIVE_FOOT, 2);
const HIVE = parentSprite(HIVE_SIZE, HIVE_FOOT, 1);
const SWARM = childSprite({ place: [80, 110], size: [240, 400], origin: HIVE_FOOT });
const COMB = childSprite({ place: [82, 132], size: [220, 360], origin: HIVE_FOOT });
/** The barrels show the same wasp, so it keeps close to the middle of its frame. */
const WASP = childSprite({ place: [0, 0], size: [150, 140], origin: [12, 18], density: 2 });
/** Where the game's label ends, and its level once it has risen. */
const PRIZE = [-24, -204];

const BEAR_HEIGHT = 200;
const WAITING_FEET = [176, 51];
const WAITING = parentSprite([300, 300], WAITING_FEET, 1.5);
const PAW = childSprite({ place: [293.9, 198], anchor: [1, 1], size: [180, 130], origin: WAITING_FEET, density: 1.5 });
const PICKING_FEET = [340, 24];
const PICKING = parentSprite([460, 220], PICKING_FEET);
const FIGURE = childSprite({ place: [210, 0], anchor: [0, 0], size: [270, 320], origin: PICKING_FEET, density: 1 });

const HUNGRY = { leftHand: [-44, -68], mood: "grin", turn: 0.5, tilt: -5, look: [1, -0.5] };
const EAGER = { turn: 0.7, mood: "grin", look: [1, -0.6], leftHand: [-48, -72], rightHand: [52, -76] };
const WIND_UP = { ...EAGER, x: -8, y: 8, lean: -12, mood: "sly", rightHand: [30, -96], leftFoot: [-24, 0] };
const SHOVE = {
  ...EAGER,
  x: 4,
  lean: 10,
  mood: "sly",
  leftHand: [-46, -84],
  rightHand: [66, -152],
  leftFoot: [-24, -6],
};
const HOORAY = { ...POSES.cheer, leftHand: [-72, -150], rightHand: [72, -150], turn: 0.2, look: [0, 0] };
const FULL = {
  leftHand: [-22, -72],
  rightHand: [70, -132],
  mood: "wink",
  tilt: -7,
  turn: 0.2,
  look: [0, 0],
  sticky: true,
};
const STARTLED = {
  x: -8,
  lean: -12,
  jump: 20,
  turn: 0.6,
  mood: "scared",
  leftHand: [-70, -140],
  rightHand: [68, -144],
  leftFoot: [-28, -8],
  rightFoot: [26, -14],
};
/** The hive bursts as the shove lands, 0.4 s after the tap. */
const SHOVE_FRAMES = 4;
const CHEER_FRAMES = 7;
const FRIGHT_FRAMES = 3;
const SWAT_FRAMES = 4;
const RUB_FRAMES = 6;

function prizeTag(g, setting) {
  const [, y] = PRIZE;
  const style = plaqueStyle(setting);
  solid(
    g,
    polygon(
      [
        [-13, y + 16],
        [13, y + 16],
        [0, y + 36],
      ],
      2,
    ),
    style.metal,
    { depth: 1.5 },
  );
  plaque(g, ...around(0, y, 142, 44), { ...style, radius: 22, thickness: 3.5 });
  text(g, "× BET", PRIZE[0] + 5, y, { size: 25, align: "left", fill: THEME.cream });
}

const prizeText = (g, string) => text(g, string, PRIZE[0] - 14, PRIZE[1], { size: 32, fill: GOLD_TEXT });

function drawSwarm(g, setting, t) {
  prizeTag(g, setting);
  prizeText(g, "?");
  [
    [-48, -128, 0, 1],
    [50, -106, 0.4, -1],
    [-6, -52, 0.7, 1],
  ].forEach(([x, y, offset, way], index) => {
    const reach = index === 2 ? 44 : 15;
    const place = [x + wave(t, way, offset) * reach, y + wave(t, way, offset + 0.25) * 11];
    littleBee(g, ...place, 21, { flip: way * wave(t, way, offset + 0.25) < 0, beat: wave(t, 4, 0.25) });
  });
}

/** The hive pops off its tray and is gone in a cloud of dust. */
function drawBurst(g, setting, t, dust) {
  setting.stand(g);
  setting.tray(g);
  const gone = ease.in(phase(t, 0, 0.8));
  at(g, gone * 44, -80 - hump(t) * 30 - gone * 50, { scale: 1 - gone, rotate: 9 + t * 70 }, () =>
    at(g, 0, 75, setting.hive),
  );
  times(6, (index) => {
    const place = polar(0, -74, lerp(44, 78, t), index * 60 + 30);
    puff(g, ...place, 24 * hump(phase(t, -0.15, 1)), { colour: dust, seed: index });
  });
}

function drawHoneyFound(g, setting, t) {
  drawBurst(g, setting, t, "#fff6d8");
  at(g, 0, -22, { scale: [1, phase(t, 0.4, 1)] }, () => drips(g, -46, 0, 92, [12, 30, 8, 21], 8));
  [
    [-52, -108, 15],
    [56, -88, 11],
    [30, -128, 9],
  ].forEach(([x, y, size]) => sparkle(g, x, y, size * phase(t, 0.4, 1)));
}

const drawComb = (g) => honeycomb(g, 0, -62, 94);

function drawWaspFound(g, setting, t) {
  drawBurst(g, setting, t, "#b8b0b8");
  at(g, 44, -146, { scale: ease.back(phase(t, 0.5, 1)), rotate: 12 }, () => {
    solid(g, star(0, 0, 29, { points: 9, inner: 0.68, rounding: 1 }), THEME.red, { depth: 3 });
    text(g, "!", 0, 0, { size: 32 });
  });
}

function declareHives(art, setting) {
  const closed = (g) => {
    setting.stand(g);
    setting.hive(g);
  };
  const bursting = { frames: 6, delay: 0.07 };
  CLOSED_HIVE.frame(art, "Drellamy_ulii_with_medovaya_sota1.png", closed);
  HIVE.clip(art, "Drellamy_ulii_with_medovaya_sota", bursting, (g, t) => drawHoneyFound(g, setting, t));
  HIVE.clip(art, "Drellamy_os", bursting, (g, t) => drawWaspFound(g, setting, t));
  SWARM.clip(art, "Drellamy_bonus_pcheli", { frames: 8, delay: 0.1, loop: true }, (g, t) => drawSwarm(g, setting, t));
  COMB.frame(art, "Drellamy_bonus_medovaya_sota.png", (g) => {
    prizeTag(g, setting);
    drawComb(g);
  });
  WASP.clip(art, "Drellamy_bonus_OSA", { frames: 4, delay: 0.06, loop: true }, (g, t) => wasp(g, 0, 0, 100, t));
}

/** He rubs his belly twice, then points at the hives. */
function declareWaitingBear(art, { bear }) {
  WAITING.frame(art, "Drellamy_medved_1.png", (g) => {
    groundShadow(g, 0, -2, 68);
    drawBear(
      g,
      bear,
      HUNGRY,
      0,
      0,
      BEAR_HEIGHT,
      PUPPET_LAYERS.filter((layer) => layer !== "rightArm"),
    );
  });
  const rub = range(1, RUB_FRAMES);
  const hands = [...rub.map((step) => polar(14, -76, 9, step * 60)), [50, -84], [76, -108], [84, -116]];
  const order = [...rub, ...rub, 7, 8, 9, 8, 9, 9, 9, 8, 7];
  PAW.poses(art, "Drellamy_lapa", hands, { order, delay: 0.11 }, (g, rightHand) =>
    drawBear(g, bear, { ...HUNGRY, rightHand }, 0, 0, BEAR_HEIGHT, ["rightArm"]),
  );
}

export const swatting = (t) => ({
  x: -10 + wave(t) * 4,
  lean: -5 + wave(t) * 4,
  tilt: wave(t) * 7,
  leftHand: [-70, -136 + wave(t, 1, 0.125) * 32],
  rightHand: [70, -136 - wave(t, 1, 0.125) * 32],
  leftFoot: [-28, -Math.max(0, wave(t)) * 16],
  rightFoot: [10, -Math.max(0, -wave(t)) * 16],
  mood: "scared",
  stung: 1,
});

/** He jumps, so the whole bear is in the animated child; the parent keeps his shadow on the ground. */
function declarePickingBear(art, { bear }) {
  const shove = times(SHOVE_FRAMES, (_, t) => ({ ...act(t, EAGER, WIND_UP, SHOVE), mood: t ? "sly" : "grin" }));
  const cheer = [
    { ...SHOVE, lean: 5, mood: "surprised" },
    ...times(CHEER_FRAMES - 2, (_, t) =>
      act(t, { ...POSES.crouch, mood: "happy" }, { ...HOORAY, jump: 30 }, { ...HOORAY, y: 6 }),
    ),
    FULL,
  ];
  const fright = times(FRIGHT_FRAMES, (_, t) => act(t, { ...SHOVE, mood: "surprised" }, STARTLED));
  const swat = times(SWAT_FRAMES, (step) => ({ ...swatting(step / SWAT_FRAMES), wasps: step / SWAT_FRAMES }));
  const sore = {
    ...POSES.sad,
    x: -8,
    leftHand: [-46, -62],
    rightHand: [34, -126],
    stung: 1,
    stars: 0.3,
    mood: "dizzy",
  };

  const declare = (name, poses, order = poses.length) =>
    FIGURE.poses(art, name, poses, { order, delay: 0.11 }, (g, pose) => {
      drawBear(g, bear, pose, 0, 0, BEAR_HEIGHT);
      if (pose.wasps !== undefined) angryWasps(g, -10, -226, 66, pose.wasps);
    });
  PICKING.frame(art, "Drellamy_medved_2.png", (g) => groundShadow(g, 0, -2, 68));
  declare("Drellamy_medved_2", [...shove, ...cheer]);
  const firstSwat = SHOVE_FRAMES + FRIGHT_FRAMES + 1;
  const swatAgain = range(firstSwat, firstSwat + SWAT_FRAMES - 1);
  const order = [...range(1, firstSwat - 1), ...swatAgain, ...swatAgain, firstSwat + SWAT_FRAMES];
  declare("Drellamy_medved_lose", [...shove, ...fright, ...swat, sore], order);
}

function drawHeading(g, setting) {
  const style = { ...plaqueStyle(setting), radius: 19, thickness: 3 };
  plaque(g, ...around(SCREEN.centre, 174, 380, 38), style);
  text(g, "TAP TO PICK. MIND THE WASP!", SCREEN.centre, 174, { size: 22, fill: THEME.cream });
  title(g, "FIND THE HONEY!", SCREEN.centre, 112, {
    size: 62,
    arc: 1500,
    rim: "#fff6d8",
    rimWidth: 2.5,
    ...setting.look.lettering,
  });
}

export function hiveGame(art, setting) {
  backdrop(art, art.bonus, "Drellamy_fon.png", WHOLE_SCREEN, (g) => {
    setting.apiary(g);
    drawHeading(g, setting);
  });
  declareHives(art, setting);
  declareWaitingBear(art, setting);
  declarePickingBear(art, setting);
}
