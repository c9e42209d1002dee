// The frog on the pond: hops, croaks and a crocodile. Its bonus game has no melody.

import { boing, bubble, chomp, cry, effect, fanfare, growl, play, sparkle, splash } from "../kit/index.mjs";

const croak = (hertz, at) => [
  cry(0.12, [hertz, 1.2 * hertz], [700, 1100], { flutter: [45, 0.9], at }),
  cry(0.17, [1.3 * hertz, 1.7 * hertz], [1000, 1700], { flutter: [55, 0.9], at: at + 0.16 }),
];

export default {
  "quessaly2-quack.mp3": effect(
    0.9,
    () => [croak(170, 0), boing(260, { at: 0.25, level: -4 }), bubble(500, { at: 0.6, level: -6 })],
    { level: -1 },
  ),
  "quessaly2-bonus-die.mp3": effect(2.4, () => [
    splash({ level: -3 }),
    growl(0.6, 70, { at: 0.1, level: -2 }),
    chomp({ at: 0.7 }),
    play("bassoon", "F3:2 Db3:2 C3:5", { step: 0.13, at: 1 }),
  ]),
  "quessaly2-superbonus-die.mp3": effect(2.5, () => [
    play("oboe", "C5:2 Ab4:2 G4:2 F4:5", { step: 0.15 }),
    play("pizzicato", "F3:4 C3:2 F2:4", { step: 0.15, level: -4 }),
    croak(110, 1.6),
  ]),
  "quessaly2-superbonus-win.mp3": effect(3, () => [
    croak(200, 0),
    fanfare("flute", "F5 A5 C6 A5 Bb5 G5", "C6", "F3+C4+A4", { step: 0.1, at: 0.35 }),
    sparkle({ at: 1.1, transpose: -7 }),
  ]),
};
