// The furniture of the pay table, and its picture of the risk game.
import {
  across,
  at,
  box,
  button,
  buttonFrames,
  clipped,
  coin,
  darken,
  fill,
  gem,
  glow,
  GOLD,
  goldStar,
  innerShadow,
  lighten,
  panel,
  polygon,
  rim,
  solid,
  star,
  stroke,
  svg,
  text,
  THEME,
  title,
} from "../kit/index.mjs";
import { back, faceUp, SUITS } from "./risk/deck.mjs";

const FADING_GOLD = ["#ffcf4a00", "#ffcf4a", "#fff3b0", "#ffcf4a", "#ffcf4a00"];

function symbolFrame(colour) {
  return (g, width, height) => {
    const face = box(3, 3, width - 6, height - 6, 14);
    fill(g, face, [darken(colour, 0.2), darken(colour, 0.55)]);
    clipped(g, face, () => glow(g, width / 2, height / 2, width * 0.62, lighten(colour, 0.5), 0.9));
    rim(g, 1, 1, width - 2, height - 2, { radius: 16, thickness: 4.5 });
  };
}

function arrow(paint) {
  const shape = svg("M2 13H26V3L50 21L26 39V29H2Z");
  return (g, width) => at(g, 0, 0, { scale: width / 54 }, () => solid(g, shape, paint, { depth: 4, gloss: 0.4 }));
}

function pageArrow(state) {
  const head = polygon(
    [
      [-19, 0],
      [12, -19],
      [12, 19],
    ],
    5,
  );
  const content = (g) => solid(g, head, "#ffffff", { outline: darken(THEME.blue, 0.7), outlineWidth: 2.5, depth: 3 });
  return (g, width, height) => button(g, 0, 0, width, height, { colour: THEME.blue, radius: 42, state, content });
}

/** A won step: the dealer's seven, and a queen picked from four cards. */
function riskExample(g, width, height) {
  const felt = box(4, 4, width - 8, height - 8, 22);
  fill(g, felt, ["#1f9a58", "#0b5a35"]);
  clipped(g, felt, () => glow(g, width / 2, height / 2, 240, "#8df0a0", 0.45));
  innerShadow(g, felt, "#02200fd0", 18);
  rim(g, 1, 1, width - 2, height - 2, { radius: 24, thickness: 6 });

  at(g, 86, 108, { scale: 0.68 }, () => faceUp(g, 5, SUITS[3]));
  text(g, "DEALER", 86, 31, { size: 21, fill: THEME.cream });
  for (const [x, y, radius] of [
    [186, 132, 19],
    [326, 134, 17],
    [318, 58, 13],
    [196, 62, 12],
  ]) {
    coin(g, x, y, radius, { turn: 0.15, rotate: x });
  }
  title(g, "x2", 256, 98, { size: 104, rotate: -6 });

  [56, 143, 230, 317].forEach((x, index) => {
    const picked = index === 2;
    if (picked) glow(g, x, 244, [82, 100], "#fff3a0", 1);
    at(g, x, picked ? 244 : 256, { scale: 0.66 }, () => (picked ? faceUp(g, 10, SUITS[1]) : back(g)));
  });
  text(g, "YOUR CARD", 230, 331, { size: 21, fill: THEME.cream });
}

export default function (art) {
  const sheet = art.sheet("interface_pvr");
  const nineSlice = { trim: false };

  sheet.frame("PayTableWindow.png", 240, 240, (g, width, height) => panel(g, 0, 0, width, height), nineSlice);
  sheet.frame(
    "Pay_Table_plate.png",
    48,
    48,
    (g, width, height) => {
      const plate = box(1, 1, width - 2, height - 2, 14);
      fill(g, plate, "#12052e80");
      stroke(g, plate, "#b08cf040", 1.2);
    },
    nineSlice,
  );
  buttonFrames(sheet, { normal: "BackToGame_Btn_normal.png", pressed: "BackToGame_Btn_Active.png" }, 250, 62, {
    label: "BACK TO GAME",
    size: 30,
  });
  // The frame called "pushed" is the one that shows at rest.
  sheet.frame("arrow_paytabl_pushed.png", 86, 88, pageArrow("normal"));
  sheet.frame("arrow_paytabl.png", 86, 88, pageArrow("pressed"));

  sheet.frame("Pay_Table_Green.png", 142, 142, symbolFrame(THEME.green));
  sheet.frame("Pay_Table_red.png", 142, 142, symbolFrame("#c22a4a"));
  // A star, since the wilds' own pictures carry the word.
  sheet.frame("Pay_Table_wild.png", 40, 40, (g) => goldStar(g, 20, 21, 18, { shadow: true }));
  sheet.frame("Pay_Table_strelka.png", 22, 18, arrow(GOLD));
  sheet.frame("Pay_Table_Arrow.png", 52, 42, arrow(THEME.green));
  sheet.frame("Pay_Table_Arrow_1.png", 52, 42, arrow(GOLD));

  sheet.frame("Razdelitel.png", 20, 430, (g, width, height) => {
    fill(g, box(width / 2 - 1.5, 0, 3, height), FADING_GOLD);
    gem(g, width / 2, height / 2, 9, THEME.pink);
  });
  sheet.frame("Pay_Table_Razdelitel.png", 800, 16, (g, width, height) => {
    fill(g, box(0, height / 2 - 1, width, 2), across(FADING_GOLD));
    solid(g, star(width / 2, height / 2, 7, { points: 4 }), GOLD, { depth: 1, outlineWidth: 0.6 });
  });

  sheet.frame("Pay_Table_duble.png", 372, 356, riskExample, { density: 1.5 });
}
