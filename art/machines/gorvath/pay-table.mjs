// The pictures of the pay table's two bonus pages.
import {
  around,
  at,
  coin,
  fill,
  gem,
  glow,
  oval,
  payPicture,
  payTrigger,
  random,
  rays,
  sparkles,
  times,
} from "../../kit/machine/index.mjs";
import { barrelTop, CANNON_AIM, cannonTop, deckFromAbove, DICE_PLACES, HATCH, hatchAndCourse, RING } from "./board.mjs";
import { die } from "./dice.mjs";
import { SYMBOLS } from "./reels.mjs";
import { LOOK } from "./ship.mjs";
import { CRYSTALS, hauntedChest, treasureChest } from "./treasure.mjs";

const [BARREL_SYMBOL, CHEST_SYMBOL] = [77, 76];
const CLOSE_UP = { density: 1.25 };

function drawBoard(g) {
  const found = { 2: CRYSTALS[0], 6: CRYSTALS[2], 9: CRYSTALS[1] };
  deckFromAbove(g);
  hatchAndCourse(g);
  RING.forEach((place, index) =>
    at(g, ...place, () => {
      barrelTop(g, { open: index in found });
      if (found[index]) gem(g, 0, 0, 34, found[index].colour);
    }),
  );
  DICE_PLACES.forEach((place, index) =>
    at(g, ...place, () => die(g, 3 + index * 2, { scale: 1.4, rotate: index * 24 - 12 })),
  );
  at(g, 360, 590, { rotate: CANNON_AIM }, () => cannonTop(g));
}

/** The haul of a whole game: every barrel opened, and their crystals heaped on the hatch. */
function drawHaul(g) {
  deckFromAbove(g);
  at(g, ...HATCH, () => {
    rays(g, 0, 10, 250, { count: 16, colour: "#ffe49a", strength: 0.4 });
    [
      [-196, -112],
      [196, -112],
      [-208, 116],
      [208, 116],
    ].forEach(([x, y], index) =>
      at(g, x, y, { scale: 0.8 }, () => {
        barrelTop(g, { open: true });
        gem(g, 0, 2, 26, CRYSTALS[index].colour, { rotate: index * 14 - 20 });
      }),
    );
    glow(g, 0, 20, 220, "#fff0b0", 0.8, "screen");
    fill(g, oval(0, 128, 190, 34), "#1c0a0690", { blur: 10 });
    const next = random("haul");
    times(22, (index) => {
      const along = (index / 21 - 0.5) * 300;
      coin(g, along, 124 - next(0, 26), 13, { turn: next(0.35), rotate: next(180) });
    });
    // Rows of crystals from the bottom up, each narrower than the one below.
    [5, 4, 3, 2, 1].forEach((count, row) =>
      times(count, (index) => {
        const colour = CRYSTALS[(index + row * 2) % CRYSTALS.length].colour;
        const x = (index - (count - 1) / 2) * 64 + next(-5, 5);
        gem(g, x, 92 - row * 46, 36, colour, { rotate: next(-16, 16) });
      }),
    );
    sparkles(g, [-170, -160, 340, 290], { count: 12, size: 20, seed: "haul" });
  });
}

export default function (art) {
  payTrigger(art, "Gorvath_Pay_Table_1.jpg", SYMBOLS, BARREL_SYMBOL, LOOK.reels);
  payPicture(art, "Gorvath_Pay_Table_2.png", around(...HATCH, 780, 520), drawBoard);
  payPicture(art, "Gorvath_Pay_Table_3.png", around(...HATCH, 510, 340), drawHaul);
  payTrigger(art, "Gorvath_Pay_Table_2.jpg", SYMBOLS, CHEST_SYMBOL, LOOK.reels);
  art.bonus.frame("gorvath_bonus2_chest_8.png", 190, 180, (g) => treasureChest(g, 95, 174, 144, 1), CLOSE_UP);
  art.bonus.frame("gorvath_bonus2_chest_7.png", 190, 180, (g) => hauntedChest(g, 95, 174, 144), CLOSE_UP);
}
