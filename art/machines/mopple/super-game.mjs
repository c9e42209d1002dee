// The bonus game's last part: Mopple hides behind one bush and the wolf ("volchara") behind the other.
import {
  act,
  around,
  backdrop,
  blend,
  box,
  clipped,
  groundShadow,
  hump,
  phase,
  placed,
  POSES,
  puppet,
  ribbon,
  SCREEN,
  screenPoint,
  sparkles,
  title,
  wave,
} from "../../kit/machine/index.mjs";
import { bush, clearing } from "./bonus-props.mjs";
import { bun, GRANNY, WOLF } from "./cast.mjs";

/** The chosen bush is always in the right half of the granny's scene. */
const SCENE = { width: 680, height: 380, density: 1 };
/** The game holds her frames by their middle, so the scene fills their upper half and its foot is at the middle. */
const GRANNY_FRAME = { ...SCENE, height: 2 * SCENE.height };
const GROUND = [SCENE.width / 2 + 24, SCENE.height - 24];
const BUN_HIDEOUT = [SCENE.width / 2 + 236, 173];
const GRANNY_HEIGHT = 230;
const BUSH = { width: 220, height: 190, density: 1.25 };
/** Frames of the wolf. While it hides, its feet would show under the bush. */
const [HIDING, LANDED] = [[3, 4], 6];
const PREFIX = "mopple_bonus_babka_";

const SEARCHING = { leftHand: [-30, -72], rightHand: [8, -116], turn: 0.4, tilt: 5 };
const WELCOMING = { ...POSES.reach, leftHand: [-46, -92], mood: "grin" };
const HOLDING_UP = { leftHand: [-30, -72], rightHand: [70, -136], mood: "happy", tilt: 6 };

function drawGranny(g, pose) {
  groundShadow(g, GROUND[0] + (pose.x ?? 0), GROUND[1], 64, 0.4);
  puppet(g, GRANNY, pose, ...GROUND, GRANNY_HEIGHT);
}

/** The bun bursts from its bush and hops onto her hand. */
function drawReunion(g, t) {
  const flight = phase(t, 0.1, 0.85);
  const [x, y] = blend(BUN_HIDEOUT, [GROUND[0] + 88, GROUND[1] - 198], flight);
  drawGranny(g, act(t, { ...WELCOMING, mood: "surprised" }, WELCOMING, WELCOMING, HOLDING_UP));
  bun(g, x, y - hump(flight) * 100, 38, { tilt: -360 * flight, squash: 0.18 * hump(phase(t, 0.8, 1)) });
  if (t === 1) sparkles(g, [x - 30, y - 84, 110, 44], { count: 5, size: 16 });
}

const fright = (t) =>
  act(
    t,
    { turn: 0.8, mood: "surprised" },
    { ...POSES.fall, spin: -12, jump: 26, turn: 0.6 },
    { ...POSES.scared, turn: 0.6 },
  );

function declareGranny(art) {
  const { width, height } = GRANNY_FRAME;
  art.bonus.frame(`${PREFIX}1.png`, width, height, (g) => drawGranny(g, SEARCHING), GRANNY_FRAME);
  art.bonus.clip(`${PREFIX}mopple`, { frames: 8, delay: 0.12, ...GRANNY_FRAME }, drawReunion);
  art.bonus.clip(`${PREFIX}volchara`, { frames: 3, delay: 0.2, ...GRANNY_FRAME }, (g, t) => drawGranny(g, fright(t)));
  art.stage("super", `${PREFIX}1.png`, ...screenPoint(0, 0.01), { anchor: [0.5, 0.5], z: 5 });
}

/** The wolf is centred on its bush and behind it: frames 3 to 5 rise out of hiding, 1 looms, 2 pounces and 6 has landed. */
function declareWolf(art) {
  const looming = { leftHand: [-58, -150], rightHand: [58, -150], mood: "angry", turn: 0.3, wag: 1 };
  const crouching = (sink) => ({ ...POSES.crouch, y: sink, mood: "sly", turn: 0.4 });
  const poses = {
    1: { ...looming, leftFoot: [-32, -14], rightFoot: [32, -14] },
    2: { ...looming, leftHand: [30, -96], rightHand: [78, -122], rightFoot: [30, -12], lean: 14, turn: 0.8 },
    3: crouching(44),
    4: crouching(22),
    5: { ...looming, mood: "sly", leftHand: [-54, -112], rightHand: [54, -112] },
    6: { ...looming, leftHand: [-62, -136], rightHand: [76, -136], lean: 6, turn: 0.7 },
  };
  const draw = (g, _, number) => {
    if (number === LANDED) groundShadow(g, 125, 276, 66, 0.4);
    clipped(g, box(0, 0, 250, HIDING.includes(number) ? 250 : 410), () =>
      puppet(g, WOLF, poses[number], 125, 277, 220, { flip: true }),
    );
  };
  art.bonus.frames("mopple_bonus_wolf_", Object.keys(poses).length, 250, 410, draw, SCENE);
  art.bonus.animation("mopple_bonus_wolf", "mopple_bonus_wolf_", [3, 3, 4, 4, 5, 1], 0.14);
}

function drawBackdrop(g) {
  clearing(g);
  ribbon(g, ...around(SCREEN.centre, 116, 480, 76), { label: "FIND MOPPLE: PICK A BUSH", size: 30 });
}

function drawHidingPlace(g, t) {
  const [x, y] = [BUSH.width / 2, BUSH.height / 2 - 2];
  bush(g, x, y, wave(t) * 14);
  title(g, "?", x, y + 4, { size: 76, rotate: wave(t) * 8 });
}

export default function (art) {
  const area = placed(screenPoint(0, 0.408), [0.5, 0.45], SCREEN.width, 720);
  backdrop(art, art.bonus, "mopple_bonus_fon.png", area, drawBackdrop, { scene: "super" });
  const rustle = { frames: 3, order: [2, 1, 3, 1, 2, 1, 3, 1], delay: 0.09, loop: true, ...BUSH };
  art.bonus.clip("mopple_bonus_bush", rustle, drawHidingPlace);
  for (const along of [-0.15, 0.45])
    art.stage("super", "mopple_bonus_bush_1.png", ...screenPoint(along, 0.28), { anchor: [1, 0.5] });
  declareGranny(art);
  declareWolf(art);
}
