// The lobby icon.
import { lobbyIcon, POSTER, sky } from "../../kit/machine/index.mjs";
import { dancer, DANCES, deejay, pineapple } from "./dancers.mjs";
import { beam, mirrorBall, NEON } from "./neon.mjs";
import { danceFloor, LOOK, NIGHT_SKY, skyline } from "./rooftop.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, texture: undefined },
    background(g) {
      sky(g, POSTER, NIGHT_SKY, { stars: 24 });
      skyline(g, [-100, 50, 200, 90], "#1c0e50", { size: 28 });
      danceFloor(g, [-100, 138, 200, 44], 34);
      beam(g, -96, -20, 220, -28, NEON.cyan);
      beam(g, 96, -20, 220, 28, NEON.pink);
      mirrorBall(g, 6, 34, 25);
    },
    hero(g) {
      dancer(
        g,
        pineapple,
        {
          ...DANCES.point,
          hands: [
            [-60, 40],
            [62, -62],
          ],
        },
        52,
        176,
        0.64,
      );
      dancer(g, deejay, DANCES.spin, -26, 194, 0.8, NEON.cyan);
    },
  });
}
