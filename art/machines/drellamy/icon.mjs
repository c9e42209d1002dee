// The lobby icon.
import { at, hills, lobbyIcon, POSTER, rays, sky } from "../../kit/machine/index.mjs";
import { DAY_BEAR, drawBear } from "./bear.mjs";
import { skep, sunflower } from "./garden.mjs";
import { dipper } from "./honey.mjs";
import { littleBee } from "./insects.mjs";
import { drawGoldRim, LOOK, SUMMER_SKY } from "./meadow.mjs";

const DELIGHTED = {
  leftHand: [-68, -104],
  leftProp: (g) => dipper(g, 44, 1),
  leftGrip: -10,
  rightHand: [46, -72],
  mood: "grin",
  tilt: 6,
  turn: 0.2,
};

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: drawGoldRim },
    background(g) {
      sky(g, POSTER, SUMMER_SKY);
      rays(g, -10, 70, 190, { colour: "#fffbd0" });
      hills(g, [-100, 104, 200, 80], "#a4dc48", { rise: 24, humps: 1 });
      sunflower(g, 72, 170, 112, 27, -2);
      hills(g, [-100, 146, 200, 40], "#5cb82e", { rise: 10, humps: 1, seed: 4 });
    },
    hero(g) {
      drawBear(g, DAY_BEAR, DELIGHTED, -18, 192, 162);
      at(g, 68, 192, { scale: 0.56 }, skep);
      littleBee(g, 44, 26, 24, { flip: true, rotate: 12 });
      littleBee(g, 98, 96, 20, { flip: true, rotate: 24 });
    },
  });
}
