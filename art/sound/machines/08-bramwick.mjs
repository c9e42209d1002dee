// The street with the manholes: a whistled stroll, iron caps and supper.

import { clang, effect, fanfare, held, noise, play, song } from "../kit/index.mjs";

export default {
  "Bramwick_bonus_melody.mp3": song({
    tempo: 118,
    swing: 0.33,
    verses: [
      {
        lead: "whistle",
        melody: "G5 Bb5 r C6 Bb5:2 G5 Eb5 | E5 G5 r Bb5 G5:3 r | Ab5 C6 r Ab5 F5:2 G5 Ab5 | F5 D5 Bb4 D5 F5:2 r:2",
        chords: "Eb6 C7 Fm7 Bb7",
      },
      {
        lead: ["altoSax", "vibraphone"],
        melody:
          "G4 Bb4 r Eb5 Db5:2 Bb4 G4 | C5 Eb5 r F5 Eb5:2 B4:2 | Bb4 G4 Eb5 Bb4 C5 E5 G5 E5 | F5:2 C5 Ab4 Bb4 C5 D5 F5",
        chords: "Eb,Eb7 Ab,Abm Eb,C7 Fm7,Bb7",
      },
    ],
    ending: ["Eb5", "Eb6"],
    bass: ["uprightBass", "1:2 3:2 5:2 3:2"],
    harmony: [["jazzGuitar", "X r X r X r X r"]],
    beat: { ride: "x... x.o. x... x.o.", rim: ".... x... .... x...", kick: "o... .... o... ...." },
  }),
  "bramwick_bonus_krishka.wav": effect(
    1.1,
    () => [
      noise(0.3, [700, 1200], { sharpness: 5, envelope: held, flutter: [31, 0.6], level: -4 }),
      [0.3, 0.46, 0.57, 0.64].map((at, wobble) => clang(280, 0.45, { at, level: -4 * wobble })),
    ],
    { level: -2 },
  ),
  "bramwick_krishka_win.wav": effect(2.4, () => [
    clang(1865, 0.6, { level: -4 }),
    fanfare("altoSax", "Bb4:2 C5 Eb5:2 F5", "G5", "Eb4+G4+C5", { step: 0.1, at: 0.1 }),
  ]),
  "bramwick_krishka_fail.wav": effect(1.9, () => [
    play("mutedTrumpet", "Bb4:2 Gb4 F4:2 D4 Eb4:5", { step: 0.13 }),
    play("tuba", "r:6 Eb2:4", { step: 0.13, level: -3 }),
  ]),
};
