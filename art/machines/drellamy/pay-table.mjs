// The pictures of the pay table's bonus page.
import { payPictures } from "./pay-pictures.mjs";
import { SETTING } from "./meadow.mjs";
import { SYMBOLS } from "./reels.mjs";

export default function (art) {
  payPictures(art, SETTING, SYMBOLS);
}
