// The pictures of the pay table's bonus page: the trigger, the ropes and the super game.
import { at, payPicture, payTrigger, POSES, puppet, rope, SCREEN } from "../../kit/machine/index.mjs";
import { CHESTS, DECK, ropeEnd, ropeGrove, treetops } from "./bonus-props.mjs";
import { ZANDREL } from "./cast.mjs";
import { LOOK } from "./lagoon.mjs";
import { banana, FEAST, ROPE_XS } from "./monkey.mjs";
import { SYMBOLS } from "./reels.mjs";

const BONUS = 77;

function drawRopes(g) {
  ropeGrove(g);
  for (const x of ROPE_XS.filter((x) => x !== SCREEN.centre)) {
    rope(
      g,
      [
        [x, 300],
        [x, 524],
      ],
      13,
      "#e8b868",
    );
    at(g, x - 25, 522, () => ropeEnd(g, 50));
  }
  banana(g, SCREEN.centre, 440, 90, -20);
  puppet(g, ZANDREL, FEAST[0], SCREEN.centre, 686, 176);
}

function drawChests(g) {
  treetops(g);
  for (const side of [-1, 1]) at(g, SCREEN.centre + side * 170, DECK, CHESTS.closed);
  puppet(g, ZANDREL, { ...POSES.shrug, mood: "grin" }, SCREEN.centre, DECK, 190);
}

export default function (art) {
  payTrigger(art, "Monkey_1_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Monkey_1_Pay_Table_2.png", [458, 396, 450, 300], drawRopes);
  payPicture(art, "Monkey_1_Pay_Table_3.png", [413, 270, 540, 360], drawChests);
}
