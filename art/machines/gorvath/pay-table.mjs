// The pictures of the pay table's two bonus pages.
import { around, at, gem, payPicture, payTrigger } from "../../kit/machine/index.mjs";
import { barrelTop, CANNON_AIM, cannonTop, deckFromAbove, DICE_PLACES, HATCH, hatchAndCourse, RING } from "./board.mjs";
import { die } from "./dice.mjs";
import { SYMBOLS } from "./reels.mjs";
import { LOOK } from "./ship.mjs";
import { CRYSTALS, hauntedChest, treasureChest } from "./treasure.mjs";

const [BARREL_SYMBOL, CHEST_SYMBOL] = [77, 76];
const CLOSE_UP = { density: 1.25 };

function drawBoard(g) {
  const found = { 2: CRYSTALS[0], 6: CRYSTALS[2], 9: CRYSTALS[1] };
  deckFromAbove(g);
  hatchAndCourse(g);
  RING.forEach((place, index) =>
    at(g, ...place, () => {
      barrelTop(g, { open: index in found });
      if (found[index]) gem(g, 0, 0, 34, found[index].colour);
    }),
  );
  DICE_PLACES.forEach((place, index) =>
    at(g, ...place, () => die(g, 3 + index * 2, { scale: 1.4, rotate: index * 24 - 12 })),
  );
  at(g, 360, 590, { rotate: CANNON_AIM }, () => cannonTop(g));
}

export default function (art) {
  payTrigger(art, "Gorvath_Pay_Table_1.jpg", SYMBOLS, BARREL_SYMBOL, LOOK.reels);
  payPicture(art, "Gorvath_Pay_Table_2.png", around(...HATCH, 780, 520), drawBoard);
  payTrigger(art, "Gorvath_Pay_Table_2.jpg", SYMBOLS, CHEST_SYMBOL, LOOK.reels);
  art.bonus.frame("gorvath_bonus2_chest_8.png", 190, 180, (g) => treasureChest(g, 95, 174, 144, 1), CLOSE_UP);
  art.bonus.frame("gorvath_bonus2_chest_7.png", 190, 180, (g) => hauntedChest(g, 95, 174, 144), CLOSE_UP);
}
