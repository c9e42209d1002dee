// The bistro: its walls, shelves, lamps and bar, and the look that the cabinet and the risk table share.
import {
  alongEdge,
  arch,
  at,
  atCorners,
  box,
  CABINET_AREA,
  clipped,
  darken,
  emoji,
  fill,
  glow,
  GOLD,
  grain,
  groundShadow,
  grown,
  innerShadow,
  lamp,
  lerp,
  lighten,
  pointIn,
  polar,
  polygon,
  polyline,
  puppet,
  radial,
  random,
  rim,
  riskTableArea,
  rivet,
  SCREEN,
  sky,
  slanted,
  solid,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
} from "../../kit/machine/index.mjs";
import { BARMAN, feetUnderPupils, HOST_HEIGHT } from "./cast.mjs";
import { bottle, gramophoneCase, gramophoneHorn } from "./tableware.mjs";

const MAHOGANY = "#6e2c1c";
const BOTTLE_COLOURS = ["#2c9a48", "#d8303c", "#f0a41c", "#3c88e0", "#a040b8"];
/** The horn's frame, and the point of it about which the game makes it throb. */
export const HORN = { width: 90, height: 90, corner: [0.536, 0.218], foot: [0.758, 0.074] };

/** Wallpaper with a pattern of gilt fans. */
export function wallpaper(g, bottom, colour = "#11605c") {
  fill(g, box(0, 0, SCREEN.width, bottom), [darken(colour, 0.35), colour, darken(colour, 0.15)]);
  const fan = svg("M-30 0A30 30 0 0 1 30 0M0 30V-30M0 30L-16-25M0 30L16-25");
  clipped(g, box(0, 0, SCREEN.width, bottom), () =>
    times(Math.ceil(bottom / 30) + 1, (row) =>
      times(24, (column) => at(g, (column + (row % 2) / 2) * 60, row * 30, () => stroke(g, fan, "#ffe0901c", 1.4))),
    ),
  );
}

export function moulding(g, area, colour = MAHOGANY) {
  solid(g, box(...area, 3), colour, { depth: 3, shadow: true });
}

export function panelling(g, [x, y, width, height], colour = MAHOGANY) {
  const count = Math.round(width / 114);
  fill(g, box(x, y, width, height), [colour, darken(colour, 0.35)]);
  times(count, (index) => {
    const inset = box(x + (index * width) / count + 12, y + 22, width / count - 24, height - 36, 4);
    solid(g, inset, lighten(colour, 0.04), { depth: 4 });
    stroke(g, inset, "#f0b85060", 1.2);
  });
  moulding(g, [x - 6, y - 4, width + 12, 13], lighten(colour, 0.12));
}

/** A lamp of stained glass that hangs from the ceiling. */
export function pendantLamp(g, x, y) {
  const panes = () =>
    times(6, (pane) => {
      const glass = polygon([
        [0, -52],
        [pane * 20 - 60, 10],
        [pane * 20 - 40, 10],
      ]);
      fill(g, glass, ["#fff0a0", pane % 2 ? "#ff9a28" : "#f04838"]);
      stroke(g, glass, "#4a200c", 1.5);
    });
  glow(g, x, y + 40, 210, "#ffc060", 0.6, "screen");
  tube(g, svg(`M${x} 20V${y - 36}`), "#d8a030", 3);
  at(g, x, y, () => {
    lamp(g, 0, 4, 11, 1, "#fff0a0");
    solid(g, svg("M-46 0Q-42-38 0-38Q42-38 46 0Z"), "#ffb040", { texture: panes, depth: 3 });
    solid(g, box(-49, -3, 98, 7, 3), GOLD, { depth: 0 });
    solid(g, box(-10, -44, 20, 8, 3), GOLD, { depth: 0 });
  });
}

export function bottleRow(g, left, right, level, height, seed = 1) {
  const next = random(seed);
  times(Math.round((right - left) / (height * 0.46)), (index, t) =>
    bottle(
      g,
      lerp(left, right, t),
      level,
      height * next(0.85, 1),
      BOTTLE_COLOURS[(index * 2 + seed) % 5],
      next() < 0.35,
    ),
  );
}

function bottleAlcove(g, x, top) {
  const opening = arch(x - 100, top, 200, 350);
  solid(g, arch(x - 113, top - 13, 226, 372), MAHOGANY, { depth: 5, shadow: true });
  fill(g, opening, radial(["#ffd890", "#d07830", "#5a2414"], { y: 0.45, reach: 0.6 }));
  innerShadow(g, opening, "#200804c0", 14, 0, 4);
  stroke(g, opening, GOLD, 3);
  times(3, (shelf) => {
    const [level, half] = [top + 126 + shelf * 108, shelf ? 76 : 62];
    bottleRow(g, x - half, x + half, level, 84, shelf + 1);
    moulding(g, [x - 104, level, 208, 10], lighten(MAHOGANY, 0.15));
  });
}

