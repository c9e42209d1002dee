// The playing cards of the risk game.
import { at } from "../../kit/index.mjs";
import { back, blankFace, CARD, COURT_RANKS, joker, portrait, RANKS, rankSign, SUITS, suitSign } from "./deck.mjs";

const SUIT_FRAMES = ["Double_bub.png", "Double_chervy.png", "Double_kresti.png", "Double_pik.png"];
const RANK_PREFIXES = ["Double_buby", "Double_chervy", "Double_kresti", "Double_piki"];

export default function (art) {
  const sheet = art.sheet("interface_pvr");
  const centred = (name, width, height, draw) =>
    sheet.frame(name, width, height, (g) => at(g, width / 2, height / 2, draw));

  centred("Double_rubashka.png", CARD.width, CARD.height, back);
  centred("Double_karta.png", CARD.width, CARD.height, blankFace);
  centred("Double_joker.png", CARD.width, CARD.height, joker);

  SUITS.forEach((suit, index) => {
    centred(SUIT_FRAMES[index], 76, 76, (g) => suitSign(g, suit, 70));
    for (const rank of RANKS.keys()) {
      centred(`${RANK_PREFIXES[index]}_${rank}_${index}.png`, 46, 76, (g) => rankSign(g, rank, suit));
    }
    for (const rank of COURT_RANKS) {
      centred(`Double_picture_${rank}_${index}.png`, 72, 82, (g) => portrait(g, rank, suit));
    }
  });
}
