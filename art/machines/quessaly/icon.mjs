// The lobby icon.
import { at, grown, lobbyIcon, sky, sun, water } from "../../kit/machine/index.mjs";
import { cattails, fireflies, LOOK } from "./bayou.mjs";
import { FROG, lilyPad, rearingGator, sittingFrog } from "./cast.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: (g, outer) => LOOK.frame.ornament(g, grown(outer, -14, -4)) },
    background(g) {
      sky(g, [-100, -102, 200, 200], ["#1c5c58", "#6aa850", "#ffe070"]);
      sun(g, 44, 62, 20);
      water(g, [-100, 92, 200, 92], "#2c9c8c");
      for (const x of [-84, 88]) cattails(g, x, 120, 110, { spread: 26 });
      at(g, 62, 136, { scale: 0.56, flip: true }, () => rearingGator(g, 0, 0, { gape: 0.7, pitch: 30 }));
      lilyPad(g, -30, 164, 66, { flatness: 0.28 });
      fireflies(g, [-100, 0, 200, 100], 8);
    },
    hero(g) {
      sittingFrog(g, FROG, -34, 172, 120, { mood: "grin", tilt: -6 });
    },
  });
}
