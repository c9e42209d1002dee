// The first ring of lights: a ragtime fairground with a mechanical ring.

import { clang, effect, loop, play, song, thud, tick, times } from "../kit/index.mjs";

export default {
  "Pellowin_bonus_melody.mp3": song({
    tempo: 104,
    verses: [
      {
        lead: "honkyTonk",
        melody:
          "G5:.5 E5 G5:.5 A5 G5 C6:1.5 A5:.5 G5:2 | G5:.5 E5 G5:.5 A5 G5 C#5:2 E5:2 | F#5:.5 D5 F#5:.5 A5 F#5 F5:.5 D5 B4:.5 G4 B4 | C5 E5:.5 G5 E5:.5 C5 D5:2 r:2",
        chords: "C A7 D7,G7 C,G7",
      },
      {
        lead: ["honkyTonk", "xylophone"],
        melody:
          "G5:.5 E5 G5:.5 A5 G5 Bb5:1.5 G5:.5 E5:2 | A5:.5 F5 A5:.5 C6 A5 Ab5:2 F5:2 | G5:.5 E5 C5:.5 E5 G5 A5:.5 G5 E5:.5 C#5 E5 | D5 F#5 A5 F#5 G5:.5 F5 D5:.5 G5 B5",
        chords: "C,C7 F,Fm C,A7 D7,G7",
      },
    ],
    ending: ["C6", "C6"],
    bass: ["tuba", "1 r 5 r 1 r 5 r"],
    harmony: [["piano", "r X r X r X r X"]],
    beat: { kick: "x... x... x... x...", snare: "..o. ..o. ..o. ..oo", highBlock: "o..o .... o..o ...." },
  }),
  "Pellowin_bonus_spins.wav": loop(1.44, () => [
    play("xylophone", "C5 E5 G5 E5 C5 F5 A5 F5 C5 E5 G5 E5 B4 D5 G5 D5", { step: 0.09 }),
    times(32, (cell) => tick(800, { at: 0.045 * cell, level: -9 })),
  ]),
  // The two ring games each play the stop sound that bears the other's name.
  "Pellowin_2_bonus_baraban_stop.wav": effect(0.5, () => [thud(150), clang(1568, 0.45, { level: -3 })], { level: -1 }),
};
