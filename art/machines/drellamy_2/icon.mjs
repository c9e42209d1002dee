// The lobby icon.
import { at, fir, hills, lobbyIcon, POSTER, sky } from "../../kit/machine/index.mjs";
import { drawBear, NIGHT_BEAR } from "../drellamy/bear.mjs";
import { birchPoles, fullMoon, LOOK, NIGHT_SKY } from "./lakeside.mjs";
import { fireflies, hiveHouse } from "./orchard.mjs";

const WAVING = { leftHand: [-68, -138], rightHand: [46, -72], mood: "wink", tilt: 5, turn: 0.3 };

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    name: "Drellamy\nNights",
    lettering: { ...LOOK.lettering, size: 38, leading: 0.86, arc: undefined },
    frame: { ...LOOK.frame, ornament: (g, outer) => birchPoles(g, outer, 10) },
    background(g) {
      sky(g, POSTER, NIGHT_SKY, { stars: 50 });
      fullMoon(g, 58, 48, 32);
      for (const [x, height] of [
        [-88, 90],
        [30, 70],
        [90, 84],
      ])
        fir(g, x, 156, height, { colour: "#1c2c68" });
      hills(g, [-100, 140, 200, 44], "#22706c", { rise: 12, humps: 1 });
      fireflies(g, [-100, 10, 200, 150], 14);
    },
    hero(g) {
      at(g, 66, 192, { scale: 0.56 }, hiveHouse);
      drawBear(g, NIGHT_BEAR, WAVING, -30, 192, 156);
    },
  });
}
