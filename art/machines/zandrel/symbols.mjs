// The reel symbols and the monkey's swing.
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Zandrel_symbol_monkey_anim", SYMBOLS[77]);
}
