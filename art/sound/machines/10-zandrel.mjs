// The monkey in the jungle: calypso on steel drums, bananas and falling anvils.

import { clang, coins, creak, cry, effect, fanfare, play, song, thud, times, tone, whoosh } from "../kit/index.mjs";

const chatter = (count, at) =>
  times(count, (i) => cry(0.13, [380 + 70 * i, 700 + 90 * i, 560], 900 + 200 * i, { at: at + 0.17 * i, level: -3 }));

export default {
  "Zandrel_bonus_melody.mp3": song({
    tempo: 120,
    verses: [
      {
        lead: "marimba",
        melody: "E5 G5 r E5 C5 r G4 C5 | F5 A5 r F5 C5:2 r:2 | D5 G5 r F5 D5 r B4 D5 | E5 C5 r G4 C5:2 r:2",
        chords: "C F G7 C",
      },
      {
        lead: ["steelDrum", "flute"],
        melody:
          "G5:1.5 E5:1.5 G5 C6 G5 r E5 | A5:1.5 F5:1.5 A5 C6 A5 r F5 | G5 E5 r C5 E5 A5 r E5 | F5 D5 r A4 B4 D5 G5 B4",
        chords: "C F C,Am Dm,G7",
      },
    ],
    ending: ["C5", "C"],
    bass: ["electricBass", "1:3 3:3 5:2"],
    harmony: [["nylonGuitar", "r X r X X r X X"]],
    beat: {
      kick: "x... .... x... ....",
      highBongo: "..x. .ox. ..x. xo..",
      lowConga: ".... ..x. .... ..xx",
      shaker: "x.oo x.oo x.oo x.oo",
    },
  }),
  "Zandrel_verevka_change.wav": effect(
    0.7,
    () => [
      whoosh(0.3, [500, 1900]),
      creak(0.25, [100, 160], { at: 0.2, level: -4 }),
      play("marimba", "G4 C5 E5", { step: 0.09, level: -2 }),
    ],
    { level: -3 },
  ),
  "Zandrel_bonus_win_banan.wav": effect(1.4, () => [
    play("steelDrum", "G4 C5 E5 G5:4", { step: 0.09 }),
    chatter(4, 0.35),
  ]),
  "Zandrel_bonus_nakovalnia.wav": effect(1.7, () => [
    clang(690, 1.2),
    thud(105),
    times(5, (bird) => tone(0.12, [2100, 2900, 2300], { at: 0.5 + 0.18 * bird, level: -9 })),
  ]),
  "Zandrel_super_bonus_win.wav": effect(3.2, () => [
    fanfare("steelDrum", "C5 E5 G5 r F5 A5 r B5", "C6", "C4+E4+G4"),
    chatter(5, 1.3),
    coins(14, 1.3, { at: 1, level: -8 }),
  ]),
  "Zandrel_super_bonus_fail.wav": effect(2.3, () => [
    play("marimba", "G5 Eb5 C5 Ab4 G4:2 C4+Eb4:4", { step: 0.14 }),
    cry(0.8, [520, 560, 270], [1100, 600], { vibrato: [7, 0.03], at: 0.9, level: -3 }),
  ]),
};
