// The box game: its boxes ("yashik"), their dust ("dim"), the tools, the lamps, and the policeman ("gaishnik").
import {
  at,
  box,
  button,
  circle,
  darken,
  ease,
  fill,
  group,
  lerp,
  polar,
  puff,
  puppet,
  range,
  solid,
  svg,
  text,
  THEME,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { POLICEMAN } from "./cast.mjs";
import { drawLamp, GAUGE_WINDOW } from "./rooms.mjs";
import { BOX_COLOUR, cog, hammer, key, lantern, saw, sledgehammer, toolBox } from "./tools.mjs";

const BOXES = { zakritii: {}, raspux: { swell: 1, open: 0.25 }, otkritii: { open: 1 } };
const NUMBER_COLOURS = { zelenii: THEME.green, orangevii: THEME.orange };
const TOOLS = {
  kluch: key,
  kuvalda: sledgehammer,
  pila: saw,
  molotok: hammer,
  shesterenka: (g) => cog(g, 0, 0, 38),
  svetilnik: (g) => at(g, 0, 0, { scale: 0.85 }, lantern),
};
const POLICEMAN_FRAME = { width: 190, height: 170, density: 1.25, prefix: "Torvelle_bonus1_Gaishnik_" };

function drawDust(g, t) {
  times(7, (index, along) => {
    const [x, y] = polar(90, 116, lerp(14, 62, ease.out(t)), lerp(-70, 70, along));
    puff(g, x, y, lerp(20, 32, t), { colour: "#f2e2c4", opacity: 1.15 - t ** 2, seed: index });
  });
}

function drawStopSign(g) {
  tube(g, svg("M0 8V-24"), "#ffffff", 5);
  solid(g, circle(0, -38, 21), "#e02f2b", { outline: "#ffffff", outlineWidth: 2, depth: 3 });
  text(g, "STOP", 0, -38, { size: 15, outline: false });
}

/** The game stands him on the middle of a box, with his frame's lower edge this far up its rim. */
const POLICEMAN_LIFT = 0.08 * POLICEMAN_FRAME.height;

/**
 * The frame's lower edge is the rim of the box, out of which he rises. The game puts him on the closed box, so his
 * frames throw its lid open behind him.
 */
function drawPoliceman(g, risen, swing) {
  at(g, 0.45 * POLICEMAN_FRAME.width, POLICEMAN_FRAME.height + POLICEMAN_LIFT, () => {
    // The corners of the closed lid, which the open one does not quite cover.
    fill(g, box(-64, -26, 128, 14), darken(BOX_COLOUR, 0.3));
    toolBox(g, { open: 1 });
  });
  const pose = {
    mood: "angry",
    tilt: swing * 5,
    leftHand: [-56, -116 + swing * 8],
    rightHand: [62, -132],
    rightGrip: 8 + swing * 14,
  };
  puppet(g, POLICEMAN, { ...pose, rightProp: drawStopSign }, 0.45 * POLICEMAN_FRAME.width, lerp(356, 220, risen), 178);
}

export default function (art) {
  const sheet = art.bonus;
  for (const [name, state] of Object.entries(BOXES)) {
    sheet.frame(`Torvelle_bonus1_yashik_${name}.png`, 140, 130, (g) => at(g, 70, 65, () => toolBox(g, state)));
  }
  for (const [name, colour] of Object.entries(NUMBER_COLOURS)) {
    for (const number of range(1, 5)) {
      sheet.frame(`Torvelle_bonus_${number}_${name}.png`, 40, 50, (g) =>
        button(g, 1, 10, 38, 40, { colour, radius: 19, content: () => text(g, number, 0, 0, { size: 24 }) }),
      );
    }
  }
  for (const [name, tool] of Object.entries(TOOLS)) {
    sheet.frame(`Torvelle_bonus1_${name}.png`, 110, 90, (g) =>
      group(g, [0, 0, 110, 90], { outline: "#fff6d8", outlineWidth: 1.5 }, (layer) =>
        at(layer, 55, 45, { scale: 0.92 }, tool),
      ),
    );
  }
  sheet.frame("Torvelle_bonus_red_knopka.png", GAUGE_WINDOW.width, GAUGE_WINDOW.height, drawLamp);
  sheet.frame("Torvelle_bonus1_red_kvadratik.png", 54, 48, (g) =>
    button(g, 0, 1, 54, 48, { colour: THEME.red, radius: 9 }),
  );
  sheet.clip("Torvelle_bonus1_dim", { frames: 7, delay: 0.07, width: 180, height: 150, density: 0.75 }, drawDust);
  sheet.clip("Torvelle_bonus1_Gaishnik_start", { ...POLICEMAN_FRAME, frames: 4, delay: 0.06 }, (g, t) =>
    drawPoliceman(g, ease.out(t), 0),
  );
  sheet.clip(
    "Torvelle_bonus1_Gaishnik",
    { ...POLICEMAN_FRAME, frames: [5, 6, 7], order: [6, 7, 6, 5], delay: 0.11 },
    (g, t) => drawPoliceman(g, 1, 2 * t - 1),
  );
}
