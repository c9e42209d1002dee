// The garage: rock and roll for the tool boxes, a tiptoeing tune for the locks.

import { clang, creak, effect, fanfare, held, loop, noise, play, slideWhistle, song, tick } from "../kit/index.mjs";

export default {
  "Torvelle_bonus_box_melody.mp3": song({
    tempo: 144,
    swing: 0.2,
    verses: [
      {
        lead: "tenorSax",
        melody:
          "E4 G4 A4 r A4 G4 E4 C#4 | E4:2 A3:2 r:4 | E4 G4 A4 r C5 B4 A4 G4 | A4:3 E4 r:4 | F#4 A4 C5 r D5 C5 A4 F#4 | A4:2 D4:2 r:2 C4 C#4 | E4 A4 G4 E4 A4:2 G4 E4 | C#4:3 r:5",
        chords: "A7 A7 A7 A7 D7 D7 A7 A7",
      },
      {
        lead: ["rockGuitar", "tenorSax"],
        melody:
          "B4 B4 r B4 G#4 E4 G#4 B4 | A4 A4 r A4 F#4 D4 F#4 A4 | C5 C#5 A4 E4 G4 A4:2 r | E4 E4 F#4 F#4 G4 G4 G#4 G#4",
        chords: "E7 D7 A7 E7",
      },
    ],
    ending: ["A4", "A6"],
    bass: ["electricBass", "1:2 3:2 5:2 8 5"],
    harmony: [["honkyTonk", "r X r X r X r X"]],
    beat: { kick: "x... .... x.x. ....", snare: ".... x... .... x...", hat: "x.o. x.o. x.o. x.o." },
  }),
  "Torvelle_bonus_key_melody.mp3": song({
    tempo: 104,
    verses: [
      {
        lead: "pizzicato",
        melody: "A4 r C5 r E5 D#5 E5 r | F5 r D5 r E5 C5 A4 r | D5 r F5 r A5 G#5 A5 F5 | E5 r B4 r G#4 B4 E5 r",
        chords: "Am Dm,Am Dm E7",
      },
      {
        lead: ["clarinet", "vibraphone"],
        melody: "A4 C5 E5 A5 G5:2 E5:2 | F5 E5 F5 A5 E5:2 C5:2 | D5 F5 B4 D5 C5 E5 A4 C5 | B4 r D#5 r E5 D5 B4 G#4",
        chords: "Am F,C Dm,Am B7,E7",
      },
    ],
    ending: ["A4", "Am"],
    bass: ["uprightBass", "1 r 5 r 8 r 5 r"],
    harmony: [["mutedGuitar", "r X r X r X r X"]],
    beat: { highBlock: "x... .... x... ....", lowBlock: ".... x... .... x...", hat: "..o. ..o. ..o. ..oo" },
  }),
  "Torvelle_bonus_box_open.wav": effect(
    0.9,
    () => [
      tick(600),
      creak(0.25, [110, 190], { at: 0.05, level: -5 }),
      clang(430, 0.4, { at: 0.28 }),
      clang(1250, 0.3, { at: 0.38, level: -5 }),
    ],
    { level: -2 },
  ),
  "torvelle_bonus_box_fail.wav": effect(
    1.9,
    () => {
      const blast = (seconds, at) => slideWhistle(seconds, 2200, { vibrato: [34, 0.06], flutter: [34, 0.5], at });
      return [blast(0.18, 0), blast(0.5, 0.26), play("trombone", "C4:2 B3:2 A3:5", { step: 0.11, at: 0.8, level: 1 })];
    },
    { level: -1 },
  ),
  "Torvelle_bonus_key_miganie.wav": loop(
    1,
    () => [play("vibraphone", "E5 r A4", { step: 0.25 }), tick(900, { level: -6 }), tick(700, { at: 0.5, level: -6 })],
    { level: -9 },
  ),
  "torvelle_bonus_key_open_door.wav": effect(3.4, () => [
    tick(500),
    clang(260, 0.5, { at: 0.1 }),
    noise(1.1, [250, 450], { envelope: held, flutter: [14, 0.6], at: 0.2, level: -3 }),
    fanfare("tenorSax", "E4 G4 G#4", "A4", "A3+E4+C#5", { at: 1 }),
  ]),
};
