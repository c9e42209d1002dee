// The secret agent: night-time jazz, safes, bombs and a console.

import {
  bubbles,
  clang,
  creak,
  effect,
  explosion,
  fanfare,
  held,
  noise,
  play,
  rubble,
  song,
  thud,
  tick,
  tone,
} from "../kit/index.mjs";

export default {
  "Caldrovi_bonus_melody.mp3": song({
    tempo: 116,
    swing: 0.25,
    verses: [
      {
        lead: "cleanGuitar",
        melody: "C4 r G3 C4 Eb4:2 D4 C4 | F#4 G4:3 r:2 Eb4 C4 | F4 r C4 F4 Ab4:2 G4 F4 | D4 G4:3 r:2 B3 D4",
        chords: "Cm Cm Fm G7",
      },
      {
        lead: ["mutedTrumpet", "vibraphone"],
        melody: "G5:3 Eb5 C5 D5 Eb5 G5 | Gb5:3 Eb5 C5:2 r:2 | F5 Ab5 r F5 Eb5 G5 r Eb5 | D5 F#5 A5 F#5 G5 F5 D5 B4",
        chords: "Cm Ab7 Fm,Cm D7,G7",
      },
    ],
    ending: ["C5", "Cm"],
    bass: ["uprightBass", "1:2 5 1 3:2 5:2"],
    harmony: [
      ["organ", "r:3 X r:2 X r"],
      ["tremoloStrings", "X:4 X:4"],
    ],
    beat: { ride: "x... x.o. x... x.o.", rim: ".... x... .... x...", lowBongo: "..o. .... ..o. ..x." },
  }),
  "caldrovi_bonus_change.wav": effect(
    0.9,
    () => [
      [0, 0.07, 0.14, 0.21, 0.38, 0.45, 0.52].map((at, notch) => tick(notch < 4 ? 1500 : 1250, { at })),
      clang(620, 0.15, { at: 0.68, level: 2 }),
    ],
    { level: -4 },
  ),
  "caldrovi_bonus_open_safe.wav": effect(
    1.1,
    () => [thud(95), clang(210, 0.6), creak(0.55, [130, 210], { at: 0.2, level: -5 })],
    { level: -2 },
  ),
  "caldrovi_bonus_bomb.wav": effect(2, () => [explosion(2.2), rubble(10, 1, { at: 0.35, level: -11 })], { level: 1 }),
  "caldrovi_bonus_ognetushitel.wav": effect(
    1.6,
    () => [
      tick(700),
      noise(1.3, [2400, 3600, 2000], { envelope: held, flutter: [13, 0.25], at: 0.05 }),
      bubbles(7, 0.5, { at: 0.9, level: -8 }),
    ],
    { level: -3 },
  ),
  "caldrovi_super_bonus_parol.wav": effect(
    1,
    () =>
      [880, 1175, 784, 1047, 1568].map((hertz, key) =>
        tone(key < 4 ? 0.09 : 0.25, hertz, { envelope: held, at: 0.14 * key }),
      ),
    { level: -4 },
  ),
  "caldrovi_super_bonus_win.wav": effect(3.2, () => [
    play("harp", "C4 E4 G4 B4 D5 E5 G5 B5", { step: 0.05, level: -3 }),
    fanfare("strings", "G4:2 C5:2 D5:2", "E5", "C4+G4+B4", { step: 0.14, at: 0.2 }),
  ]),
  "caldrovi_super_bonus_muller.wav": effect(2, () => [
    play("brass", "C3+G3+Eb4:2 r C3+G3+D4:2 r C3+F#3+Eb4+A4:8", { step: 0.09 }),
    play("timpani", "C3:3 G2:3 C3:8", { step: 0.09, level: -3 }),
  ]),
};
