// The pictures of the pay table's bonus page: the trigger, the danger and the prize.
import { glow, payPicture, payTrigger, POSES, puppet } from "../../kit/machine/index.mjs";
import { bush, clearing } from "./bonus-props.mjs";
import { bun, GRANNY, WOLF } from "./cast.mjs";
import { LOOK } from "./cottage.mjs";
import { SYMBOLS } from "./reels.mjs";

const BONUS = 77;

function drawReunion(g) {
  clearing(g);
  puppet(g, GRANNY, { ...POSES.cheer, turn: 0.5 }, 600, 660, 230);
  glow(g, 800, 510, 130);
  bush(g, 800, 630);
  bun(g, 800, 500, 62, { tilt: -10 });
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
  payPicture(art, "Mopple_Pay_Table_3.png", [480, 380, 450, 300], drawReunion);
}
