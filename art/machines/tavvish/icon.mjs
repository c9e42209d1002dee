// The lobby icon.
import { barrel, bricks, floor, glow, lobbyIcon, POSTER } from "../../kit/machine/index.mjs";
import { flyingDevil } from "./cast.mjs";
import { LOOK } from "./cellar.mjs";
import { tankard } from "./wares.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      bricks(g, POSTER, { colour: "#5c4a7c", size: [44, 22] });
      floor(g, [-100, 156, 200, 26], { colour: "#6a5470", checker: "#54405e", size: 26 });
      glow(g, 0, 110, 150, "#ff7a28", 0.8, "screen");
    },
    hero(g) {
      barrel(g, -62, 194, 84);
      flyingDevil(g, 14, 178, 156, { mood: "wink", turn: -0.2, look: [0, 0] });
      tankard(g, 62, 195, 74);
    },
  });
}
