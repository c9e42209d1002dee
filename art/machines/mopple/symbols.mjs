// The reel symbols and the stove's animation ("pech": stove).
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "mopple_symbol_pech", SYMBOLS[77]);
}
