// The reel symbols and the hive's animation ("paceka": apiary).
import { symbolAnimation, symbolFrame, symbols } from "../../kit/machine/index.mjs";
import { LAUGHING_BEAR, SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolFrame(art, "drellamy_2_symbol_drellamy_2.png", LAUGHING_BEAR);
  symbolAnimation(art, "drellamy_2_symbol_paceka", SYMBOLS[77]);
}
