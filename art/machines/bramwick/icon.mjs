// The lobby icon.
import { at, glow, lobbyIcon, oval, POSTER, puppet, SILVER, solid } from "../../kit/machine/index.mjs";
import { bottleRow, LOOK, moulding, wallpaper } from "./bistro.mjs";
import { COOK } from "./cast.mjs";
import { roastChicken } from "./tableware.mjs";

function tray(g) {
  solid(g, oval(6, -12, 54, 9), SILVER, { depth: 2 });
  at(g, 6, -12, { scale: 0.6 }, roastChicken);
}

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      at(g, POSTER[0], POSTER[1], () => wallpaper(g, POSTER[3]));
      glow(g, 20, 80, 150, "#ffc060", 0.6, "screen");
      bottleRow(g, -84, 84, 164, 56);
      moulding(g, [-104, 164, 208, 20]);
    },
    hero(g) {
      const pose = { leftHand: [-38, -72], rightHand: [86, -104], rightProp: tray, mood: "grin", turn: 0.2 };
      puppet(g, COOK, pose, -34, 195, 149);
    },
  });
}
