// The pictures of the pay table's bonus page.
import { at, goldStar, payPicture, payTrigger } from "../../kit/machine/index.mjs";
import { LOOK } from "./camp.mjs";
import { drawSliding, drawTriumph } from "./climbing.mjs";
import { drawCave, drawLedge, drawPitch, drawSummit } from "./mountain.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  payTrigger(art, "Spindrel_Pay_Table_1.jpg", SYMBOLS, 77, LOOK.reels);
  payPicture(art, "Spindrel_Pay_Table_2.png", [310, 450, 420, 280], (g) => {
    drawPitch(g);
    drawLedge(g);
    at(g, 450, 690, () => drawCave(g, 1));
    at(g, 686, 690, () => drawSliding(g, 0));
  });
  payPicture(art, "Spindrel_Pay_Table_3.png", [510, 266, 390, 260], (g) => {
    drawSummit(g);
    goldStar(g, 812, 350, 54, { shadow: true });
    at(g, 691, 476, () => drawTriumph(g, 0));
  });
}
