// The pirates: a jig for the dice and barrels, a slow sea song for the chests.

import { clang, creak, effect, explosion, loop, play, rubble, slideWhistle, song, thud, tick } from "../kit/index.mjs";

/** The marker hops over up to six barrels, one note higher on each. */
const HOP_NOTES = ["D4", "E4", "F4", "G4", "A4", "D5"];

const hop = (note) => effect(0.35, () => [play("marimba", `${note}:2`), thud(140, { level: -5 })], { level: -2 });

export default {
  "gorvath_bonus_melody.mp3": song({
    tempo: 165,
    barSteps: 6,
    verses: [
      {
        lead: "accordion",
        melody:
          "A4:2 D5 F5 E5 D5 | G4:2 C5 E5 D5 C5 | D5 A4 D5 F5:2 G5 | A5:3 E5:2 r | F5:2 A5 F5 E5 D5 | E5:2 G5 E5 D5 C5 | D5 Bb4 D5 C#5 A4 C#5 | D5:3 r:3",
        chords: "Dm C Dm Am Dm C Bb,A Dm",
      },
      {
        lead: ["fiddle", "recorder"],
        melody:
          "C5 F5 A5 C6:2 A5 | G5 E5 C5 G5:2 E5 | F5 D5 Bb4 D5 F5 Bb5 | A5:3 E5 F5 G5 | A5 F5 D5 A5 F5 D5 | Bb5 G5 D5 G5 A5 Bb5 | A5:2 F5 D5 E5 F5 | E5 C#5 A4 A5:2 C#5",
        chords: "F C Bb A Dm Gm Dm A7",
      },
    ],
    ending: ["D5", "Dm"],
    bass: ["uprightBass", "1:2 r 5:2 r"],
    harmony: [["steelGuitar", "X r X X r X"]],
    beat: { lowTom: "x..... x...o.", tambourine: "..o.o. x...o." },
  }),
  "Gorvath_bonus_2_sunduk_melody.mp3": song({
    tempo: 100,
    swing: 0.3,
    verses: [
      {
        lead: "bassoon",
        melody: "G3:2 Bb3 C4 D4:2 G3:2 | Eb4:2 C4 Eb4 D4:3 r | Bb3:2 D4 F4 C4:2 A3:2 | Bb3 A3 G3 Bb3 A3:3 r",
        chords: "Gm Cm,Gm Bb,F Gm,D7",
      },
      {
        lead: ["accordion", "harpsichord"],
        melody:
          "G4:2 Bb4 D5 G5:2 F5 D5 | Eb5:2 G5 Eb5 D5:2 Bb4:2 | C5 Eb5 G5 Eb5 D5 Bb4 G4 Bb4 | A4:2 C#5 E5 D5 C5 A4 F#4",
        chords: "Gm Eb,Bb Cm,Gm A7,D7",
      },
    ],
    ending: ["G4", "Gm"],
    bass: ["tuba", "1:2 r:2 5:2 r:2"],
    harmony: [["pizzicato", "r:2 X r:3 X X"]],
    beat: { lowTom: "x... .... x... ..o.", tambourine: ".... x... .... x..." },
  }),
  ...Object.fromEntries(HOP_NOTES.map((note, index) => [`gorvath_bonus_${index + 1}.wav`, hop(note)])),
  "gorvath_bonus_bone_spin.wav": loop(
    1.2,
    () =>
      [1050, 1320, 880, 1180, 990, 1400, 930, 1240, 1100, 860, 1350, 1010].map((hertz, i) =>
        tick(hertz, { at: 0.1 * i + 0.018 * (i % 3), level: -2 * (i % 3) }),
      ),
    { level: -8 },
  ),
  "gorvath_bonus_pushka_shot.wav": effect(
    1,
    () => [explosion(1.3), slideWhistle(0.6, [1700, 900], { at: 0.25, level: -15 })],
    { level: 1 },
  ),
  "gorvath_bonus_bochka_open.wav": effect(1.1, () => [
    explosion(0.4),
    rubble(7, 0.4, { level: -3 }),
    play("dulcimer", "D5 F#5 A5:4", { step: 0.08, at: 0.2, level: -2 }),
  ]),
  "gorvath_bonus_bochka_crystal.wav": effect(
    1.1,
    () => [play("glockenspiel", "A5 D6 F#6 A6:4", { step: 0.06 }), clang(2349, 0.6, { at: 0.18, level: -8 })],
    { level: -1 },
  ),
  "gorvath_bonus_fail.wav": effect(2, () => [
    thud(100),
    play("accordion", "A4+D5:2 G4+Bb4:2 E4+A4:2 D4+F4:5", { step: 0.14 }),
    play("tuba", "r:6 D2:4", { step: 0.14, level: -4 }),
  ]),
  "Gorvath_bonus_2_sunduk_open.wav": effect(
    0.9,
    () => [clang(780, 0.15), creak(0.5, [55, 90, 140], { at: 0.08 }), thud(120, { at: 0.58 })],
    { level: -3 },
  ),
  "Gorvath_bonus_2_fail.wav": effect(1.9, () => [
    play("xylophone", "G5 Eb5 F#5 D5 Eb5 C5 D5 Bb4", { step: 0.06, level: -2 }),
    play("bassoon", "D3:2 C#3:2 G2:5", { step: 0.13, at: 0.45 }),
  ]),
};
