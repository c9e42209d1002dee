// The reel symbols, and the animations of the box ("yashik") and the lock ("zamok").
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Torvelle_symbol_yashik", SYMBOLS[77], { frames: 7, delay: 0.11 });
  symbolAnimation(art, "Torvelle_symbol_zamok", SYMBOLS[76], { frames: 7, delay: 0.11 });
}
