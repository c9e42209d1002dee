// The pictures of the pay table's bonus page: the trigger, the caps and the prize.
import { at, payPicture, payTrigger, SCREEN, text } from "../../kit/machine/index.mjs";
import { LOOK } from "./bistro.mjs";
import { SYMBOLS } from "./reels.mjs";
import { boiler, CAPS, diningRoom, kitchen, PLATES, SCENERY_SCALE } from "./rooms.mjs";
import { cap, chickenDish, coveredPlate, dial, openPlate } from "./tableware.mjs";

const BONUS = 77;
const PRIZES = [3, 8, 5];

const prop = (g, place, draw) => at(g, ...place, { scale: SCENERY_SCALE }, draw);

function drawCaps(g) {
  kitchen(g);
  boiler(g);
  CAPS.forEach((place, index) => {
    const opened = index < PRIZES.length;
    prop(g, place, () => cap(g, opened ? 1 : 0));
    if (opened) text(g, PRIZES[index], ...place, { size: 46 });
  });
}

function drawFeast(g) {
  diningRoom(g);
  prop(g, [SCREEN.centre, 280], () => dial(g, 110));
  prop(g, PLATES[0], coveredPlate);
  for (const draw of [openPlate, chickenDish]) prop(g, PLATES[1], draw);
}

export default function (art) {
  payTrigger(art, "Bramwick_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Bramwick_Pay_Table_2.png", [407, 76, 570, 380], drawCaps);
  payPicture(art, "Bramwick_Pay_Table_3.png", [407, 110, 552, 368], drawFeast);
}
