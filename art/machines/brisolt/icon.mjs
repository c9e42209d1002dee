// The lobby icon.
import { at, box, clipped, lobbyIcon, POSES, puppet, sky, water } from "../../kit/machine/index.mjs";
import { boat, dolphin, SAILOR } from "./cast.mjs";
import { LOOK, palm, sandbank, SEA, TROPICAL_SKY } from "./lagoon.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      sky(g, [-100, -102, 200, 196], TROPICAL_SKY);
      water(g, [-100, 92, 200, 90], SEA);
      sandbank(g, 62, 122, 44, 12);
      palm(g, 78, 120, 36, { lean: -0.1 });
    },
    hero(g) {
      at(g, 58, 44, { scale: 0.54, rotate: -28 }, () => dolphin(g));
      const sailor = () =>
        clipped(g, box(-200, -300, 400, 290), () => puppet(g, SAILOR, POSES.wave, -30, 14, 220, { flip: true }));
      at(g, -4, 178, { scale: 0.76 }, () => boat(g, sailor));
    },
  });
}
