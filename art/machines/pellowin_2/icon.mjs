// The lobby icon.
import { grown, lobbyIcon, POSTER, sky } from "../../kit/machine/index.mjs";
import { fruitPerson } from "../pellowin/fruit-folk.mjs";
import { DANCES, deejay, pineapple } from "./dancers.mjs";
import { beam, mirrorBall, NEON } from "./neon.mjs";
import { danceFloor, LOOK, NIGHT_SKY, skyline } from "./rooftop.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    // The tubes lie further in, so that their glow stays on the icon.
    frame: { ...LOOK.frame, texture: undefined, ornament: (g, outer) => LOOK.frame.ornament(g, grown(outer, -5)) },
    background(g) {
      sky(g, POSTER, NIGHT_SKY, { stars: 24 });
      skyline(g, [-100, 50, 200, 90], "#1c0e50", { size: 28 });
      danceFloor(g, [-100, 138, 200, 44], 34);
      beam(g, -96, -20, 220, -28, NEON.cyan);
      beam(g, 96, -20, 220, 28, NEON.pink);
      mirrorBall(g, 6, 34, 25);
    },
    hero(g) {
      fruitPerson(g, pineapple, DANCES.point, 56, 180, { scale: 0.62, shoes: NEON.pink, shadow: false });
      fruitPerson(
        g,
        deejay,
        {
          ...DANCES.spin,
          hands: [
            [-84, -34],
            [58, 44],
          ],
        },
        -28,
        190,
        { scale: 0.78, shoes: NEON.cyan, shadow: false },
      );
    },
  });
}
