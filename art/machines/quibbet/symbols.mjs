// The reel symbols, and the animations of the miner's face and the cart ("tel", from "telega").
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Quibbet_symbol_face", SYMBOLS[33]);
  symbolAnimation(art, "Quibbet_symbol_tel", SYMBOLS[77]);
}
