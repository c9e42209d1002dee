// The pictures of the pay table's bonus page: the trigger, the spider and the super game.
import { at, payPicture, payTrigger, POSES, puppet, SCREEN, title } from "../../kit/machine/index.mjs";
import { ALTAR, cobweb, door, DOOR, DOOR_PLACES, hoard, questionMark, sanctum } from "./bonus-props.mjs";
import { SILVER_MONKEY, spider } from "./cast.mjs";
import { SYMBOLS } from "./reels.mjs";
import { LOOK } from "./temple.mjs";

const BONUS = 77;

const inDoorway = (g, index, draw) =>
  at(g, DOOR_PLACES[index][0] - DOOR.width / 2, DOOR_PLACES[index][1] - DOOR.height / 2, draw);

function drawLair(g) {
  sanctum(g);
  inDoorway(g, 1, () => {
    door(g, 1, () => cobweb(g, 1));
    spider(g, 98, 120, 170);
  });
}

function drawDoors(g) {
  sanctum(g);
  inDoorway(g, 0, () => {
    door(g, 0);
    questionMark(g, DOOR.width / 2, DOOR.height / 2, true);
  });
  inDoorway(g, 1, () => door(g, 1, () => hoard(g, 1)));
  puppet(g, SILVER_MONKEY, POSES.cheer, SCREEN.centre, ALTAR, 200);
  title(g, "WIN", SCREEN.centre, ALTAR + 68, { size: 72 });
}

export default function (art) {
  payTrigger(art, "Monkey_2_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Monkey_2_Pay_Table_2.png", [783, 400, 300, 200], drawLair);
  payPicture(art, "Monkey_2_Pay_Table_3.png", [306, 214, 750, 500], drawDoors);
}
