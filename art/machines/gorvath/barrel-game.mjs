// The barrel game: its deck and hatch ("luke"), the dice, the cannon and the tally of crystals.
import {
  around,
  at,
  backdrop,
  box,
  circle,
  clipped,
  fill,
  gem,
  glow,
  hump,
  placed,
  planks,
  plaque,
  polygon,
  ribbon,
  rim,
  SCREEN,
  screenPoint,
  solid,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { CANNON_AIM, cannonTop, deckFromAbove, HATCH, hatchAndCourse } from "./board.mjs";
import { die } from "./dice.mjs";
import { LOOK } from "./ship.mjs";
import { CRYSTALS } from "./treasure.mjs";

/** The backdrop reaches beyond the screen and under the top panel; what is left blank there takes no memory. */
const VISIBLE = [0, SCREEN.top - 10, SCREEN.width, SCREEN.height - SCREEN.top + 12];
const DIE = { width: 92, height: 130 };
const CANNON = { width: 240, height: 300, density: 1.25 };
/** Each row's icon is placed this much higher on its plate than the one below, which the pictures take back. */
const ICON_DRIFT = 0.01 * SCREEN.height;
const ICON_SCALE = 1.2;

function declareDice(sheet) {
  const centred = (g, draw) => at(g, DIE.width / 2, DIE.height / 2, draw);
  const shadow = (g) => fill(g, circle(2, 7, 34), "#000000a0", { blur: 4 });
  sheet.frames("gorvath_bonus_cube_", 6, DIE.width, DIE.height, (g, _, face) =>
    centred(g, () => {
      shadow(g);
      die(g, face, { scale: 1.14 });
    }),
  );
  sheet.clip("gorvaths_bonus_cube_move", { frames: 14, delay: 0.055, loop: true, density: 1.5, ...DIE }, (g, t) =>
    centred(g, () => {
      shadow(g);
      at(g, 0, -hump((t * 2) % 1) * 8, () => die(g, 5, { yaw: 25 + t * 360, pitch: 40 + t * 360, rotate: 20 }));
    }),
  );
  sheet.frame("gorvath_bonus_cell.png", DIE.width, DIE.height, (g) =>
    centred(g, () => {
      const cage = box(-42, -42, 84, 84, 12);
      fill(g, cage, "#0c0610a8");
      times(3, (bar) => tube(g, svg(`M${bar * 21 - 21}-41V41M-41 ${bar * 21 - 21}H41`), "#5a6478", 3));
      tube(g, cage, "#5a6478", 4);
    }),
  );
}

function declareTally(sheet) {
  sheet.frame("gorvath_bonus_menu_1.png", 184, 120, (g) => {
    const plate = [7, 5, 170, 108];
    const texture = () => planks(g, plate, { colour: "#1c4a62", size: 27 });
    solid(g, box(...plate, 14), "#1c4a62", { texture, shadow: { blur: 4, y: 2 } });
    rim(g, ...plate, { radius: 14, thickness: 5 });
  });
  sheet.frame("gorvath_bonus_menu_2.png", 68, 46, (g) => plaque(g, 2, 2, 64, 42, { fill: LOOK.well, thickness: 3 }));
  sheet.frame("gorvath_bonus_menu_3.png", 120, 44, (g) =>
    at(g, 50, 22, { rotate: -5 }, () =>
      solid(g, svg("M-44-13H40L33 0L40 13H-44L-37 0Z"), "#c4222e", { depth: 3, shadow: { blur: 2, y: 1 } }),
    ),
  );
  CRYSTALS.forEach(({ colour, icon }, row) =>
    sheet.frame(`gorvath_bonus_menu_${icon}.png`, 124, 124, (g) =>
      at(g, 62 + 26 / ICON_SCALE, 62 + (row * ICON_DRIFT - 2) / ICON_SCALE, () => {
        glow(g, 0, 0, 36, colour, 0.8);
        gem(g, 0, 0, 26, colour);
      }),
    ),
  );
}

function declareArrow(sheet) {
  // The game turns it over, so it is lit from below.
  sheet.frame("quibbet_bonus_arrow.png", 52, 56, (g) =>
    at(g, 26, 28, { rotate: 180 }, () =>
      solid(
        g,
        polygon(
          [
            [-10, -23],
            [10, -23],
            [10, -3],
            [22, -3],
            [0, 24],
            [-22, -3],
            [-10, -3],
          ],
          3,
        ),
        "#6ee030",
        { gloss: 0.5, outlineWidth: 2 },
      ),
    ),
  );
}

export default function (art) {
  const sheet = art.bonus;
  backdrop(art, sheet, "gorvath_bonus_fon.jpg", placed(screenPoint(0, 0.41), [0.5, 0.45], SCREEN.width, 824), (g) => {
    clipped(g, box(...VISIBLE), deckFromAbove);
    ribbon(g, ...around(SCREEN.centre, 700, 320, 70), { label: "PICK A DIE!" });
  });
  backdrop(art, sheet, "gorvath_bonus_luke.png", around(...HATCH, 610, 524), hatchAndCourse);
  declareDice(sheet);
  declareTally(sheet);
  declareArrow(sheet);
  sheet.clip("gorvaths_bonus_mortir", { frames: 6, delay: 0.1, prefix: "gorvath_bonus_mortir_", ...CANNON }, (g, t) =>
    at(g, CANNON.width / 2, CANNON.height / 2, { rotate: CANNON_AIM }, () => cannonTop(g, t)),
  );
}
