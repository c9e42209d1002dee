// The monkey in the temple ruins: pan pipes and kalimba, stone doors and a spider.

import { boing, clang, coins, cry, effect, fanfare, held, noise, play, song, thud, times } from "../kit/index.mjs";

export default {
  "zandrel_2_bonus_melody.mp3": song({
    tempo: 110,
    verses: [
      {
        lead: "kalimba",
        melody: "E5 B4 E5 G5 r F#5 E5 B4 | D5 A4 D5 F#5 r E5 D5 A4 | C5 E5 G5 E5 A5 G5 E5 C5 | B4:2 F#5 D5 B4:2 r:2",
        chords: "Em D C Bm",
      },
      {
        lead: ["panFlute", "marimba"],
        melody: "B5:3 A5 G5 E5 G5:2 | A5:3 F#5 D5 E5 F#5:2 | G5 E5 C5 E5 A5:2 G5 E5 | F#5:2 B5 A5 F#5 D#5 B4 D#5",
        chords: "Em D C,Am B7",
      },
    ],
    ending: ["E5", "Em"],
    bass: ["uprightBass", "1:3 1:3 5:2"],
    harmony: [
      ["marimba", "1 5 8 1 5 8 10 5"],
      ["warmPad", "X:4 X:4"],
    ],
    beat: { lowTom: "x... ..x. .... x...", highConga: "..o. x..o ..x. ..oo", shaker: "xooo xooo xooo xooo" },
  }),
  "Zandrel_2_verevka_change.wav": effect(
    0.8,
    () => [noise(0.45, 3400, { flutter: [16, 0.8], level: -6 }), play("kalimba", "E4 G4 B4 E5:2", { step: 0.08 })],
    { level: -3 },
  ),
  "Zandrel_2_bonus_win_banan.wav": effect(1.4, () => [
    play("panFlute", "B4 E5 F#5 G#5 B5:4", { step: 0.09 }),
    times(3, (i) => cry(0.12, [600, 1000, 800], 1700, { at: 0.55 + 0.16 * i, level: -4 })),
  ]),
  "Zandrel_2_bonus_nakovalnia.wav": effect(1.7, () => [
    clang(520, 1.1),
    thud(90),
    boing(150, { at: 0.15, level: -4 }),
    play("kalimba", "B5 G5 Bb5 F#5 A5 F5:3", { at: 0.55, level: -5 }),
  ]),
  "Zandrel_2_super_bonus_win.wav": effect(3.3, () => [
    noise(0.7, 260, { envelope: held, flutter: [19, 0.5], level: -3 }),
    fanfare("panFlute", "E5 G#5 B5 A5 F#5 A5", "B5", "E3+B3+G#4", { at: 0.45 }),
    coins(16, 1.4, { at: 1.2, level: -7 }),
  ]),
  "Zandrel_2_super_bonus_fail.wav": effect(2.6, () => [
    noise(0.7, 260, { envelope: held, flutter: [19, 0.5], level: -3 }),
    play("pizzicato", "E5 D#5 D5 C#5 C5 B4 Bb4 A4", { step: 0.07, at: 0.6 }),
    play("tremoloStrings", "E3+Bb3+G4:10", { at: 1.1 }),
  ]),
};
