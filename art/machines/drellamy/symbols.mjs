// The reel symbols.
import { symbolFrame, symbols } from "../../kit/machine/index.mjs";
import { LAUGHING_BEAR, SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolFrame(art, "drellamy_symbol_drellamy_2.png", LAUGHING_BEAR);
}