/** An arched window on the town at night. */
export function nightWindow(g, x, top, width, height) {
  const pane = [x - width / 2, top, width, height];
  const next = random(x);
  solid(g, arch(...grown(pane, 13)), MAHOGANY, { depth: 5, shadow: true });
  clipped(g, arch(...pane), () => {
    sky(g, pane, ["#0e1248", "#34409c", "#c070b0"], { stars: 24, seed: x });
    sun(g, x + width * 0.2, top + width * 0.34, 17, "#fff6d8");
    times(4, (house) => {
      const [left, eaves] = [pane[0] + (house * width) / 4, top + height * next(0.55, 0.72)];
      const side = width / 4;
      fill(
        g,
        svg(`M${left} ${top + height}V${eaves}l${side / 2}-26l${side / 2} 26V${top + height}Z`),
        house % 2 ? "#241c50" : "#30245e",
      );
      times(8, (light) =>
        fill(
          g,
          box(left + side * (0.2 + (light % 2) * 0.38), eaves + 8 + Math.floor(light / 2) * 26, side * 0.22, 14),
          next() < 0.6 ? "#ffd060" : "#181238",
        ),
      );
    });
  });
  innerShadow(g, arch(...pane), "#000000a0", 8, 0, 3);
  stroke(g, svg(`M${x} ${top}v${height}M${pane[0]} ${top + width / 2}h${width}`), darken(MAHOGANY, 0.1), 6);
  stroke(g, arch(...pane), GOLD, 3);
  moulding(g, [pane[0] - 24, top + height + 4, width + 48, 14], lighten(MAHOGANY, 0.15));
}

function counter(g, level) {
  const slab = [-10, level - 14, SCREEN.width + 20, 26];
  const veins = () => grain(g, slab, "#c8c0d0");
  panelling(g, [0, level + 14, SCREEN.width, 110]);
  solid(g, box(...slab), ["#b8aca8", "#fff6ec", "#e8dcd0"], { texture: veins, depth: 0, shadow: true });
  solid(g, box(-10, level + 9, SCREEN.width + 20, 7), GOLD, { depth: 0 });
}

function spread(g, level) {
  const serve = (name, x, size) => {
    groundShadow(g, x, level, size * 0.55);
    emoji(g, name, x, level + 2, size, {
      anchor: [0.5, 1],
      outline: "#3a1a12",
      outlineWidth: 1,
      filter: "saturate(1.2)",
    });
  };
  serve("custard", 110, 66);
  serve("green-salad", 220, 62);
  bottle(g, 330, level, 108, "#2c9a48");
  serve("wine-glass", 372, 60);
  serve("cheese-wedge", 436, 58);
  serve("bellhop-bell", 1112, 52);
  serve("grapes", 1196, 60);
  bottle(g, 1270, level, 112, "#d8303c", true);
}

const raisedGlass = (g) => emoji(g, "tropical-drink", 0, -16, 54, { outline: "#3a1a12", outlineWidth: 1 });
const TOASTING = { withoutPupils: true, leftHand: [-72, -132], leftProp: raisedGlass, rightHand: [62, -112] };

/** The bar with the barman behind it, placed by the corner of his pupils' frame. */
function bar(g, pupilsCorner, counterLevel) {
  wallpaper(g, 520);
  panelling(g, [0, 500, SCREEN.width, 160], "#58241a");
  bottleAlcove(g, 128, 132);
  nightWindow(g, 1238, 132, 180, 330);
  for (const x of [236, SCREEN.width - 236]) pendantLamp(g, x, 128);
  glow(g, 620, counterLevel - 50, [420, 130], "#ffb050", 0.55, "screen");
  puppet(g, BARMAN, TOASTING, ...feetUnderPupils(...pupilsCorner), HOST_HEIGHT);
  counter(g, counterLevel);
  spread(g, counterLevel);
  vignette(g, CABINET_AREA, 0.35);
}

function cabinetBar(g) {
  const [left, top] = pointIn(CABINET_AREA, ...HORN.corner);
  bar(g, pointIn(CABINET_AREA, 0.418, 0.179), 653);
  gramophoneCase(g, ...pointIn([left, top, HORN.width, HORN.height], ...HORN.foot));
}

function riskBar(g) {
  bar(g, pointIn(riskTableArea(8), 0.418, 0.234), 638);
  for (const [left, seed] of [
    [300, 2],
    [826, 4],
  ]) {
    bottleRow(g, left + 22, left + 218, 474, 76, seed);
    moulding(g, [left, 474, 240, 10], lighten(MAHOGANY, 0.15));
  }
  gramophoneCase(g, 800, 602);
  at(g, 800, 602, gramophoneHorn);
}

function brassFittings(g, outer) {
  rim(g, ...outer, { radius: 18, thickness: 4, metal: GOLD });
  alongEdge(grown(outer, -9), 46, (x, y) => rivet(g, x, y, 2.6, "#ffe0a0"));
  atCorners(g, outer, () => {
    solid(g, svg("M-3-3H30A33 33 0 0 1-3 30Z"), GOLD, { depth: 2, shadow: true });
    for (const degrees of [112, 135, 158]) stroke(g, polyline([[0, 0], polar(0, 0, 26, degrees)]), "#9a5808", 1.5);
  });
}

const SHEEN = slanted(times(11, (band) => (band % 2 ? "#f09c5c" : "#a44c20")));

export const LOOK = {
  name: "Bramwick",
  scenery: cabinetBar,
  frame: {
    material: "steel",
    colour: "#c8682c",
    trim: GOLD,
    radius: 18,
    texture: (g, outer) => fill(g, box(...outer), SHEEN),
    ornament: brassFittings,
  },
  reels: { colour: "#f2fbf4", shade: "#84bcb0" },
  indicators: "round",
  well: ["#04181a", "#0c3c3c"],
  cloth: "#7a1c34",
  dealerLabel: "BARMAN",
};
export const RISK_LOOK = { ...LOOK, scenery: riskBar };
