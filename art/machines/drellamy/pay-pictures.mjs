// The pictures of the pay table's bonus page: the trigger, the danger and the super game.
import { at, groundShadow, payPicture, payTrigger } from "../../kit/machine/index.mjs";
import { bearWithDipper, drawBackWall, drawHoneyHeap, drawStaves } from "./barrel-game.mjs";
import { drawBear } from "./bear.mjs";
import { swatting } from "./hive-game.mjs";
import { wasp } from "./insects.mjs";

const BONUS = 77;

function drawAttack(g, setting) {
  setting.apiary(g);
  at(g, 800, 600, () => {
    setting.stand(g);
    setting.tray(g);
  });
  wasp(g, 790, 486, 170);
  groundShadow(g, 600, 664, 68);
  drawBear(g, setting.bear, swatting(0.25), 610, 666, 200);
}

function drawFeast(g, setting) {
  setting.apiary(g);
  at(g, 850, 480, { scale: 0.86 }, () => {
    drawBackWall(g, setting);
    drawHoneyHeap(g);
    drawStaves(g, setting);
  });
  const pose = {
    leftHand: [-20, -74],
    rightHand: [72, -104],
    rightGrip: 14,
    load: 1,
    mood: "happy",
    sticky: true,
    tilt: -6,
  };
  groundShadow(g, 630, 678, 90);
  at(g, 630, 680, { scale: 0.84 }, () => bearWithDipper(g, setting.bear, pose));
}

export function payPictures(art, setting, symbols) {
  payTrigger(art, "Drellamy_Pay_Table_1.jpg", symbols, BONUS, setting.look.reels);
  payPicture(art, "Drellamy_Pay_Table_2.png", [480, 384, 444, 296], (g) => drawAttack(g, setting));
  payPicture(art, "Drellamy_Pay_Table_3.png", [484, 356, 510, 340], (g) => drawFeast(g, setting));
}
