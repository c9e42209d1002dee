// The mountaineer: an alpine waltz with a yodelling tune, rope and snow.

import {
  clang,
  creak,
  effect,
  loop,
  noise,
  placed,
  play,
  rubble,
  slideWhistle,
  song,
  thud,
  whoosh,
} from "../kit/index.mjs";

export default {
  "Spindrel_bonus_melody.mp3": song({
    tempo: 150,
    barSteps: 6,
    verses: [
      {
        lead: "horn",
        melody:
          "F3:2 Bb3:2 D4:2 | F4:4 D4:2 | Eb4:3 D4 C4:2 | A3:4 F3:2 | A3:2 C4:2 Eb4:2 | G4:4 F4:2 | D4:3 C4 Bb3:2 | F4:4 r:2",
        chords: "Bb Bb F7 F7 F7 Eb Bb Bb",
      },
      {
        lead: ["clarinet", "accordion"],
        melody:
          "F4 D5 F4 D5 F5:2 | D5 Bb4 F5:2 D5:2 | G4 Eb5 G4 Eb5 G5:2 | Eb5 Bb4 G5:4 | F5 D5 Bb4 D5 F5:2 | G5 E5 C5 E5 G5:2 | A5:2 F5 C5 Eb5:2 | C5 A4 F4 A4 C5 A4",
        chords: "Bb Bb Eb Eb Bb C7 F7 F7",
      },
    ],
    ending: ["Bb4", "Bb"],
    bass: ["tuba", "1:2 r:4"],
    harmony: [
      ["accordion", "r:2 X r X r"],
      ["dulcimer", "8 5 10 5 8 5"],
    ],
    beat: { kick: "x... .... ....", snare: ".... o... o...", triangle: "o... .... ...." },
  }),
  "spindrel_verevka_change.wav": effect(
    0.6,
    () => [whoosh(0.2, [600, 2400]), clang(1400, 0.3, { at: 0.17 }), creak(0.2, [90, 130], { at: 0.25, level: -6 })],
    { level: -3 },
  ),
  "spindrel_polzet_po_verevke.wav": loop(1.2, () =>
    [80, 98].map((hertz, hand) =>
      placed(
        [noise(0.14, 1500), thud(110, { level: -4 }), creak(0.32, [hertz, 1.5 * hertz], { at: 0.14, level: -2 })],
        { at: 0.6 * hand },
      ),
    ),
  ),
  "spindrel_bonus_fail.wav": effect(3.2, () => [
    slideWhistle(1.3, [1500, 1000, 330], { level: -3 }),
    whoosh(2.6, [700, 300, 140], { at: 0.3, flutter: [9, 0.4] }),
    rubble(12, 1.4, { at: 0.7, level: -6 }),
    play("horn", "Db4:2 C4:2 Bb3:6", { step: 0.14, at: 1.4 }),
  ]),
};
