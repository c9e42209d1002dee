// Buttons, windows, the shop and the prize wheel.

import {
  bubble,
  cardSnap,
  clang,
  coins,
  effect,
  fanfare,
  play,
  sparkle,
  tick,
  times,
  touch,
  whoosh,
} from "../kit/index.mjs";

const WHEEL_SECONDS = 5.3;
const WHEEL_PEGS = 96;

/** When a peg passes the pointer of a wheel that slows along a quarter sine. */
const pegTime = (peg) => (WHEEL_SECONDS * Math.asin(peg / (WHEEL_PEGS - 0.9))) / (Math.PI / 2);

export default {
  "All_click.wav": touch(0.15, () => [tick(1100), bubble(480, { level: -2 })]),
  "Lobby_btn_icon.wav": effect(0.9, () => [bubble(350), play("vibraphone", "G5 C6 E6+G6:4", { step: 0.06 })]),
  "Lobby_btn_levo_pravo.wav": touch(0.3, () => [tick(900, { level: -5 }), whoosh(0.25, [700, 2600])]),
  "Lobby_btn_gift.wav": effect(1, () => [bubble(300), play("celesta", "E5 A5 C#6 E6:4", { step: 0.07 })]),
  "Lobby_btn_status.wav": touch(0.7, () => [play("harp", "D5 F#5 A5 D6:4", { step: 0.045 })]),
  "Lobby_btn_status_okno.wav": touch(0.4, () => [cardSnap({ level: -6 }), play("harp", "A5 D6:2", { step: 0.06 })]),
  "Lobby_btn_collect_bonus.wav": effect(1.5, () => [coins(14, 0.9), play("marimba", "C5 E5 G5 C6:3", { step: 0.07 })]),
  "Menu_btn_buy.wav": effect(1, () => [
    tick(500),
    tick(750, { at: 0.06 }),
    clang(1760, 0.9, { at: 0.13 }),
    coins(5, 0.3, { at: 0.2, level: -6 }),
  ]),
  "Menu_btn_close_okno.wav": touch(0.35, () => [
    play("marimba", "G5 C5:2", { step: 0.06 }),
    whoosh(0.2, [2400, 600], { level: -8 }),
  ]),
  "Menu_btn_lobby.wav": touch(0.5, () => [play("marimba", "C6 G5 E5:2", { step: 0.06 })]),
  "Menu_btn_Mega_bonus.wav": effect(1.1, () => [play("brass", "G4+D5 C5+G5:4", { step: 0.09 }), sparkle({ at: 0.1 })]),
  "pay_table_open.wav": touch(0.5, () => [cardSnap(), play("kalimba", "E5 A5:3", { step: 0.07 })]),
  "pay_table_btn_back_game.wav": touch(0.5, () => [cardSnap(), play("kalimba", "A5 E5:3", { step: 0.07 })]),

  "Mega_bonus_koleso.wav": effect(
    WHEEL_SECONDS + 0.7,
    () => [
      times(WHEEL_PEGS, (peg) => tick(1150 - 4 * peg, { at: pegTime(peg), level: -5 + peg / 20 })),
      whoosh(2.5, [900, 1400, 400], { level: -7 }),
      play("tremoloStrings", "G3+D4:4 A3+E4:4 B3+F4:4 D4+G4:4", { step: WHEEL_SECONDS / 16, level: -5 }),
    ],
    { level: -2 },
  ),
  "Mega_bonus_vipadenie_chisla.wav": effect(2.4, () => [
    fanfare("trumpet", "G4 C5 E5", "G5", "C4+E4+G4", { step: 0.09 }),
    coins(16, 1.4, { at: 0.3, level: -7 }),
  ]),

  "okno_bonus_game.wav": effect(2.4, () => [
    fanfare("xylophone", "D5 F#5 A5 F#5 A5 B5", "D6", "D4+F#4+A4", { step: 0.1 }),
  ]),
  "okno_free_spin.wav": effect(2.4, () => [
    fanfare("harp", "F4 A4 C5 F5 A4 C5 F5 A5 C5 F5 A5", "C6", "F4+A4+C5", { step: 0.06 }),
  ]),
  "okno_level_complited.wav": effect(3, () => [
    fanfare("trumpet", "C5 C5 E5 G5:2 F5 G5 A5:2 B5", "C6", "C4+G4+E5"),
    play("horn", "C4+E4:5 F4+A4:4 G4+B4", { step: 0.12, level: -5 }),
    sparkle({ at: 1.3 }),
  ]),
  "okno_you_completed_bonus_game.wav": effect(3, () => [
    fanfare("brass", "D5:2 B4 D5 E5:2 C5 E5 F#5:2", "G5", "G3+D4+B4"),
    play("tuba", "G2:4 C3:4 D3:2 G2:6", { step: 0.12, level: -6 }),
    coins(12, 1.1, { at: 1.2, level: -8 }),
  ]),
};
