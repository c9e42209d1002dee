// The cabinet's bottom panel: its strip, the four plates that hold a number, and the buttons beneath them.
import {
  at,
  box,
  buttonFrames,
  clipped,
  darken,
  fill,
  GOLD,
  GOLD_TEXT,
  innerShadow,
  plaque,
  polygon,
  rim,
  stroke,
  svg,
  text,
  THEME,
  union,
} from "../kit/index.mjs";

const PANEL_HEIGHT = 112;
const TRIM = 5;
const PLATE_HEIGHT = 34;
const BUTTON_HEIGHT = 54;
const MAX_LINES_WIDTH = 176;
const RISK_WIDTH = 226;
const SPIN = { width: 160, height: 92, colour: THEME.green };

/** A button's face sits above its shadow, and sinks when pressed. */
const FACE_OFFSET = { normal: -2, pressed: 0 };

/** The game writes the number to the right of the caption's tab, so BottomPanel.cpp knows the tab widths too. */
const PLATES = [
  { name: "Down_panel_line_TB.png", caption: "TOTAL\nBET", width: MAX_LINES_WIDTH - 2, tab: 58, size: 13.5 },
  { name: "Down_Panel_line_lines.png", caption: "LINES", width: 190, tab: 70, size: 19 },
  { name: "Down_Panel_line_bet.png", caption: "BET", width: 190, tab: 70, size: 19 },
  { name: "Down_Panel_line_win.png", caption: "WIN", width: RISK_WIDTH - 2, tab: 58, size: 19 },
];

function strip(g, width, height) {
  fill(g, box(0, 0, width, height), THEME.panel);
  fill(g, box(0, TRIM, width, 9), ["#14062ca0", "#14062c00"]);
  fill(g, box(0, 0, width, TRIM + 1), "#3a1a06");
  fill(g, box(0, 0.5, width, TRIM - 0.5), GOLD);
  fill(g, box(0, height - 6, width, 6), ["#0c022000", "#0c0220b0"]);
}

function divider(g, width, height) {
  const groove = (colour) => [`${colour}00`, `${colour}90`, `${colour}90`, `${colour}00`];
  fill(g, box(0, TRIM + 4, width / 2, height - TRIM - 12), groove("#10042a"));
  fill(g, box(width / 2, TRIM + 4, width / 2, height - TRIM - 12), groove("#a876e8"));
}

function plate(g, { caption, width, tab, size }) {
  const edge = { radius: 11, thickness: 2.6 };
  plaque(g, 0, 0, width, PLATE_HEIGHT, edge);
  clipped(g, box(1, 1, width - 2, PLATE_HEIGHT - 2, edge.radius), () => {
    const shape = polygon([
      [0, 0],
      [tab + 4, 0],
      [tab - 3, PLATE_HEIGHT],
      [0, PLATE_HEIGHT],
    ]);
    fill(g, shape, ["#8a4fd6", "#5b2a9a", "#3d1a72"], { shadow: { blur: 4, x: 2, y: 0 } });
    stroke(g, shape, GOLD, 1.4);
  });
  rim(g, 0, 0, width, PLATE_HEIGHT, edge);
  text(g, caption, tab / 2 + 1, PLATE_HEIGHT / 2 - 0.5, { size, leading: 0.9, width: tab - 8, fill: GOLD_TEXT });
}

/** Declares a button's lettering. `draw` paints about the face's centre, with the style that suits the button. */
function captions(sheet, names, width, height, colour, draw) {
  for (const [state, name] of Object.entries(names)) {
    const style = { outline: darken(colour, 0.74), ...(state === "pressed" && { fill: GOLD_TEXT }) };
    sheet.frame(name, width, height, (g) => at(g, width / 2, height / 2 + FACE_OFFSET[state], () => draw(g, style)));
  }
}

