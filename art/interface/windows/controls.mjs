// The windows' buttons, and the switches and links of the settings.
import {
  across,
  box,
  button,
  buttonFrames,
  circle,
  coin,
  darken,
  emoji,
  fill,
  FONTS,
  gloss,
  goldStar,
  plaque,
  SILVER,
  solid,
  stroke,
  svg,
  text,
  THEME,
} from "../../kit/index.mjs";

const pair = (stem) => ({ normal: `${stem}_normal.png`, pressed: `${stem}_active.png` });

function cross(g) {
  const strokes = svg("M-8-7L8 9M8-7L-8 9");
  stroke(g, strokes, darken(THEME.red, 0.7), 10);
  stroke(g, strokes, "#ffffff", 6);
}

/** A button's content: a picture drawn by icon(g, x), with a word to its right. */
const iconAndWord = (icon, word, colour, { iconX, wordX, size }) => ({
  colour,
  content: (g) => {
    icon(g, iconX);
    text(g, word, wordX, 0, { size, outline: darken(colour, 0.72) });
  },
});

/** The frame is taller than the switch, because its caption hangs one frame's height above its middle. */
function toggle(g, width, height, on, pressed) {
  const [top, tall] = [(height - 48) / 2, 48];
  const colour = darken(on ? THEME.green : "#6a5a86", pressed ? 0.25 : 0);
  plaque(g, 2, top, width - 4, tall, { radius: tall / 2, fill: [darken(colour, 0.3), colour] });
  text(g, on ? "ON" : "OFF", on ? 46 : width - 48, height / 2, { size: 25, outline: darken(colour, 0.7) });
  const knobX = on ? width - 27 : 27;
  solid(g, circle(knobX, height / 2, 20), SILVER, { shadow: true, depth: 4 });
  solid(g, circle(knobX, height / 2, 8), on ? THEME.green : THEME.grey, { gloss: 0.6 });
}

function link(sheet, name, icon, caption) {
  sheet.frame(name, 262, 38, (g, width, height) => {
    const pill = box(1, 1, width - 2, height - 2, height / 2);
    fill(g, pill, ["#5a2ca0", "#3a1a70"]);
    gloss(g, pill, 0.14);
    stroke(g, pill, "#b08cf0", 1.5);
    emoji(g, icon, 28, height / 2, 24);
    text(g, caption, 52, height / 2, { size: 19, align: "left", font: FONTS.plain, fill: THEME.cream, outline: false });
  });
}

export default function (art) {
  const sheet = art.sheet("interface_2");

  for (const [state, name] of Object.entries(pair("BTN_Close"))) {
    sheet.frame(name, 60, 60, (g) => button(g, 3, 3, 54, 55, { state, colour: THEME.red, radius: 27, content: cross }));
  }
  buttonFrames(sheet, pair("PlayBtn"), 230, 62, { colour: THEME.blue, label: "PLAY", size: 32 });
  buttonFrames(
    sheet,
    pair("BuyCoinsBtn"),
    230,
    62,
    iconAndWord((g, x) => coin(g, x, 0, 17), "BUY COINS", THEME.green, { iconX: -82, wordX: 20, size: 30 }),
  );
  buttonFrames(
    sheet,
    pair("Share_btn"),
    210,
    64,
    iconAndWord((g, x) => emoji(g, "megaphone", x, 0, 36), "SHARE", THEME.blue, { iconX: -60, wordX: 22, size: 32 }),
  );
  buttonFrames(sheet, pair("go_to_the_game_btn"), 280, 64, { label: "GO TO THE GAME", size: 30 });
  buttonFrames(
    sheet,
    { normal: "settings_RateBT_Normal.png", pressed: "settings_RateBT_Active.png" },
    140,
    56,
    iconAndWord((g, x) => goldStar(g, x, 1, 16), "RATE", THEME.orange, { iconX: -38, wordX: 17, size: 27 }),
  );

  for (const on of [true, false]) {
    for (const [state, name] of Object.entries(pair(`settings_${on ? "on" : "off"}_btn`))) {
      sheet.frame(name, 136, 58, (g, width, height) => toggle(g, width, height, on, state === "pressed"));
    }
  }
  const groove = (g, width) => {
    fill(g, box(0, 0, width, 2), across(["#14052c00", "#14052c", "#14052c", "#14052c00"]));
    fill(g, box(0, 2, width, 2), across(["#ffcf4a00", "#ffcf4ac0", "#ffcf4ac0", "#ffcf4a00"]));
  };
  sheet.frame("Okno_Razdel.png", 60, 4, groove, { trim: false });

  link(sheet, "settings_Rewards.png", "envelope", "Contacts");
  link(sheet, "settings_privacy.png", "locked", "Privacy policy");
  link(sheet, "settings_Terms.png", "scroll", "Terms of use");
}
