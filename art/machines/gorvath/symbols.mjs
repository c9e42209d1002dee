// The reel symbols, and the animations of the barrel and the chest.
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "gorvath_symbol_barrel", SYMBOLS[77], { frames: 6 });
  symbolAnimation(art, "gorvath_symbol_chest", SYMBOLS[76], { frames: 6, loop: false });
}
