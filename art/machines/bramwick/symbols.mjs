// The reel symbols and the cap's animation ("krishka": lid).
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Bramwick_symbol_krishka", SYMBOLS[77]);
}
