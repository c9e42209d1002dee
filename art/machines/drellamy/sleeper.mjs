// The bear who naps under the reels and under the risk table. His body is a part of those pictures; the game lays
// his snore ("hrap") and, now and then, his peeping face over it.
import {
  at,
  CABINET_AREA,
  circle,
  clipped,
  oval,
  pointIn,
  polar,
  riskTableArea,
  stageOnCabinet,
  stageOnRiskTable,
  text,
} from "../../kit/machine/index.mjs";
import { portrait } from "./bear.mjs";

/** The top-left corners of the two overlays, as the game's fractions of the picture under them. */
const ON_CABINET = { eye: [0.278, 0.212], snore: [0.281, 0.21] };
const ON_RISK_TABLE = { eye: [0.278, 0.267], snore: [0.281, 0.268] };
/** From the corner of the overlays. */
const HEAD = [52, 58];
const ASLEEP = { mood: "asleep", tilt: -16, turn: 0.25 };

const drawHead = (g, bear, pose) => portrait(g, bear, { ...ASLEEP, ...pose }, ...HEAD, 94);

/** One eye opens: the face with open eyes is shown on that side only. */
function drawPeep(g, bear) {
  drawHead(g, bear, { mood: "smile", blink: true });
  const eye = circle(...polar(...HEAD, 22, 48), 13.5);
  clipped(g, eye, () => drawHead(g, bear, { mood: "smile", look: [0.8, -1] }));
}

function drawSnore(g) {
  const lettering = { fill: ["#ffffff", "#bfe6ff"], outline: "#1c3c78", rotate: -12 };
  [
    [108, 30, 18],
    [126, 21, 24],
    [149, 15, 30],
  ].forEach(([x, y, size]) => text(g, "Z", x, y, { size, ...lettering }));
}

/**
 * Declares the overlays and returns the look's `foreground` and `riskForeground`. `drawBody(g)` draws all but the
 * head, from the overlays' corner: the head is at (52, 58) and the ground at y = 112.
 */
export function sleeper(art, bear, drawBody) {
  art.cabinet.frame("drellamy_anim_eye.png", 124, 116, (g) => {
    const features = oval(HEAD[0] + 3, HEAD[1] + 5, 35, 31, ASLEEP.tilt);
    clipped(g, features, () => drawPeep(g, bear));
  });
  art.cabinet.frame("drellamy_anim_hrap.png", 170, 50, drawSnore);
  stageOnCabinet(art, "drellamy_anim_hrap.png", ...ON_CABINET.snore);
  stageOnRiskTable(art, "drellamy_anim_eye.png", ...ON_RISK_TABLE.eye);

  const lyingOn =
    (picture, { eye }) =>
    (g) =>
      at(g, ...pointIn(picture, ...eye), () => {
        drawBody(g);
        drawHead(g, bear);
      });
  return {
    foreground: lyingOn(CABINET_AREA, ON_CABINET),
    riskForeground: lyingOn(riskTableArea(art.number), ON_RISK_TABLE),
  };
}
