// The cabinet and the risk table, and the frog who catches flies under the reels: the game lays his head over his body.
import {
  at,
  blend,
  cabinet,
  foliage,
  lerp,
  oval,
  phase,
  polyline,
  range,
  riskTable,
  solid,
  stageOnCabinet,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { hangingMoss, LOOK } from "./bayou.mjs";
import { FROG, lilyPad, sittingFrog } from "./cast.mjs";

const FROG_PLACE = [0.37, 0.168];
const FROG_FRAME = { width: 250, height: 104, density: 1.5 };
const SEAT = [66, 91];
const FROG_HEIGHT = 78;
const MOUTH = [SEAT[0] + 4, SEAT[1] - 42];
const FRAMES = 24;

/** The fly comes in from the right, is caught at this point of the loop, and is swallowed by the next. */
const [CAUGHT, SWALLOWED] = [15 / FRAMES, 18 / FRAMES];
const flightPath = (t) => [lerp(236, 160, t) + wave(t, 2) * 14, 34 + wave(t, 2, 0.25) * 16];

function drawFly(g, x, y, t) {
  for (const side of [-1, 1])
    solid(g, oval(x + side * 4, y - 5, 3, 6, side * (30 + wave(t, 12, 0.25) * 20)), "#e8f8ff", {
      depth: 0,
      outlineWidth: 0.5,
    });
  solid(g, oval(x, y, 5.5, 4), "#34304a", { depth: 1 });
}

function drawHunt(g, t) {
  const striking = t >= CAUGHT && t < SWALLOWED;
  const fly = blend(flightPath(phase(t, 0, CAUGHT)), MOUTH, phase(t, CAUGHT, SWALLOWED));
  const watching = { turn: 0.5, look: [1, (fly[1] - 34) / 16], mood: striking ? "grin" : "smile" };
  const pose = t < SWALLOWED ? watching : { mood: t < 0.9 ? "chewing" : "content", tilt: wave(t, 6) * 4 };
  sittingFrog(g, FROG, ...SEAT, FROG_HEIGHT, pose, ["head"]);
  if (striking) tube(g, polyline([MOUTH, fly]), "#f56a7a", 4);
  if (t < SWALLOWED) at(g, 0, 0, { opacity: phase(t, 0, 0.12) }, () => drawFly(g, ...fly, t));
}

function declareFrog(art) {
  const { width, height } = FROG_FRAME;
  const drawBody = (g) => {
    lilyPad(g, SEAT[0], SEAT[1] - 6, 56, { flatness: 0.28 });
    sittingFrog(g, FROG, ...SEAT, FROG_HEIGHT, {}, ["body"]);
  };
  const heads = range(2, FRAMES + 1);
  art.cabinet.frame("quessaly_frog_1.png", width, height, drawBody, FROG_FRAME);
  art.cabinet.frames("quessaly_frog_", heads, width, height, drawHunt, { ...FROG_FRAME, loop: true });
  art.cabinet.animation("quessaly_frog", "quessaly_frog_", [...heads, ...Array(10).fill(heads[0])], 0.12);
  for (const part of [1, 2]) stageOnCabinet(art, `quessaly_frog_${part}.png`, ...FROG_PLACE, part);
}

/** The risk table leaves the treetops in view, and the frog watches the cards. */
function drawOnlooker(g) {
  for (const x of [420, 683, 950]) {
    hangingMoss(g, x + 40, 90, 90, 84, "#9cb878");
    foliage(g, x, 58, 170, 56, { colour: "#2c8438", leafSize: 32, seed: x });
  }
  lilyPad(g, 566, 632, 62, { flatness: 0.28 });
  sittingFrog(g, FROG, 566, 638, 100, { turn: 0.4, look: [0.5, -1], mood: "grin" });
}

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, { ...LOOK, riskForeground: drawOnlooker });
  declareFrog(art);
}
