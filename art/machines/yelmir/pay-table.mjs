// The pictures of the pay table's bonus pages: the trigger over the holes, the idols, and the second game's trigger.
import { drawSymbol, MOVES, payPicture, payTrigger } from "../../kit/machine/index.mjs";
import { HOLES, pointer, shoreIce } from "./fishing-ground.mjs";
import { SYMBOLS } from "./reels.mjs";
import { dancer, shrine } from "./shrine.mjs";
import { LOOK } from "./tundra.mjs";

const BONUS = 77;
const SECOND_BONUS = 76;

function drawHoles(g) {
  shoreIce(g);
  for (const [x, y] of HOLES.slice(1, 4)) drawSymbol(g, SYMBOLS[BONUS], x, y - 190, 164);
  for (const [x, y] of HOLES) pointer(g, x, y - 40);
}

function drawChoice(g) {
  shrine(g);
  dancer(g, MOVES.dance(0.25), 660, 610);
}

export default function (art) {
  payPicture(art, "Yelmir_Pay_Table_1.jpg", [390, 416, 528, 352], drawHoles);
  payPicture(art, "Yelmir_Pay_Table_2.png", [290, 130, 750, 500], drawChoice);
  payTrigger(art, "Yelmir_Pay_Table_3.png", SYMBOLS, SECOND_BONUS, LOOK.reels);
}
