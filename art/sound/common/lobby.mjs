// The lobby's loop: an easy bossa in F that bears being heard for a long time.

import { song } from "../kit/index.mjs";

const theme = {
  melody: `A4:2 C5 E5:3 D5 C5 | D5:3 A4:3 r:2 | Bb4:2 D5 F5:3 E5 D5 | E5:3 G4:3 r:2 |
           C5:2 E5 G5:3 E5 C5 | F#5:2 D5 A4:3 C5:2 | Bb4 D5 F5:2 E5:2 G4:2 | F4:5 r:3`,
  chords: "Fmaj7 Dm7 Gm7 C7 Am7 D7 Gm7,C7 F6",
};

const bridge = {
  melody: `F5:3 D5 A5:4 | G5:2 E5 C5:3 D5 E5 | E5:3 C5 G5:4 | F5:2 D5 A4:3 C5 D5 |
           D5:3 Bb4 F5:3 G5 | A5:2 F5 C5:3 r:2 | B4:2 D5 F5:3 A5:2 | G5:3 E5 C5:2 r:2`,
  chords: "Bbmaj7 C7 Am7 Dm7 Gm7 Fmaj7 G7 C7",
};

export default {
  "Lobby_melody.mp3": song({
    tempo: 112,
    verses: [
      { lead: "vibraphone", ...theme },
      { lead: "flute", ...bridge },
      { lead: ["jazzGuitar", "celesta"], ...theme },
    ],
    bass: ["uprightBass", "1:3 5 5:3 1"],
    harmony: [
      ["nylonGuitar", "X:2 r X:2 r X r"],
      ["electricPiano", "X:4 X:4"],
    ],
    beat: { kick: "x... ..o. x... ....", rim: "x... ..x. .... x...", shaker: "x.o. x.o. x.o. x.o." },
  }),
};
