// The pictures of the pay table's bonus page: the trigger, the closed barrels and an opened one.
import { at, payPicture, payTrigger, text, THEME } from "../../kit/machine/index.mjs";
import { flyingDevil } from "./cast.mjs";
import { LOOK } from "./cellar.mjs";
import { SYMBOLS } from "./reels.mjs";
import { BARREL_PLACES, mysteryBarrel, prizeOnStand, PRIZES, storeRoom } from "./store-room.mjs";

const BONUS = 77;

function drawClosedBarrels(g) {
  storeRoom(g);
  for (const place of BARREL_PLACES) mysteryBarrel(g, ...place);
  flyingDevil(g, 800, 372, 170);
}

function drawOpenedBarrel(g) {
  storeRoom(g);
  for (const index of [1, 3]) mysteryBarrel(g, ...BARREL_PLACES[index]);
  at(g, ...BARREL_PLACES[2], () => {
    prizeOnStand(g, PRIZES.Tavvish_bonus_yashik);
    text(g, "8", 10, -13, { size: 27, fill: THEME.yellow });
  });
}

export default function (art) {
  payTrigger(art, "Tavvish_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Tavvish_Pay_Table_2.png", [562, 190, 510, 340], drawClosedBarrels);
  payPicture(art, "Tavvish_Pay_Table_3.png", [479, 332, 330, 220], drawOpenedBarrel);
}
