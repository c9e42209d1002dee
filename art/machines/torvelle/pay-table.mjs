// The pictures of the pay table's two bonus pages.
import { at, glow, payPicture, payTrigger, plaque, POSES, puppet, times } from "../../kit/machine/index.mjs";
import { POLICEMAN } from "./cast.mjs";
import { SYMBOLS } from "./reels.mjs";
import { drawLamp, drawVault } from "./rooms.mjs";
import { key, padlock, saw, sledgehammer, superKey, toolBox } from "./tools.mjs";
import { LOOK } from "./workshop.mjs";

/** A picture without a frame, drawn about its middle. */
function cutOut(art, name, draw) {
  art.bonus.frame(name, 210, 140, (g) => at(g, 105, 70, draw), { density: 1.25 });
}

export default function (art) {
  payTrigger(art, "Torvelle_Pay_Table_1.jpg", SYMBOLS, 76, LOOK.reels);
  cutOut(art, "Torvelle_Pay_Table_2.png", (g) => {
    glow(g, -36, 0, 68);
    at(g, 58, 8, () => padlock(g, 0.7));
    at(g, -38, 0, { rotate: 20, scale: 1.2 }, superKey);
  });
  payPicture(art, "Torvelle_Pay_Table_3.png", [443, 166, 480, 320], drawVault);

  payTrigger(art, "Torvelle_Pay_Table_4.jpg", SYMBOLS, 77, LOOK.reels);
  cutOut(art, "Torvelle_Pay_Table_5.jpg", (g) =>
    [key, sledgehammer, saw].forEach((tool, index) =>
      at(g, (index - 1) * 68, 0, { rotate: index ? -90 : 90, scale: 1.15 }, tool),
    ),
  );
  cutOut(art, "Torvelle_Pay_Table_6.png", (g) =>
    times(5, (find) =>
      at(g, -38, 42 - find * 27, { scale: 0.9 }, () => {
        plaque(g, -3, -2, 90, 29, { radius: 9, thickness: 2.5 });
        if (find < 3) drawLamp(g);
      }),
    ),
  );
  cutOut(art, "Torvelle_Pay_Table_7.png", (g) => {
    const contents = () => puppet(g, POLICEMAN, { ...POSES.wave, mood: "angry" }, 0, 36, 170);
    at(g, 0, 29, { scale: 0.62 }, () => toolBox(g, { open: 1, contents }));
  });
}
