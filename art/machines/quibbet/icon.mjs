// The lobby icon.
import { lobbyIcon, POSES, POSTER, puppet, rock } from "../../kit/machine/index.mjs";
import { MINER } from "./cast.mjs";
import { pickaxe } from "./gear.mjs";
import { AMETHYST, AQUA, cartOfGems, glowingCrystals, LOOK } from "./mine.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      rock(g, POSTER, { colour: "#3c4090", size: 48 });
      glowingCrystals(g, 56, 130, 112, AQUA, 6);
      glowingCrystals(g, -84, 110, 70, AMETHYST, 20);
    },
    hero(g) {
      cartOfGems(g, 54, 194, 0.8);
      const pose = {
        ...POSES.akimbo,
        rightHand: [60, -116],
        rightProp: pickaxe,
        rightGrip: 24,
        mood: "grin",
        turn: 0.3,
      };
      puppet(g, MINER, pose, -50, 194, 166);
    },
  });
}
