// The lobby icon.
import { alongEdge, at, grown, lobbyIcon, POSES, POSTER, puppet, rivet } from "../../kit/machine/index.mjs";
import { AGENT } from "./cast.mjs";
import { goldBars, safe } from "./gadgets.mjs";
import { LOOK, nightCity } from "./hideout.mjs";

const plainSteel = (g, outer) => alongEdge(grown(outer, -5), 36, (x, y) => rivet(g, x, y, 2.6, "#ffd866"));

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: plainSteel },
    background: (g) => nightCity(g, POSTER),
    hero(g) {
      at(g, 60, 154, { scale: 0.66 }, () => safe(g, { open: 1, contents: goldBars }));
      puppet(g, AGENT, { ...POSES.akimbo, rightHand: [62, -104], mood: "sly", turn: 0.4 }, -46, 194, 176);
    },
  });
}
