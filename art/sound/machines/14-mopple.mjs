// Grandmother's kitchen: a village polka, oven doors and a runaway bun.

import { boing, clang, creak, effect, fanfare, play, song, sparkle, whoosh } from "../kit/index.mjs";

export default {
  "mopple_bonus_melody.mp3": song({
    tempo: 108,
    verses: [
      {
        lead: "accordion",
        melody:
          "D5 B4:.5 C5:.5 D5 G5 F#5 G5 D5:2 | E5 C5:.5 D5:.5 E5 G5 D5:2 B4:2 | C5 A4:.5 B4:.5 C5 E5 D5 B4 G4 B4 | A4 B4:.5 C#5:.5 E5 C#5 D5:2 r:2",
        chords: "G C,G Am,G A7,D7",
      },
      {
        lead: ["clarinet", "dulcimer"],
        melody:
          "D5 B4:.5 C5:.5 D5 G5 B5 A5 G5:2 | E5 G5:.5 F#5:.5 E5 C5 B4 D5 G5:2 | A5 E5 C5 E5 G5 D5 B4 D5 | C5:.5 D5:.5 E5 A4 C5 D5 E5:.5 F#5:.5 A5 F#5",
        chords: "G C,G Am,G Am,D7",
      },
    ],
    ending: ["G5", "G"],
    bass: ["tuba", "1 r 5 r 1 r 5 r"],
    harmony: [["steelGuitar", "r X r X r X r X"]],
    beat: { kick: "x... x... x... x...", tambourine: "..x. ..x. ..x. ..xo", highBlock: ".... ..oo .... o.o." },
  }),
  "mopple_bonus_open_door.wav": effect(
    0.8,
    () => [clang(520, 0.2), creak(0.4, [70, 130], { at: 0.05, level: -3 }), clang(310, 0.35, { at: 0.42 })],
    { level: -3 },
  ),
  "Mopple_bonus_win_symbol.wav": effect(1.5, () => [
    play("dulcimer", "G4 B4 D5 G5 D5 G5+B5:5", { step: 0.09 }),
    sparkle({ at: 0.45, transpose: -5 }),
  ]),
  "Mopple_bonus_fail.wav": effect(2.2, () => [
    whoosh(0.7, [1400, 300], { level: -4 }),
    play("accordion", "D5+F5:2 C5+Eb5:2 A4+C5:2 G4+Bb4:6", { step: 0.13 }),
  ]),
  "mopple_bonus_kolobok_win.wav": effect(3, () => [
    boing(220),
    boing(290, { at: 0.3 }),
    fanfare("accordion", "D5 E5 F#5 G5 D5 A5", "B5", "G3+D4+B4", { at: 0.55 }),
  ]),
};
