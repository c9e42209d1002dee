// The bonus game's first part: the vault, its safes ("seif") and what they hold.
import {
  around,
  at,
  backdrop,
  ease,
  fill,
  lerp,
  mix,
  phase,
  polar,
  puff,
  radial,
  random,
  SCREEN,
  screenPoint,
  sparkles,
  star,
  text,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { bomb, bottle, dial, dossier, goldBars, hangingLamp, safeBody, safeDoor } from "./gadgets.mjs";
import { moving, still } from "../common/sprites.mjs";
import { hall, stand, warningSign } from "./vault.mjs";

/** The safe's opening is 90 units from its frame's left edge and 60 from its foot. */
const SAFE_AREA = [-90, -76, 162, 136];
const PRIZE_AREA = around(0, 0, 110, 96);
const BOMB_AREA = around(0, 0, 240, 260);

function closedSafe(g) {
  safeBody(g);
  safeDoor(g);
}

/** The safe stands open a moment before the game shows its door, which then shudders against its stop. */
function openedSafe(g) {
  safeBody(g);
  safeDoor(g, 1);
}
const SHUDDER = [1.08, 0.92, 1.03, 1];

/** A jet from the agent's side buries the bomb in foam. */
function foam(g, t) {
  bomb(g, t < 0.3 ? t : undefined);
  const white = { colour: "#f4fbff" };
  if (t < 0.8)
    times(9, (index, along) =>
      puff(g, lerp(-14, 8, along) + wave(t, 3, along * 2) * 4, lerp(-104, -20, along), lerp(6, 20, along), {
        ...white,
        seed: index + t,
      }),
    );
  const heap = [
    [24, -20],
    [-2, -16],
    [-32, 32],
    [32, 30],
    [0, 36],
  ];
  heap.forEach((place, index) =>
    puff(g, ...place, 22 * phase(t, index * 0.1 - 0.1, index * 0.1 + 0.3), { ...white, seed: index }),
  );
}

function blast(g, t) {
  const next = random("blast");
  times(11, (index) => {
    const [x, y] = polar(0, -20 - t * 80, ease.out(t) * next(50, 105) + 24, index * 33);
    const colour = mix("#ff9a2a", "#5a5660", phase(t, 0, 0.4));
    puff(g, x - t * 20, y, next(40, 62) * (0.8 + t * 0.3), { colour, opacity: 1 - phase(t, 0.45, 1.05), seed: index });
  });
  at(g, 0, -14, { scale: 1 + t * 1.6, opacity: 1 - phase(t, 0.15, 0.4) }, () => {
    fill(g, star(0, 0, 104, { points: 11, inner: 0.56 }), radial(["#ffffff", "#ffe14a", "#ff5a1c"]));
    text(g, "BOOM!", 0, 0, { size: 44, fill: "#e02020", outline: "#ffffff", rotate: -10 });
  });
}

function declareSafe(art) {
  still(art, "Caldrovi_bonus_seif_zakritii", SAFE_AREA, closedSafe, 2);
  still(art, "Caldrovi_bonus_seif_priplusnutii", SAFE_AREA, (g) =>
    at(g, 0, 60, { scale: [1.02, 0.88] }, () => at(g, 0, -60, closedSafe)),
  );
  still(art, "Caldrovi_bonus_seif_with_dno", SAFE_AREA, openedSafe);
  still(art, "Caldrovi_bonus_seif_krutilka", around(0, 0, 46, 46), dial, 2);
  const swing = { frames: SHUDDER.length, delay: 0.05 };
  moving(art, "Caldrovi_bonus_seif_krishka", around(0, 0, 160, 116), swing, (g, t) =>
    safeDoor(g, SHUDDER[Math.round(t * (SHUDDER.length - 1))]),
  );
}

function declareContents(art) {
  still(art, "Caldrovi_bonus_zoloto", PRIZE_AREA, goldBars, 2);
  still(art, "Caldrovi_bonus_koniyak", PRIZE_AREA, bottle, 2);
  still(art, "Caldrovi_bonus_papka", PRIZE_AREA, dossier, 2);
  moving(art, "Caldrovi_bonus_seif_blesk", [0, 0, 150, 150], { frames: 8, delay: 0.13, density: 1 }, (g, t) =>
    sparkles(g, [26, 26, 98, 76], { count: 9, size: 26, t }),
  );
  moving(art, "Caldrovi_bonus_seif_bomda_gorit", BOMB_AREA, { frames: 4, delay: 0.08, loop: true }, (g, t) =>
    at(g, 0, 0, { scale: 1.05 + wave(t) * 0.05 }, () => bomb(g, t)),
  );
  moving(art, "Caldrovi_bonus_seif_bomda_with_pena", BOMB_AREA, { frames: 7, delay: 0.1 }, foam);
  moving(art, "Caldrovi_bonus_dim", around(0, 0, 440, 560), { frames: 9, delay: 0.1, density: 0.5 }, blast);
}

export default function (art) {
  backdrop(art, art.bonus, "Caldrovi_bonus_fon.png", [0, 48, SCREEN.width, 720], hall, { density: 0.9 });
  still(art, "Caldrovi_bonus_podstavka", around(...screenPoint(0, 0.25), 1040, 900), stand, 1);
  // Both hang well above the point that the game stands them on, clear of the agent's hat.
  still(art, "Caldrovi_bonus_Ahtung", [-126, -50, 252, 208], warningSign);
  still(art, "Caldrovi_bonus_svetilnik", [-110, 0, 220, 269], (g) => hangingLamp(g, 0, 122, 140), 1);
  declareSafe(art);
  declareContents(art);
}
