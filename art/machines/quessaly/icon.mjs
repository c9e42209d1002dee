// The lobby icon.
import { at, lobbyIcon, sky, sun, water } from "../../kit/machine/index.mjs";
import { cattails, fireflies, LOOK } from "./bayou.mjs";
import { FROG, lilyPad, rearingGator, sittingFrog } from "./cast.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      sky(g, [-100, -102, 200, 200], ["#1c5c58", "#6aa850", "#ffe070"]);
      sun(g, 44, 62, 20);
      water(g, [-100, 92, 200, 92], "#2c9c8c");
      for (const x of [-84, 88]) cattails(g, x, 120, 110, { spread: 26 });
      fireflies(g, [-100, 0, 200, 100], 8);
    },
    hero(g) {
      at(g, 66, 150, { scale: 0.56, flip: true }, () => rearingGator(g, 0, 0, { gape: 0.7, pitch: 26 }));
      lilyPad(g, -30, 170, 68, { flatness: 0.28 });
      sittingFrog(g, FROG, -30, 176, 124, { mood: "grin", tilt: -6 });
    },
  });
}
