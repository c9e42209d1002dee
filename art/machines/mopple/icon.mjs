// The lobby icon.
import { floor, glow, lobbyIcon, logs, POSES, POSTER, puppet } from "../../kit/machine/index.mjs";
import { bun, GRANNY, sittingCat } from "./cast.mjs";
import { LOOK, stove } from "./cottage.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, texture: undefined },
    background(g) {
      logs(g, POSTER, { size: 30 });
      stove(g, 44, 160, 0.72, { chimney: 200 });
      floor(g, [-100, 158, 200, 24], { size: 26 });
      glow(g, 40, 100, 130, "#ffb040", 0.5, "screen");
    },
    hero(g) {
      puppet(g, GRANNY, { ...POSES.akimbo, rightHand: [66, -116], mood: "grin", turn: 0.3 }, -48, 194, 184);
      sittingCat(g, 72, 194, 76, { turn: -0.6, look: [-0.6, -1] });
      bun(g, 46, 50, 32, { tilt: 14 });
    },
  });
}
