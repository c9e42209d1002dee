// The cabinet and the risk table.
import {
  at,
  cabinet,
  coin,
  emoji,
  gem,
  GOLD,
  groundShadow,
  hump,
  lerp,
  plaque,
  riskTable,
  times,
} from "../../kit/machine/index.mjs";
import { glowingMushrooms, LOOK } from "./temple.mjs";

/** Offerings on the paving in front of the reels. */
function offerings(g) {
  const standing = { anchor: [0.5, 1], outline: "#1c1030", outlineWidth: 1.2 };
  groundShadow(g, 800, 640, 90);
  emoji(g, "amphora", 826, 640, 64, standing);
  times(9, (index, t) =>
    coin(g, lerp(738, 806, t), 637 - hump(t) * 9 + (index % 2) * 5, 8, { turn: (index % 3) * 0.1 }),
  );
  gem(g, 772, 620, 11, "#ee3460");
  glowingMushrooms(g, 356, 646, 36, "#f050d0");
}

/** Higher than the usual plaque, for the hints' large symbols, and so long that the monkey hides no end of it. */
const MESSAGE_TABLET = [378, 509, 610, 66];

function drawForecourt(g) {
  plaque(g, ...MESSAGE_TABLET, { metal: GOLD, fill: LOOK.well, radius: 12, thickness: 4, shadow: true });
  offerings(g);
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawForecourt });
  riskTable(art, { ...LOOK, riskForeground: (g) => at(g, 0, -24, offerings) });
}
