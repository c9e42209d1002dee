// The lobby icon.
import { at, hills, lobbyIcon, mountains, POSES, POSTER, puppet } from "../../kit/machine/index.mjs";
import { fish, FISHERMAN } from "./cast.mjs";
import { aurora, iceHole, LOOK, polarSky, SNOW, snowCap, snowfall } from "./tundra.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: (g, [x, y, width]) => snowCap(g, x + width / 2, y + 1, width) },
    background(g) {
      polarSky(g, [-100, -102, 200, 250]);
      aurora(g, [-100, 200], 70, 80, "#3cffb0", 5);
      mountains(g, [-110, 80, 220, 60], "#5878c0", { peaks: 3 });
      hills(g, [-100, 126, 200, 160], SNOW, { rise: 14 });
      iceHole(g, 56, 160, 32);
      snowfall(g, POSTER, 30);
    },
    hero(g) {
      puppet(g, FISHERMAN, { ...POSES.akimbo, rightHand: [66, -132], mood: "grin", turn: 0.3 }, -42, 194, 166);
      at(g, 62, 84, { rotate: -66, scale: 0.92 }, () => fish(g, { colour: "#ff9a24", fins: "#e2352c", wag: 0.7 }));
    },
  });
}
