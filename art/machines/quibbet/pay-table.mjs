// The pictures of the pay table's bonus page: the trigger, the umbrella and the prize.
import { at, payPicture, payTrigger, POSES, svg } from "../../kit/machine/index.mjs";
import { CROWNED_MINER, MINER, standing } from "./cast.mjs";
import { acidBlob, acidSpray, coveredCart, tippedCart, umbrella } from "./gear.mjs";
import { CARTS, CHESTS, gallery, treasureChest, vault } from "./halls.mjs";
import { LOOK } from "./mine.mjs";
import { SYMBOLS } from "./reels.mjs";

const BONUS = 77;
const TIPPED = 2;

function drawShower(g) {
  const [x, y] = CARTS[TIPPED];
  gallery(g);
  CARTS.forEach((place, index) => at(g, ...place, index === TIPPED ? tippedCart : coveredCart));
  const pose = {
    rightHand: [50, -162],
    rightGrip: -24,
    rightProp: (g) => at(g, 0, 0, { scale: 1.2 }, () => umbrella(g)),
    mood: "wink",
  };
  acidBlob(g, svg(`M${x - 34} ${y + 22}h68q-22 20-18 80h-32q4-60-18-80Z`));
  standing(g, MINER, pose, x, 570, 210);
  acidSpray(g, x, y + 92, 120, 0.2);
}

function drawCoronation(g) {
  vault(g);
  CHESTS.forEach((place, index) => at(g, ...place, () => treasureChest(g, { open: index })));
  standing(g, CROWNED_MINER, POSES.cheer, 730, 490, 190);
}

export default function (art) {
  payTrigger(art, "Quibbet_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Quibbet_Pay_Table_2.png", [443, 160, 480, 320], drawShower);
  payPicture(art, "Quibbet_Pay_Table_3.png", [510, 230, 438, 292], drawCoronation);
}
