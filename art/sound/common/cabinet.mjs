// Reels, bets, wins and the risk game: what every machine shares.

import {
  bubble,
  cardSnap,
  clang,
  coins,
  drums,
  effect,
  fanfare,
  loop,
  noise,
  play,
  sparkle,
  swelling,
  thud,
  tick,
  times,
  tone,
  touch,
  whoosh,
} from "../kit/index.mjs";

/** Semitones above the first line's chime: each further winning line climbs the major scale. */
const LINE_WIN_RISE = [0, 2, 4, 5, 7, 9, 11, 12, 14];

const lineWin = (transpose) =>
  effect(0.95, () => [
    play("vibraphone", "G4 C5 G4 C5:6", { step: 0.07, transpose }),
    play("celesta", "r:3 C5:6", { step: 0.07, transpose, level: -4 }),
    coins(3, 0.2, { at: 0.2, level: -15 }),
  ]);

const spinningReels = (instrument, line) =>
  loop(1.6, () => [
    times(32, (index) => tick(index % 2 ? 620 : 760, { at: index * 0.05, level: -9 })),
    times(4, (index) => noise(0.8, 700, { at: index * 0.4, envelope: swelling, level: -13 })),
    play(instrument, line),
  ]);

export default {
  "Slots_spin.wav": spinningReels("marimba", "C5 G4 E5 G4 D5 G4 G5 G4 | C5 A4 E5 A4 D5 G4 B4 G4"),
  "Slots_spin_2.wav": spinningReels("kalimba", "D5 A4 F#5 A4 E5 A4 A5 A4 | D5 B4 F#5 B4 E5 A4 C#5 A4"),
  "Slots_baraban.wav": effect(0.2, () => [thud(130), tick(820, { level: -3 })], { level: -2, room: 0.04 }),
  "Slots_baraban_2.wav": effect(0.3, () => [thud(165), clang(990, 0.25, { level: -6 })], { level: -2, room: 0.04 }),
  "Slots_bet.wav": touch(0.25, () => [tick(1300, { level: -5 }), play("marimba", "A5")]),
  "Slots_select_line.wav": touch(0.3, () => [tick(950, { level: -3 }), coins(2, 0.1)]),
  "Slots_brilliant.wav": effect(
    1,
    () => [play("celesta", "E6 B6 G#6 E7 B6 E7:4", { step: 0.055 }), clang(2637, 0.7, { level: -9 })],
    { level: -2 },
  ),

  ...Object.fromEntries(LINE_WIN_RISE.map((rise, index) => [`Slots_line_win${index + 1}.wav`, lineWin(rise)])),
  "Slots_line_win_2.wav": effect(0.95, () => [
    play("steelDrum", "C5 E5 G5 C6:4", { step: 0.07 }),
    coins(5, 0.4, { level: -10 }),
  ]),

  "wins_schetchik_viigriha1.wav": effect(0.09, () => [clang(2093, 0.12)], { level: -8, room: 0 }),
  "wins_5_of_a_kind.wav": effect(2.6, () => [
    fanfare("trumpet", "C5:2 D5:2 E5:2 G5:2", "C6", "C4+E4+G4"),
    drums({ snare: "x.x.x.xx" }, { step: 0.12, level: -7 }),
  ]),
  "wins_gold_bonus.wav": effect(2.6, () => [
    fanfare("glockenspiel", "A5 C#6 E6 C#6", "A5", "A3+E4+C#5"),
    coins(30, 2, { level: -3 }),
  ]),
  "wins_big_win.wav": effect(4, () => [
    fanfare("trumpet", "F4 A4 C5 F5:3 D5 F5 Bb5:3 G5 E5 G5", "A5", "F3+C4+F4+A4", { step: 0.14 }),
    play("horn", "F3+A3+C4:6 F3+Bb3+D4:5 G3+C4+E4:3", { step: 0.14, level: -4 }),
    coins(28, 2.6, { at: 0.6, level: -9 }),
  ]),
  "wins_mega_win.wav": effect(5, () => [
    fanfare("trumpet", "D5 A4 D5 F#5:3 F5 D5 F5 Bb5:3 G5 E5 G5 C6:3", "A5", "D3+A3+F#4+D5", { step: 0.15 }),
    play("strings", "D4+F#4+A4:6 D4+F4+Bb4:6 E4+G4+C5:6 F#4+A4+D5:8", { step: 0.15, level: -3 }),
    play("timpani", "D3:6 Bb2:6 C3:3 C3 C3 C3 D3:6", { step: 0.15, level: -5 }),
    coins(40, 3.6, { at: 0.5, level: -9 }),
  ]),
  // The gem celebration plays these two together, so they share their chords and their timing.
  "wins_brilian_win.wav": effect(
    5,
    () => [
      play("harp", "C4 E4 G4 C5 E5 G5 C6 G5 | F4 A4 C5 F5 A5 C6 F6 C6 | G4 B4 D5 G5 B5 D6 G6 D6", {
        step: 0.09,
        level: -2,
      }),
      play("timpani", "C3:8 F2:8 G2:4 G2 G2 G2 G2 C3:8", { step: 0.09, level: -5 }),
      fanfare("celesta", "E6 G6", "C6", "C4+G4+E5", { step: 0.18, at: 1.8 }),
      times(3, (index) => sparkle({ at: 2.3 + 0.6 * index, level: -6 - 3 * index })),
    ],
    { level: -1 },
  ),
  "wins_brilian_win_voice.wav": effect(
    5,
    () => [play("choir", "G3+E4+C5:4 A3+F4+C5:4 B3+G4+D5:4 C4+G4+C5+E5:11", { step: 0.18 })],
    { level: -2, room: 0.35 },
  ),

  "btn_duble.wav": touch(0.5, () => [bubble(400, { level: -4 }), play("vibraphone", "D5 A5:3", { step: 0.08 })]),
  "double_card_touch.wav": touch(0.15, () => [noise(0.06, 2200), tone(0.07, [420, 300], { level: -3 })]),
  "Double_card_flip.wav": effect(0.25, () => [cardSnap(), whoosh(0.14, [600, 1500], { level: -8 })], {
    level: -4,
    room: 0.05,
  }),
  "double_open.wav": effect(1, () => [
    play("vibraphone", "A4 D5 F#5+A5:4", { step: 0.07 }),
    coins(8, 0.5, { level: -4 }),
  ]),

  "PARANOYA_SOUND.mp3": effect(
    6,
    () => [
      play("tremoloStrings", "D3+A3+F4:4 D3+Bb3+F4:4 D3+B3+F4:4 C#3+A3+E4:4", { step: 0.3 }),
      play("pizzicato", "D4 r A4 G#4 r:4 ".repeat(4), { step: 0.15, level: -3 }),
      times(8, (beat) => [thud(70, { at: 0.6 * beat, level: -5 }), thud(62, { at: 0.6 * beat + 0.2, level: -8 })]),
    ],
    { level: -2, room: 0.3 },
  ),
};
