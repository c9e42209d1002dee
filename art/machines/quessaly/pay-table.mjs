// The pictures of the pay table's bonus page: the trigger, the alligator and the frog in the water.
import { at, payPicture, payTrigger, range } from "../../kit/machine/index.mjs";
import { LOOK } from "./bayou.mjs";
import { FROG, rearingGator, sittingFrog, swimmingFrog } from "./cast.mjs";
import { SYMBOLS } from "./reels.mjs";
import { floatingJug, JUG_PLACES, pond } from "./waters.mjs";

const BONUS = 77;

function drawJugs(g, vacant) {
  pond(g);
  JUG_PLACES.forEach((place, index) => vacant.includes(index) || at(g, ...place, () => floatingJug(g)));
}

function drawAmbush(g) {
  drawJugs(g, [11, 12, 17]);
  rearingGator(g, 610, 470, { gape: 0.9, pitch: 10 });
  sittingFrog(g, FROG, 810, 430, 120, { leap: 1, arms: 1, mood: "scared", turn: -0.5 });
}

function drawSwim(g) {
  drawJugs(g, range(15, 24));
  at(g, 680, 470, { scale: 1.25 }, () => swimmingFrog(g));
}

export default function (art) {
  payTrigger(art, "quessaly_Pay_Table_1.jpg", SYMBOLS, BONUS, LOOK.reels);
  payPicture(art, "quessaly_Pay_Table_2.png", [490, 220, 420, 280], drawAmbush);
  payPicture(art, "quessaly_Pay_Table_3.png", [490, 296, 378, 252], drawSwim);
}
