// The bonus game's first part: the sea, the island ("ostrov"), the fins ("plavnik") and what they turn out to be.
import {
  around,
  at,
  backdrop,
  box,
  clipped,
  dizzyStars,
  ease,
  GOLD,
  hump,
  keyframes,
  lerp,
  phase,
  range,
  SCREEN,
  screenPoint,
  solid,
  subtract,
  svg,
  wave,
} from "../../kit/machine/index.mjs";
import { moving, still } from "../common/sprites.mjs";
import { dolphin, fin, foam, lifeRing, shark, splash } from "./cast.mjs";
import { bay, island } from "./places.mjs";

// All that shows at a fin is drawn about a point of the waterline, which is this far above its frame's lower edge.
const DRAUGHT = 16;
const afloat = (width, height) => [-width / 2, DRAUGHT - height, width, height];
const SHARK_AREA = afloat(260, 290);

const aboveWater = (g, draw) => clipped(g, box(-400, -400, 800, 402), draw);

function leap(g, t) {
  const place = [lerp(-84, 84, t), 50 - hump(t) * 176];
  aboveWater(g, () => at(g, ...place, { rotate: lerp(-72, 84, t) }, () => dolphin(g)));
  splash(g, -76, 0, 54, phase(t, -0.05, 0.5));
  splash(g, 76, 0, 54, phase(t, 0.78, 1.1));
}

function lunge(g, t) {
  const risen = ease.back(phase(t, -0.12, 0.3));
  const gape = t < 1 ? Math.abs(wave(t, 0.9)) : 1;
  aboveWater(g, () => at(g, 0, (1 - risen) * 170, () => shark(g, gape)));
  foam(g, 0, 0, 76, t % 0.5);
  splash(g, 0, 0, 100, phase(t, -0.1, 0.7));
}

/** The ring flies up from the boat and comes down over the shark's snout. */
function thrownRing(g, t) {
  const y = keyframes(t, [-30, -170, -226, -112]);
  const scale = [lerp(0.8, 1.6, t), lerp(0.8, 0.84, t)];
  const ring = () => at(g, -hump(t) * 40, y, { scale, rotate: (1 - t) * 40 - 6 }, () => lifeRing(g));
  if (t < 1) return ring();
  clipped(g, subtract(box(...SHARK_AREA), svg("M-58-118Q-40-170 0-194Q40-170 58-118Q0-96-58-118Z")), ring);
  dizzyStars(g, 0, -196, 56, 0.2);
}

function arrow(g) {
  solid(g, svg("M0-56L30-26H13V-4H-13V-26H-30Z"), GOLD, { outline: "#6a3406", outlineWidth: 2, shadow: true });
}

export default function (art) {
  backdrop(art, art.bonus, "Brisolt_bonus_fon.png", [0, 48, SCREEN.width, 720], bay, { density: 0.75 });
  still(art, "Brisolt_bonus_ostrov", around(...screenPoint(0, 0.655), 900, 420), island, 0.9);
  still(art, "Brisolt_bonus_plavnik", afloat(96, 86), fin, 2);
  moving(art, "Brisolt_bonus_volni", around(0, 0, 124, 26), { frames: 6, delay: 0.12, loop: true }, (g, t) =>
    foam(g, 0, 0, 44, t),
  );
  // The game writes the multiplier at the arrow's foot.
  still(art, "Brisolt_bonus_strelka", [-38, -60, 76, 64], arrow, 2);
  moving(art, "Brisolt_Bonus_delfin", afloat(330, 240), { frames: 12, delay: 0.1, density: 1 }, leap);
  moving(art, "Brisolt_Bonus_akula", SHARK_AREA, { frames: 7, delay: 0.09, density: 1 }, lunge);
  const throwing = { frames: range(2, 7), delay: 0.08, density: 1 };
  moving(art, "Brisolt_Bonus_krug", SHARK_AREA, throwing, thrownRing);
}
