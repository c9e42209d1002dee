// The pictures of the pay table's bonus page: the trigger, the umbrella and the prize.
import { at, payPicture, payTrigger, POSES, svg } from "../../kit/machine/index.mjs";
import { CROWNED_MINER, MINER, standing } from "./cast.mjs";
import { acidBlob, acidSpray, coveredCart, lever, tippedCart, umbrella } from "./gear.mjs";
import { CARTS, CHESTS, gallery, LEVERS, vault } from "./halls.mjs";
import { LOOK } from "./mine.mjs";
import { SYMBOLS } from "./reels.mjs";
import { treasureChest } from "./super-game.mjs";

const BONUS = 77;
const TIPPED = 2;

function drawShower(g) {
  const [x, y] = CARTS[TIPPED];
  gallery(g);
  CARTS.forEach((place, index) => at(g, ...place, index === TIPPED ? tippedCart : coveredCart));
  LEVERS.forEach((place, index) => at(g, ...place, () => lever(g, index === TIPPED ? 1 : 0)));
  acidBlob(g, svg(`M${x - 32} ${y + 14}h64q-22 30-18 130h-28q4-100-18-130Z`));
  const pose = {
    y: 14,
    rightHand: [50, -162],
    rightGrip: -24,
    rightProp: (g) => at(g, 0, 0, { scale: 1.2 }, () => umbrella(g)),
    mood: "wink",
  };
  standing(g, MINER, pose, x, 640, 224);
  acidSpray(g, x, y + 136, 110, 0.2);
}

function drawCoronation(g) {
  vault(g);
  CHESTS.forEach((place, index) => at(g, ...place, () => treasureChest(g, { open: index })));
  standing(g, CROWNED_MINER, POSES.cheer, 730, 490, 190);
}

export default function (art) {
  payTrigger(art, "Quibbet_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Quibbet_Pay_Table_2.png", [293, 140, 780, 520], drawShower);
  payPicture(art, "Quibbet_Pay_Table_3.png", [510, 230, 438, 292], drawCoronation);
}
