// The pictures of the pay table's bonus page: the trigger, the ring and its exit.
import { payTrigger } from "../../kit/machine/index.mjs";
import { BOARD } from "./fever-board.mjs";
import { feverPayPictures } from "./fever-kit.mjs";
import { LOOK } from "./parlour.mjs";
import { SYMBOLS } from "./reels.mjs";

const BONUS = 77;

export default function (art) {
  payTrigger(art, "Pellowin_1_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  feverPayPictures(art, "Pellowin_1_", BOARD);
}
