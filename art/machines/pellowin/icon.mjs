// The lobby icon.
import { at, lobbyIcon, POSTER, rays } from "../../kit/machine/index.mjs";
import { fruitPerson, iceCube, strawberry } from "./fruit-folk.mjs";
import { awning, LOOK, marbleCounter, wallpaper } from "./parlour.mjs";
import { cone, soda } from "./treats.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, texture: undefined },
    background(g) {
      wallpaper(g, POSTER, 17);
      rays(g, -10, 90, 170, { strength: 0.6 });
      awning(g, [-105, -102, 210, 74], 7);
      marbleCounter(g, [-100, 152, 200, 30]);
    },
    hero(g) {
      const waving = {
        mood: "grin",
        tilt: -7,
        hands: [
          [-74, -16],
          [72, 26],
        ],
        props: [cone],
      };
      at(g, 70, 184, { scale: 0.98 }, () => soda(g, "#ffc81e", "lemon"));
      fruitPerson(g, strawberry, waving, -14, 188, { scale: 0.98, shadow: false });
      at(g, -80, 172, { scale: 0.5, rotate: -8 }, () => iceCube(g, { mood: "happy" }));
    },
  });
}
