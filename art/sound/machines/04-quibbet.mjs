// The mine: a banjo work song, levers, carts and acid.

import {
  bubbles,
  clang,
  coins,
  creak,
  effect,
  fanfare,
  held,
  noise,
  play,
  rubble,
  song,
  tick,
  times,
  whoosh,
} from "../kit/index.mjs";

export default {
  "Quibbet_bonus_melody.mp3": song({
    tempo: 116,
    verses: [
      {
        lead: "harmonica",
        melody: "D4 F#4 A4:2 B4 A4 F#4 A4 | B4:2 D5 B4 A4:3 r | D5 B4 A4 F#4 B4 A4 F#4 D4 | E4:2 G#4 B4 A4:3 r",
        chords: "D G,D D,Bm E7,A7",
      },
      {
        lead: ["fiddle", "banjo"],
        melody:
          "F#5 E5:.5 D5:.5 A4 D5 F#5 A5 F#5 D5 | G5 F#5:.5 E5:.5 D5 B4 A4 D5 F#5:2 | B4 D5 G5 E5 F#5 D5 B4 D5 | E5:.5 F#5:.5 E5 B4 G4 A4 C#5 E5 C#5",
        chords: "D G,D G,Bm Em,A7",
      },
    ],
    ending: ["D5", "D"],
    bass: ["uprightBass", "1 r 5 r 1 r 5 3"],
    harmony: [["banjo", "1:.5 5:.5 8:.5 3:.5 5:.5 8:.5 10:.5 5:.5 ".repeat(2)]],
    beat: { kick: "x... x... x... x...", snare: "..xo ..xo ..xo ..xo", cowbell: ".... o... .... o..." },
  }),
  "Quibbet_bonus_dergaet_ruchku.wav": effect(
    1.6,
    () => [
      times(6, (tooth) => tick(600 + 60 * tooth, { at: 0.06 * tooth, level: -3 })),
      clang(240, 0.4, { at: 0.42 }),
      noise(0.9, [260, 380], { envelope: held, flutter: [8, 0.7], at: 0.6, level: -5 }),
    ],
    { level: -2 },
  ),
  "Quibbet_bonus_vagonetka_oprokidivaetsa.wav": effect(1.6, () => [
    clang(190, 0.5),
    rubble(10, 0.5, { level: -3 }),
    play("celesta", "D5 F#5 A5 D6 F#6:4", { step: 0.08, at: 0.3 }),
  ]),
  "Quibbet_bonus_fail.wav": effect(2, () => [
    noise(1.6, [5000, 3000], { envelope: held, level: -7 }),
    bubbles(16, 1.3, { level: -2 }),
    play("harmonica", "A4:2 G#4:2 F4:2 D4:5", { step: 0.13, at: 0.2 }),
  ]),
  "Quibbet_super_bonus_win.wav": effect(3.2, () => [
    creak(0.3, [70, 120], { level: -5 }),
    fanfare("banjo", "D4 F#4 A4 D5 B4 D5 E5 F#5", "A5", "D4+F#4+A4", { step: 0.1, at: 0.25 }),
    coins(16, 1.4, { at: 1, level: -7 }),
  ]),
  "Quibbet_super_bonus_fail.wav": effect(2.4, () => [
    creak(0.35, [70, 120], { level: -4 }),
    whoosh(0.6, [1200, 300], { at: 0.3, level: -5 }),
    play("banjo", "A4 F4 E4 D4 A3:2 D3+F3:5", { step: 0.15, at: 0.45 }),
  ]),
};
