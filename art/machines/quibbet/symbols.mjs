// The reel symbols, and the animations of the miner's face and the cart ("tel", from "telega").
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

const PACE = { frames: 4, delay: 0.16 };

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Quibbet_symbol_face", SYMBOLS[33], PACE);
  symbolAnimation(art, "Quibbet_symbol_tel", SYMBOLS[77], PACE);
}
