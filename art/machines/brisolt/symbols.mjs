// The reel symbols, and the animations of the wild ("joker") and the island ("ostrov").
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Brisolt_symbol_joker", SYMBOLS[33], { frames: 6, delay: 0.13 });
  symbolAnimation(art, "Brisolt_symbol_ostrov_anim", SYMBOLS[77], { frames: 6, delay: 0.13 });
}
