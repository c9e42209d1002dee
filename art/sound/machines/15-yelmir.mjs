// Ice fishing in the far north: sleigh bells, a bear and a drum dance.

import { cry, drums, effect, growl, noise, play, rubble, song, splash, times } from "../kit/index.mjs";

const SLEIGH_RIDE = { sleighBells: "x.o. x.o. x.o. x.o.", lowTom: "x... .... x... ...." };

export default {
  "yelmir_Bonus_3symbol.mp3": song({
    tempo: 124,
    verses: [
      {
        lead: "celesta",
        melody:
          "B5 F#5 B5 D6 C#6 B5 F#5:2 | G5 B5 D6 B5 A5:2 F#5:2 | E5 G5 B5 G5 F#5 D5 F#5 B5 | C#6:2 A#5:2 F#5:2 r:2",
        chords: "Bm G,D Em,Bm F#7",
      },
      {
        lead: ["ocarina", "glockenspiel"],
        melody: "A5:2 F#5 A5 D6:2 A5:2 | C#6 B5 A5 E5 A5:3 r | B5 G5 D5 G5 B5 A5 G5 E5 | F#5:2 C#6:2 A#5 F#5 G#5 A#5",
        chords: "D A G,Em F#7",
      },
    ],
    ending: ["B5", "Bm"],
    bass: ["uprightBass", "1 r 5 r 1 r 5 r"],
    harmony: [["pizzicato", "r X r X r X r X"]],
    beat: SLEIGH_RIDE,
  }),
  "yelmir_Bonus_expedition.mp3": song({
    tempo: 112,
    verses: [
      {
        lead: "horn",
        melody: "E4:3 B3 E4 F#4 G4:2 | A4:3 F#4 D4:4 | G4:3 E4 C4 E4 G4 A4 | B4:4 F#4:2 r:2",
        chords: "Em D C B7",
      },
      {
        lead: ["strings", "celesta"],
        melody: "B4:3 G4 B4 D5 G5:2 | F#5:3 D5 A4:4 | C5 E5 A5:2 G5 E5 C5 E5 | F#5:3 D#5 B4:2 D#5:2",
        chords: "G D Am,C B7",
      },
    ],
    ending: ["E5", "E"],
    bass: ["pizzicato", "1:2 1 5 1:2 5:2"],
    harmony: [["harp", "1 5 8 10 8 5 8 5"]],
    beat: { ...SLEIGH_RIDE, snare: ".... o.oo .... o.o." },
  }),
  "yelmir_Bonus_melody.mp3": song({
    tempo: 96,
    verses: [
      {
        lead: "ocarina",
        melody: "F#5:2 A5 B5 F#5:2 E5 D5 | E5:3 C#5 A4:2 r:2 | D5:2 E5 G5 B5:2 A5 G5 | F#5:5 r:3",
        chords: "Bm A G Bm",
      },
      {
        lead: ["kalimba", "celesta"],
        melody: "A5:2 F#5 D5 A5:2 B5 A5 | G5:3 E5 B4:2 r:2 | D5 G5 B5 G5 E5 A5 C#5 E5 | B4:4 r:4",
        chords: "D Em G,A Bm",
      },
    ],
    bass: ["uprightBass", "1:3 5 1:2 r:2"],
    harmony: [
      ["harp", "1 5 8 5 10 5 8 r"],
      ["warmPad", "X:4 X:4"],
    ],
    beat: { lowConga: "x... ..o. x... ....", sleighBells: ".... o... .... o..." },
  }),
  "yelmir_Bonus_change.mp3": effect(1.1, () => [rubble(6, 0.15), noise(0.12, 3500), splash({ at: 0.1 })], {
    level: -2,
  }),
  "yelmir_Bonus_medved.mp3": effect(2, () => [growl(1.5, 85), play("timpani", "B2:6", { level: -5 })]),
  "yelmir_Bonus_superbonus.mp3": effect(2, () => [
    play("taiko", "B2:2 B2 B2 B2:2 B2 B2 B2 B2 B2:4", { step: 0.11 }),
    drums({ tambourine: "X.xxX.xxxxX" }, { step: 0.11, level: -4 }),
    times(3, (twang) => cry(0.4, 123.5, [400, 1800, 600], { at: 0.44 * twang, level: -5 })),
  ]),
};
