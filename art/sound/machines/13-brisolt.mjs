// The castaway sailor: an island hornpipe, oars, dolphins and sharks.

import { chomp, clang, effect, fanfare, play, song, splash, times, tone } from "../kit/index.mjs";

export default {
  "brisolt_bonus_melody.mp3": song({
    tempo: 114,
    swing: 0.22,
    verses: [
      {
        lead: "recorder",
        melody: "A5 E5 C#5 E5 A5:2 B5 C#6 | B5 A5 F#5 A5 E5:3 r | F#5 D5 F#5 A5 E5 C#5 E5 A5 | B5:2 F#5 A5 G#5:2 E5:2",
        chords: "A D,A D,A B7,E7",
      },
      {
        lead: ["accordion", "steelDrum"],
        melody:
          "A4 C#5 E5 C#5 F#5:2 C#5 A4 | D5 F#5 A5 F#5 E5:2 C#5:2 | D5 B4 F#5 D5 C#5 A4 E5 C#5 | B4 D5 F#5 D5 E5 D5 B4 G#4",
        chords: "A,F#m D,A Bm,A Bm,E7",
      },
    ],
    ending: ["A4", "A"],
    bass: ["uprightBass", "1:2 r 1 5:2 r:2"],
    harmony: [["nylonGuitar", "X:2 X X r X X X"]],
    beat: { kick: "x... .... x... ....", claves: "o... ..o. .... o...", shaker: "x.o. x.o. x.o. x.o." },
  }),
  "brisolt_bonus_change.wav": effect(1.4, () => [
    splash(),
    times(5, (chirp) => tone(0.09, [1700, 3000, 2400], { at: 0.2 + 0.1 * chirp, level: -5 })),
    play("steelDrum", "A4 C#5 E5 A5:3", { step: 0.08, at: 0.35 }),
  ]),
  "brisolt_bonus_fail.wav": effect(2, () => [
    splash({ level: -2 }),
    chomp({ at: 0.25 }),
    chomp({ at: 0.5 }),
    play("trombone", "C4+F#3:2 B3+F3:2 A3+Eb3:6", { step: 0.12, at: 0.6 }),
  ]),
  "brisolt_super_bonus_win.wav": effect(3, () => [
    clang(880, 0.8, { level: -3 }),
    clang(880, 0.8, { at: 0.2, level: -3 }),
    fanfare("accordion", "E5 C#5 E5 F#5 D5 G#5", "A5", "A3+E4+C#5", { at: 0.35 }),
  ]),
};