function spinButton(sheet) {
  const { width, height, colour } = SPIN;
  const twoLines = (names, word, hint) =>
    captions(sheet, names, width, height, colour, (g, style) => {
      text(g, word, 0, -9, { size: 50, width: width - 26, ...style });
      text(g, hint, 0, 25, { size: 15, ...style, fill: THEME.cream });
    });
  buttonFrames(sheet, { normal: "Btn_spin_1.png", pressed: "Btn_spin_2.png" }, width, height, { colour, radius: 22 });
  twoLines({ normal: "Btn_spin_1_Txt.png", pressed: "Btn_spin_2_Txt.png" }, "SPIN", "HOLD FOR AUTO");
  twoLines({ pressed: "TXT_AutoPlay_Normal.png" }, "AUTO", "TAP TO STOP");
  captions(sheet, { normal: "take win2.png" }, width, height, colour, (g, style) =>
    text(g, "TAKE\nWIN", 0, 0, { size: 36, leading: 0.9, ...style }),
  );
}

function maxLinesButton(sheet) {
  const look = [MAX_LINES_WIDTH, BUTTON_HEIGHT];
  const colour = THEME.orange;
  buttonFrames(sheet, { normal: "BTN_MaxLines_bg_1.png", pressed: "BTN_MaxLines_bg_2.png" }, ...look, { colour });
  captions(sheet, { normal: "BTN_MaxLine_Txt_1.png", pressed: "BTN_MaxLine_Txt_2.png" }, ...look, colour, (g, style) =>
    text(g, "MAX LINES", 0, 0, { size: 28, width: MAX_LINES_WIDTH - 22, ...style }),
  );
}

const HEART = svg("M0 8C-13 -1 -7 -11 0 -4C7 -11 13 -1 0 8Z");
const SPADE = svg("M0 -9C-13 1 -6 9 -1 3.5L-3 9H3L1 3.5C6 9 13 1 0 -9Z");

function card(g, x, y, rotate, suit, colour) {
  at(g, x, y, { rotate }, () => {
    const shape = box(-12, -16, 24, 32, 4);
    fill(g, shape, ["#ffffff", "#f3e6cf"], { shadow: { blur: 2, y: 1 } });
    stroke(g, shape, THEME.ink, 1.4);
    fill(g, suit, colour);
  });
}

function riskButton(sheet) {
  const look = [RISK_WIDTH, BUTTON_HEIGHT];
  const colour = THEME.red;
  const ornament = 72;
  buttonFrames(sheet, { normal: "Duble_panel_btn_normal.png", pressed: "Duble_panel_btn_active.png" }, ...look, {
    colour,
  });
  captions(sheet, { normal: "Duble_txt_normal.png", pressed: "Duble_txt_active.png" }, ...look, colour, (g, style) =>
    text(g, "RISK", 0, 0, { size: 34, ...style }),
  );
  captions(sheet, { normal: "Duble_btn_anim_1.png" }, ...look, colour, (g, style) => {
    card(g, -ornament - 8, 1, -14, SPADE, THEME.ink);
    card(g, -ornament + 8, 1, 12, HEART, THEME.red);
    text(g, "x2", ornament, 0, { size: 30, rotate: -8, ...style, fill: GOLD_TEXT });
  });
}

function stepButtons(sheet) {
  const colour = THEME.blue;
  const names = { normal: "Btn_s_bg_1.png", pressed: "Btn_s_bg_2.png" };
  buttonFrames(sheet, names, 100, BUTTON_HEIGHT, { colour, trim: false });

  const bar = box(-13, -4, 26, 8, 3);
  const signs = { "Btn_sm_Txt_1.png": bar, "Btn_sp_Txt_1.png": union(bar, box(-4, -13, 8, 26, 3)) };
  for (const [name, sign] of Object.entries(signs)) {
    captions(sheet, { normal: name }, 40, 40, colour, (g, { outline }) => {
      stroke(g, sign, outline, 5, { shadow: { blur: 1, y: 1.5, colour: outline } });
      fill(g, sign, "#ffffff");
      innerShadow(g, sign, "#9db8e0", 1.5, 0, -1.5);
    });
  }
}

export default function (art) {
  // A file of its own is known to be opaque, so the game draws it without blending.
  art.image("Down_Panel.png", 1, PANEL_HEIGHT, strip);

  const sheet = art.sheet("interface");
  sheet.frame("Down_Panel_line_line.png", 3, PANEL_HEIGHT, divider);
  for (const entry of PLATES) sheet.frame(entry.name, entry.width, PLATE_HEIGHT, (g) => plate(g, entry));
  maxLinesButton(sheet);
  stepButtons(sheet);
  riskButton(sheet);
  spinButton(sheet);
}
