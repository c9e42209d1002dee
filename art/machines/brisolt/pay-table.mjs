// The pictures of the pay table's bonus page: the trigger, the snare and the super game.
import { at, payPicture, payTrigger, POSES, puppet, SCREEN } from "../../kit/machine/index.mjs";
import { SAILOR } from "./cast.mjs";
import { LOOK } from "./lagoon.mjs";
import { bait, shore } from "./places.mjs";
import { SYMBOLS } from "./reels.mjs";
import { snared } from "./super-game.mjs";

const BONUS = 77;

function drawSnare(g) {
  shore(g);
  at(g, SCREEN.centre, 691, () => snared(g, 1));
}

function drawChoice(g) {
  shore(g);
  for (const x of [453, 913]) at(g, x, 278, () => bait(g, 280, 170));
  puppet(g, SAILOR, { ...POSES.cheer, look: [0, -1] }, SCREEN.centre, 685, 250);
}

export default function (art) {
  payTrigger(art, "Brisolt_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Brisolt_Pay_Table_2.png", [413, 200, 540, 360], drawSnare);
  payPicture(art, "Brisolt_Pay_Table_3.png", [308, 200, 750, 500], drawChoice);
}
