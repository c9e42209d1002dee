// The bar along the top of the lobby and of every cabinet, with its buy and settings buttons.
import {
  at,
  box,
  buttonFrames,
  circle,
  coin,
  fill,
  glow,
  goldStar,
  innerShadow,
  plaque,
  polar,
  polygon,
  rim,
  SILVER,
  solid,
  sparkle,
  subtract,
  THEME,
  times,
  union,
  WHITE_TEXT,
} from "../kit/index.mjs";

const BAR_HEIGHT = 66;
/** The game centres the bar's buttons this far below the top; everything else lines up with them. */
const MIDDLE = 38;
const FACE = { top: 12, height: 50, paint: ["#7439b8", "#4d2389", "#2e1259"] };
const WELL = { top: MIDDLE - 20, height: 40, radius: 20 };
const BUTTON_HEIGHT = 47;

// The game places the labels and the experience bar at fractions of these heights, which puts them on MIDDLE.
const BALANCE_HEIGHT = 73;
const EXPERIENCE = { width: 340, height: 80, barY: 0.45 * 80, opening: 0.98 * 340 };

const face = (width) => box(-1, FACE.top, width + 2, FACE.height);

function strip(g, width) {
  const band = (top, height, paint) => fill(g, box(-1, top, width + 2, height), paint);
  band(0, BAR_HEIGHT, "#1c0934");
  band(0, 9, ["#1c0934", "#3d1870"]);
  band(9, 2, ["#ffe98a", "#c2740a"]);
  fill(g, face(width), FACE.paint);
  band(FACE.top + FACE.height, 3, ["#fff6b8", "#f5b01e", "#b06608"]);
}

/** Pieces repeat only the face: it hides the experience bar, and its smooth gradient leaves no seam. */
function balancePanel(g, width) {
  fill(g, face(width), FACE.paint);
  plaque(g, 18, WELL.top, width - 18, WELL.height, { radius: WELL.radius });
  coin(g, 26, MIDDLE, 23);
  sparkle(g, 13, MIDDLE - 14, 9);
}

function experiencePanel(g, width) {
  const opening = box(2, WELL.top + 2, width - 4, WELL.height - 4, WELL.radius);
  fill(g, subtract(face(width), opening), FACE.paint);
  innerShadow(g, opening, "#000000a0", 4, 0, 2);
  rim(g, 0, WELL.top, width, WELL.height, { radius: WELL.radius, thickness: 4 });
}

function experienceBar(g, width, height) {
  const top = height / 2 + WELL.top + 2 - EXPERIENCE.barY;
  const thickness = WELL.height - 4;
  const full = box(0, top, width / 2, thickness);
  const stripe = (x) =>
    polygon([
      [x, top + thickness],
      [x + 12, top + thickness],
      [x + 32, top],
      [x + 20, top],
    ]);
  fill(g, box(0, top, width, thickness), THEME.well);
  solid(g, full, ["#8fe6ff", "#2aa4f5", "#1263cf", "#2f9bf0"], {
    outline: false,
    depth: 0,
    texture: () => {
      times(14, (index) => fill(g, stripe(index * 26 - 20), "#ffffff1c"));
      fill(g, box(0, top + 4, width / 2, 11), ["#ffffff80", "#ffffff10"]);
      glow(g, width / 2, top + thickness / 2, [22, 40], "#ffffff", 0.8);
    },
  });
}

function levelStar(g, width) {
  glow(g, width / 2, MIDDLE, [width / 2, 26], "#ffb92e", 0.7);
  goldStar(g, width / 2, MIDDLE - 1, 33, { paint: ["#fffde6", "#ffe45c", "#ffc42e"], shadow: true });
  solid(g, circle(width / 2, MIDDLE - 1, 18), THEME.red, { outline: "#7a3e04", depth: 5 });
  sparkle(g, width / 2 + 22, 15, 9);
}

function cogwheel(g, x, y, paint) {
  const corners = [
    [10, -20],
    [15, -11],
    [15, 11],
    [10, 20],
  ];
  const tooth = (index) => corners.map(([reach, turn]) => polar(0, 0, reach, index * 45 + turn));
  const wheel = subtract(union(polygon(times(8, tooth).flat(), 1), circle(0, 0, 10.5)), circle(0, 0, 4.6));
  at(g, x, y, () => solid(g, wheel, paint, { outline: "#0b2a5c", outlineWidth: 1.6, depth: 2 }));
}

export default function (art) {
  art.image("Top_panel_bg_1px.png", 1, BAR_HEIGHT, strip);

  const sheet = art.sheet("interface");
  const whole = { trim: false };
  sheet.frame("Top_panel_money.png", 300, BALANCE_HEIGHT, balancePanel, whole);
  sheet.frame("Top_panel_ingame_money.png", 266, BALANCE_HEIGHT, balancePanel, whole);
  sheet.frame("Top_panel_exp.png", EXPERIENCE.width, EXPERIENCE.height, experiencePanel, whole);
  sheet.frame("Bar_exp.png", 2 * Math.round(EXPERIENCE.opening), 44, experienceBar);
  sheet.frame("Top_panel_Gold.png", 96, 80, levelStar);

  buttonFrames(sheet, { normal: "BTN_Buy_bg_1.png", pressed: "BTN_Buy_bg_2.png" }, 96, BUTTON_HEIGHT, {
    colour: THEME.green,
    label: "BUY",
  });
  buttonFrames(sheet, { normal: "BTN_Sett_bg_1.png", pressed: "BTN_Sett_bg_2.png" }, 58, BUTTON_HEIGHT, {
    colour: THEME.blue,
    radius: 12,
  });
  sheet.frame("BTN_Setting_Txt_1.png", 40, 40, (g) => cogwheel(g, 20, 18.5, WHITE_TEXT));
  sheet.frame("BTN_Setting_Txt_2.png", 40, 40, (g) => cogwheel(g, 20, 20, SILVER));

  // Shown at a fifth of its size.
  sheet.frame("interface_coin.png", 170, 170, (g) => coin(g, 85, 85, 84), { density: 1 });
}
