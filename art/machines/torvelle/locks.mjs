// The lock game: the lids ("krishka") with what lies behind them, the locks ("zamok") and the door ("vorota").
import {
  around,
  at,
  box,
  darken,
  ease,
  emoji,
  fill,
  glow,
  GOLD_TEXT,
  grown,
  hump,
  lerp,
  phase,
  plaque,
  polar,
  polyline,
  radial,
  range,
  rays,
  rivet,
  SILVER,
  solid,
  sparkle,
  stroke,
  subtract,
  svg,
  text,
  THEME,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { DOOR_HALF, drawDoorHalf } from "./rooms.mjs";
import { BRASS, key, padlock, superKey } from "./tools.mjs";

/** The key box fills the right half of a lid's frame, and the lid swings open into the left half. */
const LID_FRAME = { width: 190, height: 130, density: 1.5 };
const RECESS = { width: 78, height: 70 };
const OPENING = around(0.74 * LID_FRAME.width, 0.58 * LID_FRAME.height, RECESS.width, RECESS.height);
const LID_COLOUR = "#e0482c";

function drawKeyBox(g, t) {
  const [x, y, width, height] = OPENING;
  const casing = subtract(box(x - 7, y - 30, width + 14, height + 38, 9), box(...grown(OPENING, -1), 4));
  solid(g, casing, BRASS, { depth: 3, shadow: { blur: 2, y: 2 } });
  const swing = Math.cos(t * Math.PI);
  at(g, x, y, { scale: [swing * (swing < 0 ? 1.15 : 1), 1] }, () => {
    solid(g, box(0, 0, width, height, 5), swing > 0 ? LID_COLOUR : darken(LID_COLOUR, 0.45), { depth: 5 });
    if (swing < 0) return;
    stroke(g, box(8, 8, width - 16, height - 16, 5), "#ffd95a90", 1.5);
    at(g, width / 2 - 3, height / 2 - 1, { scale: 0.42, rotate: -35 }, key);
    rivet(g, width - 9, height / 2, 5.5, BRASS);
  });
  for (const level of [y + 10, y + height - 22]) solid(g, box(x - 4, level, 8, 13, 3), SILVER, { depth: 1 });
}

function drawCobweb(g) {
  const spokes = times(5, (_, t) => 90 + t * 90);
  const knot = (reach, degrees) => polar(2, 2, reach, degrees);
  for (const degrees of spokes) stroke(g, polyline([[2, 2], knot(72, degrees)]), "#ffffffd0", 1);
  for (const reach of [20, 38, 56]) stroke(g, polyline(spokes.map((degrees) => knot(reach, degrees))), "#ffffffd0", 1);
  emoji(g, "spider", 50, 44, 32, { outline: "#e8e0ff", outlineWidth: 0.8 });
}

function drawFoundKey(g, t) {
  at(g, 60, 60, { scale: lerp(0.58, 0.95, ease.out(phase(t, 0, 0.5))), rotate: -35 + wave(t) * 22 }, key);
}

function drawLock(g, t) {
  at(g, 40, 40, { scale: 0.6 * (1 + hump(t) * 0.2), rotate: wave(t, 2) * 7 * (1 - t) }, () => padlock(g, t));
  sparkle(g, 28, 22, hump(t) * 16);
}

function declareArrows(sheet) {
  const arrow = svg("M3 16L16 3V10H25V22H16V29Z");
  [THEME.yellow, THEME.green].forEach((colour, index) =>
    sheet.frame(`Torvelle_bonus_strelka_${index + 1}.png`, 36, 32, (g) =>
      solid(g, arrow, colour, { depth: 2, outline: "#ffffff" }),
    ),
  );
  sheet.animation("Torvelle_bonus_strelka_1", "Torvelle_bonus_strelka_", [1, 2], 0.3);
  sheet.animation("Torvelle_bonus_strelka_2", "Torvelle_bonus_strelka_", [2, 1], 0.3);
}

/** It stands in the right half of its frame, clear of the right-hand lid, which takes a touch first. */
function drawSuperKey(g) {
  glow(g, 164, 62, 58, "#ffe066");
  rays(g, 164, 62, 58);
  at(g, 164, 58, { rotate: 60, scale: 0.92 }, superKey);
  text(g, "SUPER\nKEY", 164, 124, { size: 22, fill: GOLD_TEXT });
}

export default function (art) {
  const sheet = art.bonus;
  sheet.clip("Torvelle_bonus_anim_krishka", { ...LID_FRAME, frames: 6, delay: 0.07 }, drawKeyBox);
  sheet.frame("Torvelle_bonus_anim_krishka_BOX_FOR_KEYS.png", 84, 24, (g) =>
    text(g, "KEY BOX", 42, 13, { size: 18, width: 80 }),
  );
  sheet.frame("Torvelle_bonus_anim_dverca_NO_REY.png", 70, 76, (g) => text(g, "NO\nKEY", 35, 50, { size: 24 }));
  sheet.frame("Torvelle_bonus_dno.png", RECESS.width, RECESS.height, (g, width, height) => {
    fill(g, box(0, 0, width, height), radial(["#4a2c78", "#140a28"], { reach: 0.7 }));
  });
  sheet.frame("Torvelle_bonus_dno_pautina.png", RECESS.width, RECESS.height, drawCobweb);
  sheet.clip(
    "Torvelle_bonus_anim_kluch",
    { frames: 10, delay: 0.15, width: 120, height: 120, density: 1.5 },
    drawFoundKey,
  );
  sheet.frame(
    "Torvelle_bonus_anim_kluch_blesk.png",
    170,
    170,
    (g) => {
      glow(g, 85, 85, 70);
      rays(g, 85, 85, 85, { strength: 1 });
    },
    { density: 1 },
  );
  sheet.clip("Torvelle_bonus_anim_zamok", { frames: 8, delay: 0.08, width: 80, height: 88 }, drawLock);
  sheet.frame("Torvelle_bonus_kluchuk.png", 40, 40, (g) => at(g, 20, 19, { rotate: 45, scale: 0.38 }, superKey));
  sheet.frame("Torvelle_BONUS_SUPER_KLUCH.png", 224, 152, drawSuperKey);
  sheet.frame(
    "Torvelle_bonus_find_a_key.png",
    260,
    52,
    (g) => {
      plaque(g, 0, 6, 260, 46, { radius: 23 });
      text(g, "FIND A KEY", 130, 28, { size: 34, fill: GOLD_TEXT });
    },
    { density: 1.25 },
  );
  declareArrows(sheet);

  sheet.frame("Torvelle_bonus_vorota_1.png", DOOR_HALF.width, DOOR_HALF.height, drawDoorHalf, { density: 1 });
  sheet.clip("Torvelle_bonus_vorota", { ...DOOR_HALF, frames: range(2, 17), delay: 0.07, density: 0.5 }, (g, t) =>
    at(g, -lerp(8, DOOR_HALF.width - 12, t), 0, drawDoorHalf),
  );
}
