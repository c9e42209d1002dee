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
      sandbank(g, -70, 98, 60, 12);
      palm(g, -84, 94, 84);
    },
    hero(g) {
      at(g, 58, 58, { scale: 0.58, rotate: -28 }, () => dolphin(g));
      const sailor = () =>
        clipped(g, box(-200, -300, 400, 290), () => puppet(g, SAILOR, POSES.wave, -30, 14, 220, { flip: true }));
      at(g, -2, 186, { scale: 0.8 }, () => boat(g, sailor));
    },
  });
}
