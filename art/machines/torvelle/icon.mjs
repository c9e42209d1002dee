// The lobby icon.
import { at, bricks, floor, glow, lobbyIcon, POSES, POSTER, puppet } from "../../kit/machine/index.mjs";
import { ROBOT, TINKERER } from "./cast.mjs";
import { cog, COPPER, spanner } from "./tools.mjs";
import { LOOK, WALL } from "./workshop.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      bricks(g, POSTER, { colour: WALL, size: [40, 18] });
      cog(g, 66, 30, 58);
      cog(g, -78, 20, 40, { colour: COPPER });
      floor(g, [-100, 156, 200, 26], { colour: "#6a4a3a", checker: "#a8805c", size: 30 });
      glow(g, 0, 90, 130, "#ffd060", 0.5, "screen");
    },
    hero(g) {
      const leftProp = () => at(g, 0, -22, { rotate: 84, scale: 0.8 }, spanner);
      puppet(g, ROBOT, POSES.wave, 54, 192, 136);
      puppet(g, TINKERER, { ...POSES.akimbo, leftHand: [-60, -112], leftProp, mood: "wink" }, -38, 194, 178);
    },
  });
}
