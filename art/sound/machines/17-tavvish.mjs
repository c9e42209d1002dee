// The devil's cellar: a mischievous tango among the barrels.

import { bubble, coins, cry, effect, explosion, play, rubble, song, times } from "../kit/index.mjs";

export default {
  "Tavvish_Bonus_melody.mp3": song({
    tempo: 118,
    verses: [
      {
        lead: "harpsichord",
        melody: "D5 r C#5 D5 G5 r D5 Bb4 | C5 r B4 C5 Eb5:2 r:2 | A4 C5 Eb5 D5 F#5 r D5 C5 | Bb4 A4 Bb4 D5 G4:2 r:2",
        chords: "Gm Cm D7 Gm",
      },
      {
        lead: ["violin", "xylophone"],
        melody: "G5:3 F5 D5 B4 D5 F5 | Eb5:3 G5 C5:2 r:2 | Bb4 D5 G5 Bb5 A5 G5 E5 C#5 | D5:2 F#5 A5 D5:2 r:2",
        chords: "G7 Cm Gm,A7 D7",
      },
      {
        lead: ["rockOrgan", "harpsichord"],
        melody: "Bb5 r A5 Bb5 G5 r Eb5 G5 | G5 r F#5 G5 D5:2 Bb4:2 | C5 Eb5 G5 Eb5 D5 F#5 A5 F#5 | G5:2 D5 Bb4 G4 r:3",
        chords: "Eb Gm Cm,D7 Gm",
      },
    ],
    bass: ["uprightBass", "1:3 5 8:2 5 r"],
    harmony: [["accordion", "X r:2 X X r X r"]],
    beat: { kick: "x... ..o. x... ....", snare: ".... .... .... o...", claves: "..o. .... ..oo ...." },
  }),
  "Tavvish_Bonus_bo4ka_open.mp3": effect(1.5, () => [
    bubble(220),
    rubble(5, 0.25, { level: -4 }),
    play("harpsichord", "G4 B4 D5 G5 B5+D6:4", { step: 0.08, at: 0.15 }),
    coins(8, 0.6, { at: 0.45, level: -6 }),
  ]),
  "Tavvish_Bonus_bo4ka_fail.mp3": effect(2.2, () => [
    explosion(0.7, { level: -2 }),
    times(5, (laugh) => cry(0.15, [210 - 16 * laugh, 170 - 14 * laugh], [900, 650], { at: 0.4 + 0.2 * laugh })),
    play("rockOrgan", "G3+Db4+G4:12", { at: 0.2, level: -6 }),
  ]),
};
