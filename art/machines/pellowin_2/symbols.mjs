// The reel symbols and the bonus symbol's animation.
import { symbolAnimation, symbols } from "../../kit/machine/index.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  symbols(art, SYMBOLS);
  symbolAnimation(art, "Pellowin_2_anim_bonus", SYMBOLS[77], { frames: 12, delay: 0.08 });
}
