// What a cabinet adds to the top panel, and the panel that counts free spins.
import {
  box,
  buttonFrames,
  circle,
  darken,
  fill,
  GOLD_TEXT,
  goldStar,
  panel,
  plaque,
  sparkle,
  stroke,
  text,
  THEME,
  title,
  union,
  WHITE_TEXT,
} from "../kit/index.mjs";

const LOBBY = { width: 88, height: 48, colour: THEME.red };

/** The lettering of a button at rest, and how it lights up and sinks when pressed. */
const STATES = [
  { suffix: 1, paint: WHITE_TEXT, lift: 2 },
  { suffix: 2, paint: GOLD_TEXT, lift: 0 },
];

function barButtons(sheet) {
  const { width, height, colour } = LOBBY;
  buttonFrames(sheet, { normal: "BTN_Lobby_bg_1.png", pressed: "BTN_Lobby_bg_2.png" }, width, height, { colour });
  for (const { suffix, paint, lift } of STATES) {
    sheet.frame(`BTN_Lobby_Txt_${suffix}.png`, width, height, (g) =>
      text(g, "LOBBY", width / 2, height / 2 - lift, { size: 21, fill: paint, outline: darken(colour, 0.74) }),
    );
    sheet.frame(`BTN_play_table_Txt_${suffix}.png`, 40, 40, (g) => {
      const letter = union(circle(20, 11.5 - lift, 3.8), box(16.4, 18 - lift, 7.2, 14, 2.5));
      stroke(g, letter, darken(THEME.blue, 0.74), 4.5);
      fill(g, letter, paint);
    });
  }
}

/** The game writes the count from 0.67 of the width, just below the middle. */
function freeSpinPanel(g, width, height) {
  // The banner hangs low in its frame, to clear machine 7's message plaque just above it.
  const middle = height / 2 + 5;
  const body = [16, middle - 22, width - 32, 44];
  panel(g, ...body, { radius: 20, thickness: 4, fill: ["#ff6cba", "#d0267f", "#7e0f4e"], shadow: { blur: 5, y: 2 } });
  plaque(g, width * 0.67 - 18, middle - 16, 78, 31, { thickness: 2.2 });
  title(g, "FREE SPINS", width * 0.37, middle - 1, { size: 28, width: width * 0.47 });
  for (const side of [-1, 1]) {
    const x = width / 2 + side * (width / 2 - 22);
    goldStar(g, x, middle, 20, { rotate: side * 14, shadow: { blur: 3, y: 1.5 } });
    sparkle(g, x - side * 14, middle - 16, 9);
  }
}

export default function (art) {
  const sheet = art.sheet("interface");
  barButtons(sheet);
  sheet.frame("freeGame_panel.png", 340, 76, freeSpinPanel);
}
