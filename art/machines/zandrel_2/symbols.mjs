// The reel symbols and the animations of the mask and the monkey.
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Zandrel_2_symbol_mask", SYMBOLS[33]);
  symbolAnimation(art, "Zandrel_2_symbol_monkey", SYMBOLS[77], { frames: 9, delay: 0.12, loop: false });
}
