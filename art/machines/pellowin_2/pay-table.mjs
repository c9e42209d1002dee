// The pictures of the pay table's pages on the fever game and on the free games.
import { payPicture, payTrigger, rays, SCREEN } from "../../kit/machine/index.mjs";
import { feverPayPictures } from "../pellowin/fever-kit.mjs";
import { GOLDEN_BERRY, strawberry } from "../pellowin/fruit-folk.mjs";
import { dancer, DANCES, orange, plum } from "./dancers.mjs";
import { BOARD } from "./fever-board.mjs";
import { NEON, neonText } from "./neon.mjs";
import { SYMBOLS } from "./reels.mjs";
import { emptyRooftop, LOOK } from "./rooftop.mjs";

const SCATTER = 66;
const BONUS = 77;

function drawFreeGames(g) {
  const goldenBerry = (_, pose) => strawberry(g, pose, GOLDEN_BERRY);
  emptyRooftop(g);
  rays(g, SCREEN.centre, 520, 300, { strength: 0.6 });
  neonText(g, "FREE GAMES", SCREEN.centre, 376, NEON.pink, { size: 72 });
  dancer(g, plum, DANCES.cheer, SCREEN.centre - 160, 612, 0.72, NEON.lime);
  dancer(g, orange, DANCES.kick, SCREEN.centre + 160, 612, 0.72, NEON.violet);
  dancer(g, goldenBerry, DANCES.point, SCREEN.centre, 628, 1.12);
}

export default function (art) {
  payTrigger(art, "Pellowin_2_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  feverPayPictures(art, "Pellowin_2_", BOARD);
  payTrigger(art, "Pellowin_21_Pay_Table_1.png", SYMBOLS, SCATTER, LOOK.reels);
  payPicture(art, "Pellowin_21_Pay_Table_2.jpg", [443, 322, 480, 320], drawFreeGames);
}
