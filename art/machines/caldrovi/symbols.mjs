// The reel symbols and the safe's animation ("seif": safe).
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Caldrovi_symbol_seif", SYMBOLS[77], { frames: 10, delay: 0.12 });
}
