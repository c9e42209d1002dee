// A bear among the beehives: an ambling forest tune, honey and wasps.

import {
  bubble,
  bubbles,
  cry,
  effect,
  fanfare,
  growl,
  noise,
  play,
  song,
  sparkle,
  thud,
  tick,
  times,
  whoosh,
} from "../kit/index.mjs";

const wasp = (hertz, at) =>
  cry(1.5, [hertz, 1.3 * hertz, 0.95 * hertz, 1.2 * hertz], [1100, 2000, 1300], { vibrato: [hertz / 25, 0.04], at });

export default {
  "drellamy_melody.mp3": song({
    tempo: 112,
    swing: 0.3,
    verses: [
      {
        lead: "bassoon",
        melody: "F3 A3 C4:2 D4 C4 A3:2 | Bb3 D4 F4:2 C4:3 r | A3 C4 F4 E4 D4:2 A3:2 | B3 D4 G3 B3 C4:3 r",
        chords: "F Bb,F F,Dm G7,C7",
      },
      {
        lead: ["clarinet", "xylophone"],
        melody: "F4 A4 C5:2 F5 E5 Eb5:2 | D5 F5 Bb4 D5 C5:2 A4:2 | Bb4 G4 D5 Bb4 A4 C5 F5 D5 | G5:2 D5 Bb4 C5 D5 E5 C5",
        chords: "F,F7 Bb,F Gm,F Gm,C7",
      },
    ],
    ending: ["F5", "F"],
    bass: ["tuba", "1 r 5 r 8 r 5 r"],
    harmony: [["banjo", "r:2 X r:3 X X"]],
    beat: { kick: "x... .... x... ....", rim: ".... x... .... x...", shaker: "x.o. x.o. x.o. x.o." },
  }),
  "drellamy_bonus_change.wav": effect(
    0.5,
    () => [thud(170), tick(480, { at: 0.09, level: -3 }), noise(0.35, 3000, { flutter: [22, 0.7], level: -10 })],
    { level: -3 },
  ),
  "drellamy_bonus_win.wav": effect(1.4, () => [
    bubbles(3, 0.25, { level: -5 }),
    play("clarinet", "F4 A4 C5 D5 F5:4", { step: 0.1 }),
    sparkle({ at: 0.4, transpose: -7 }),
  ]),
  "drellamy_bonus_pchely.wav": effect(2.2, () => [
    wasp(190, 0),
    wasp(233, 0.15),
    wasp(281, 0.4),
    growl(0.6, 110, { at: 0.9, level: 1 }),
  ]),
  "Drellamy_bonus_eat_honey.wav": effect(3, () => [
    times(3, (lick) => [
      whoosh(0.2, [500, 2200], { sharpness: 5, at: 0.3 * lick }),
      bubble(200, { at: 0.3 * lick + 0.16 }),
    ]),
    fanfare("clarinet", "C5 D5 E5", "F5", "F3+C4+A4", { at: 0.95 }),
  ]),
};
