// The pictures of the pay table's bonus page: the trigger, the radio operator and the way to her.
import { at, payPicture, payTrigger, POSES, puppet } from "../../kit/machine/index.mjs";
import { AGENT } from "./cast.mjs";
import { LOOK } from "./hideout.mjs";
import { SYMBOLS } from "./reels.mjs";
import { doorFrame, DOORWAY, hall, keypad, operator, passage, shutter, signalBulb } from "./vault.mjs";

const BONUS = 77;

function doorway(g, x, open) {
  at(g, x, 653, () => {
    passage(g);
    if (open) operator(g, { ...POSES.wave, mood: "wink" });
    else shutter(g, 0);
    doorFrame(g);
    at(g, ...DOORWAY.console, () => keypad(g, open));
    at(g, ...DOORWAY.bulb, () => signalBulb(g, open));
  });
}

const superGame = (found) => (g) => {
  hall(g);
  doorway(g, 522, false);
  doorway(g, 906, found);
  puppet(g, AGENT, { ...(found ? POSES.cheer : POSES.shrug), turn: 0.5 }, 698, 670, 250);
};

export default function (art) {
  payTrigger(art, "Caldrovi_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "Caldrovi_Pay_Table_2.png", [570, 360, 480, 320], superGame(true));
  payPicture(art, "Caldrovi_Pay_Table_3.png", [320, 172, 765, 510], superGame(false));
}
