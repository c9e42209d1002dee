// The lobby icon.
import { at, lobbyIcon, puppet, PUPPET_LAYERS } from "../../kit/machine/index.mjs";
import { ZANDREL } from "./cast.mjs";
import { cane, GREEN, hibiscus, lagoon, LOOK } from "./lagoon.mjs";
import { bananaBunch, heldBanana } from "./monkey.mjs";
import { clump, palm } from "./plants.mjs";

/** The cabinet's frame without the leaves at its corners, for which an icon has no room. */
function bareCanes(g, [x, y, width, height]) {
  for (const left of [x + 6, x + width - 6]) cane(g, left, y + 2, height - 4, 90, 13);
  for (const top of [y + 6, y + height - 6]) cane(g, x + 2, top, width - 4, 0, 13);
}

export default function (art) {
  lobbyIcon(art, {
    ...LOOK,
    frame: { ...LOOK.frame, ornament: bareCanes },
    background(g) {
      at(g, -300, -104, { scale: 0.42 }, () => lagoon(g, 590, 850, 110));
      palm(g, [-92, 170], [-70, 20], 70);
    },
    hero(g) {
      const pose = { rightHand: [64, -150], rightProp: heldBanana, leftHand: [-26, -70], mood: "wink", tilt: -6 };
      clump(g, 78, 192, 48, GREEN);
      puppet(g, ZANDREL, pose, -14, 192, 168, { layers: PUPPET_LAYERS.filter((layer) => layer !== "hat") });
      bananaBunch(g, 68, 164, 62);
      hibiscus(g, -88, 176, 18);
    },
  });
}
