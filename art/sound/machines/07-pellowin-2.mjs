// The second ring of lights: disco under neon, with an electronic ring.

import { drums, effect, loop, play, song, tone } from "../kit/index.mjs";

export default {
  "Pellowin_2_bonus_melody.mp3": song({
    tempo: 122,
    verses: [
      {
        lead: "brass",
        melody: "D5 r F5 A5 r G5 F5 D5 | B4:2 D5 G5 r:2 F5 E5 | D5 r F5 A5 r C6 A5 F5 | G5:3 D5 r:4",
        chords: "Dm7 G7 Dm7 G7",
      },
      {
        lead: ["sawLead", "strings"],
        melody: "F5:3 A5:3 F5 D5 | E5:3 G5:3 E5 C5 | D5 F5 Bb5 A5 G5:2 F5 D5 | E5 r E5 G5 A5 G5 E5 C#5",
        chords: "Bbmaj7 Am7 Gm7 A7",
      },
    ],
    ending: ["D5", "Dm7"],
    bass: ["slapBass", "1 8 1 8 1 8 5 8"],
    harmony: [
      ["clavinet", "r X:.5 X:.5 r X r:.5 X:.5 r X r"],
      ["electricPiano", "X:3 X:5"],
    ],
    beat: { kick: "X... X... X... X...", clap: ".... x... .... x...", openHat: "..o. ..o. ..o. ..o." },
  }),
  "Pellowin_2_bonus_spins.wav": loop(1.44, () => [
    play("squareLead", "D4 A4 D5 F5 D4 A4 D5 G5 C4 G4 C5 E5 C4 G4 C5 F5", { step: 0.09 }),
    drums({ hat: "xoxo".repeat(4) }, { step: 0.09, level: -9 }),
  ]),
  // The two ring games each play the stop sound that bears the other's name.
  "Pellowin_bonus_baraban_stop.wav": effect(
    0.45,
    () => [tone(0.18, [900, 140]), play("electricPiano", "D5+A5:2", { level: -2 })],
    { level: -1 },
  ),
};
