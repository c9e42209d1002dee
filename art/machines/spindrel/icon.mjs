// The lobby icon.
import { at, lobbyIcon, mountains, POSES, POSTER, puppet, sky } from "../../kit/machine/index.mjs";
import { DAWN, LOOK, snowfall } from "./camp.mjs";
import { CLIMBER, iceAxe, MONSTER, snowCap } from "./cast.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      sky(g, POSTER, DAWN);
      mountains(g, [-100, 10, 200, 170], "#6a64c0", { peaks: 3, snow: "#ffe8e4" });
      puppet(g, MONSTER, { ...POSES.wave, mood: "sly", turn: -0.5 }, 52, 176, 124);
      snowCap(g, 0, 174, 280, 56);
      snowfall(g, POSTER, 40);
    },
    hero(g) {
      const leftProp = () => at(g, 0, -14, { scale: 0.62, flip: true }, iceAxe);
      puppet(g, CLIMBER, { ...POSES.akimbo, leftHand: [-60, -124], leftProp, mood: "grin" }, -30, 194, 178);
    },
  });
}
