// The pictures of the pay table's bonus page: the trigger, the danger and the prize.
import { at, payPicture, payTrigger, POSES, puppet, SCREEN, text, THEME } from "../../kit/machine/index.mjs";
import { bakehouse, bush, clearing, DISHES, OVEN, OVEN_PLACES, oven, ovenDoor } from "./bonus-props.mjs";
import { bun, GRANNY, WOLF } from "./cast.mjs";
import { LOOK } from "./cottage.mjs";
import { SYMBOLS } from "./reels.mjs";

const BONUS = 77;

function drawOvens(g) {
  const served = { 1: [DISHES.cake, 5], 3: [DISHES.chicken, 8] };
  bakehouse(g);
  OVEN_PLACES.forEach((place, index) =>
    at(g, ...place, () => {
      const [food, prize] = served[index] ?? [];
      oven(g);
      if (food) at(g, OVEN.width / 2, OVEN.height - food.place[1], food.draw);
      if (food) text(g, prize, OVEN.width / 2, 44, { size: 32, fill: THEME.yellow });
      ovenDoor(g, food ? 1 : 0);
    }),
  );
  bun(g, SCREEN.centre - 4, 330, 62, { tilt: -10 });
}

function drawAmbush(g) {
  clearing(g);
  puppet(g, WOLF, { leftHand: [-58, -150], rightHand: [58, -150], mood: "angry", turn: -0.4 }, 810, 620, 240);
  bush(g, 810, 610);
  puppet(g, GRANNY, { ...POSES.scared, turn: 0.6 }, 590, 660, 230);
}

export default function (art) {
  payTrigger(art, "Mopple_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Mopple_Pay_Table_2.png", [470, 336, 480, 320], drawAmbush);
  payPicture(art, "Mopple_Pay_Table_3.png", [465, 236, 429, 286], drawOvens);
}
