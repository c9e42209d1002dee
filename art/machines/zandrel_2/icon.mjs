// The lobby icon.
import { at, lobbyIcon, POSES, puppet } from "../../kit/machine/index.mjs";
import { mask, mushroom, SILVER_MONKEY } from "./cast.mjs";
import { LOOK, nightCourt } from "./temple.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, texture: undefined },
    background: (g) => at(g, -250, -104, { scale: 0.42 }, () => nightCourt(g, 600, 720, 250)),
    hero(g) {
      puppet(g, SILVER_MONKEY, { ...POSES.akimbo, rightHand: [70, -96], mood: "grin", turn: 0.3 }, -34, 192, 160);
      at(g, 52, 122, { rotate: 12, scale: 0.85 }, () => mask(g, 0.3));
      mushroom(g, 88, 192, 36, "#28c8f0", 8);
    },
  });
}
