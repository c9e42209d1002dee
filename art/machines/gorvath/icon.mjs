// The lobby icon.
import { floor, lobbyIcon, puppet, sky, sun, water } from "../../kit/machine/index.mjs";
import { CAPTAIN, cutlass } from "./cast.mjs";
import { galleon, LOOK, SUNSET } from "./ship.mjs";
import { treasureChest } from "./treasure.mjs";

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    background(g) {
      sky(g, [-100, -102, 200, 204], SUNSET);
      sun(g, 52, 84, 24, "#fff0a0");
      water(g, [-100, 100, 200, 60], "#1c6f9e");
      galleon(g, 60, 110, 76);
      floor(g, [-100, 156, 200, 26], { colour: "#c08448", size: 26 });
    },
    hero(g) {
      const pose = { leftHand: [-58, -104], leftGrip: -10, rightHand: [33, -70], mood: "grin", turn: 0.3 };
      treasureChest(g, 58, 194, 92, 1);
      puppet(g, { ...CAPTAIN, leftProp: cutlass }, pose, -34, 194, 166);
    },
  });
}
