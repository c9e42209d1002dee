// The frames of the fever game.
import { alongEdge, around, box, grown, lamp, plaque, rim, stroke } from "../../kit/machine/index.mjs";
import { BOARD } from "./fever-board.mjs";
import { centredFrame, feverGame, reelWindows } from "./fever-kit.mjs";
import { BERRY_WELL } from "./parlour.mjs";

const RED_METAL = ["#ff9a8c", "#f0182c", "#a80818", "#f04040"];
/** Where the game writes the prize, from the middle of the reel's frame ("ramka"). */
const PRIZE = [38, -38];

function drawWinningFrame(g) {
  const [, , width, height] = reelWindows(BOARD)[0];
  const area = grown(around(0, 0, width, height), 9);
  stroke(g, box(...area, 18), "#ff3040", 14, { blur: 6 });
  rim(g, ...area, { radius: 18, thickness: 13, metal: RED_METAL });
  alongEdge(grown(area, -7), 25, (x, y) => lamp(g, x, y, 3.6));
  plaque(g, ...around(...PRIZE, 98, 54), { radius: 24, fill: BERRY_WELL, shadow: true });
}

export default function (art) {
  feverGame(art, BOARD);
  centredFrame(art, "Pellowin_bonus_red_ramka.png", [210, 236], drawWinningFrame);
}
