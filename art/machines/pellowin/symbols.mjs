// The reel symbols and the strawberry's animation ("klubnika": strawberry).
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Pellowin_anim_klubnika", SYMBOLS[77], { frames: 10, delay: 0.08 });
}
