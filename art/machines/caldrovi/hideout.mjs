// The agent's hideout at night, and the look that the cabinet and the risk table share.
import {
  alpha,
  at,
  box,
  CABINET_AREA,
  centreOf,
  circle,
  clipped,
  emoji,
  fill,
  floor,
  glow,
  GOLD,
  grain,
  groundShadow,
  grown,
  innerShadow,
  lightShafts,
  oval,
  planks,
  polar,
  polyline,
  random,
  rivet,
  SCREEN,
  sky,
  solid,
  star,
  stroke,
  sun,
  svg,
  times,
  tube,
  vignette,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { BRASS, dossier, hangingLamp, radioSet } from "./gadgets.mjs";

const FLOOR_LINE = 618;
const WALNUT = "#6e3a22";
export const DESK_TOP = 630;

function timber(g, area, colour = WALNUT) {
  solid(g, box(...area, 3), colour, { texture: () => grain(g, area, colour), shadow: true, depth: 3 });
}

/** Moonlit roofs that fill an area. */
export function nightCity(g, area) {
  const [x, y, width, height] = area;
  const next = random("city");
  sky(g, area, ["#0a1040", "#28409a", "#8a6ac0"], { stars: 26 });
  sun(g, x + width * 0.72, y + height * 0.42, 24, "#dfe8ff");
  ["#38408c", "#20265c", "#101434"].forEach((colour, row) => {
    for (let left = x - next(20); left < x + width; left += 42) {
      const top = y + height * (0.5 + row * 0.14) + next(-26, 22);
      fill(g, svg(`M${left} ${y + height}V${top}l20 ${-next(4, 30)}L${left + 40} ${top}V${y + height}Z`), colour);
      fill(g, box(left + 28, top - 18, 6, 18), colour);
      times(15, (pane) => {
        const lit = box(left + 6 + (pane % 3) * 11, top + 8 + Math.floor(pane / 3) * 15, 5, 8);
        if (next() < 0.42) fill(g, lit, alpha("#ffd866", 0.45 + row * 0.25));
      });
    }
  });
}

function windowWithBlind(g, pane) {
  const [x, y, width, height] = pane;
  timber(g, grown(pane, 13));
  clipped(g, box(...pane), () => nightCity(g, pane));
  innerShadow(g, box(...pane), "#000000b0", 8, 0, 3);
  timber(g, [x + width / 2 - 4, y, 8, height]);
  times(6, (slat) => solid(g, box(x - 6, y - 4 + slat * 13, width + 12, 9, 3), "#e0d0a8", { depth: 2, shadow: true }));
  stroke(g, svg(`M${x + 24} ${y}v150`), "#e0d0a8", 1.6);
  solid(g, oval(x + 24, y + 154, 4, 7), GOLD);
  timber(g, [x - 24, y + height + 6, width + 48, 15]);
  emoji(g, "black-cat", x + width - 44, y + height + 8, 76, {
    anchor: [0.5, 1],
    flip: true,
    filter: "saturate(0.2) brightness(0.5)",
    outline: "#b8c8ff",
  });
}

function clueBoard(g, area) {
  const [x, y, width, height] = area;
  const clues = [
    ["world-map", 0.26, 0.17, -5],
    ["disguised-face", 0.76, 0.2, 7],
    ["classical-building", 0.22, 0.52, 4],
    ["gem-stone", 0.74, 0.55, -6],
    ["old-key", 0.46, 0.83, 3],
  ];
  const pins = clues.map(([, along, down]) => [x + along * width, y + down * height - 33]);
  timber(g, grown(area, 10));
  solid(g, box(...area), "#b98448", { depth: 8 });
  clues.forEach(([name, , , rotate], index) =>
    at(g, ...pins[index], { rotate }, () => {
      solid(g, box(-33, -6, 66, 74, 2), "#fff6e0", { depth: 0, shadow: true, outlineWidth: 0.4 });
      fill(g, box(-28, 2, 56, 54), ["#5a7a9a", "#2c3c58"]);
      emoji(g, name, 0, 29, 46);
    }),
  );
  stroke(g, polyline([0, 1, 2, 4, 3, 1].map((index) => pins[index])), "#e02020", 2, { shadow: { blur: 1, y: 2 } });
  for (const pin of pins) rivet(g, ...pin, 4.5, "#f03030");
}

function filingCabinet(g, x, y, drawers) {
  const top = y - drawers * 52 - 8;
  groundShadow(g, x, y, 76);
  solid(g, box(x - 52, top, 104, y - top, 5), "#56707c", { shadow: true });
  times(drawers, (drawer) => cabinetDrawer(g, [x - 45, top + 7 + drawer * 51, 90, 45], "#68848f"));
}

export function cabinetDrawer(g, area, colour) {
  const [x, y] = centreOf(area);
  solid(g, box(...area, 4), colour, { depth: 3 });
  solid(g, box(x - 14, y - 14, 28, 11, 1), "#fff1c9", { depth: 0, outline: BRASS });
  tube(g, svg(`M${x - 13} ${y + 5}q13 11 26 0`), BRASS, 3.4);
}

function walls(g) {
  fill(g, box(...WHOLE_SCREEN), ["#0e3440", "#175460", "#124450"]);
  times(31, (column) => {
    fill(g, box(column * 46, 0, 3, FLOOR_LINE), "#e8c86a28");
    times(9, (row) =>
      fill(g, star(column * 46 + 24, row * 56 + (column % 2) * 28, 11, { points: 4, inner: 0.4 }), "#7ad8c822"),
    );
  });
  planks(g, [0, 470, SCREEN.width, FLOOR_LINE - 470], { colour: "#54301e", size: 57, vertical: true });
  floor(g, [0, FLOOR_LINE, SCREEN.width, 60], { colour: "#6a3c26" });
  timber(g, [-10, 460, SCREEN.width + 20, 13]);
  timber(g, [-10, FLOOR_LINE - 10, SCREEN.width + 20, 12]);
}

function room(g) {
  walls(g);
  glow(g, 150, 300, 330, "#5a80ff", 0.4, "screen");
  windowWithBlind(g, [44, 112, 212, 300]);
  lightShafts(g, 150, 230, 440, { colour: "#a8c0ff", degrees: 16, spread: 30, strength: 0.18 });
  clueBoard(g, [1112, 168, 214, 268]);
  glow(g, 1220, 240, 300, "#ffc860", 0.4, "screen");
  hangingLamp(g, 1220, 122, 300);
  filingCabinet(g, 1142, 644, 2);
  emoji(g, "telephone", 1142, 534, 70, { anchor: [0.5, 1], shadow: true, filter: "hue-rotate(28deg)" });
  filingCabinet(g, 1270, 644, 3);
  at(g, 1270, 462, { scale: 0.6, rotate: 4 }, () => dossier(g));
  timber(g, [40, 574, 190, 70], "#8a4a26");
  for (const strap of [72, 186]) solid(g, box(strap, 573, 13, 72, 2), BRASS, { depth: 2 });
  emoji(g, "briefcase", 196, 576, 62, { anchor: [0.5, 1], shadow: true });
  emoji(g, "globe-showing-europe-africa", 92, 548, 66, { anchor: [0.5, 1], shadow: true });
  tube(g, svg("M92 474A41 41 0 0 1 92 556V570M74 571H110"), BRASS, 4.5);
  glow(g, 640, 590, 330, "#ffb850", 0.45, "screen");
  vignette(g, CABINET_AREA, 0.5, "#040818");
}

export function desk(g, left, right) {
  timber(g, [left + 10, DESK_TOP + 10, right - left - 20, 30], "#7a4222");
  timber(g, [left, DESK_TOP - 2, right - left, 15], "#b06e34");
}

/** The radio and the reading lamp, the first of them at x. */
export function listeningPost(g, x) {
  at(g, x, DESK_TOP, { scale: 0.95 }, () => radioSet(g));
  at(g, x + 98, DESK_TOP, () => {
    glow(g, 0, -36, 64, "#ffe680", 0.9);
    tube(g, svg("M0-4V-56"), BRASS, 4.5);
    solid(g, svg("M-20 0Q0-16 20 0Z"), GOLD, { depth: 2 });
    solid(g, box(-32, -74, 64, 24, [16, 16, 3, 3]), "#22b060", { gloss: 0.4 });
  });
}

/** Faint sweeps of a radar screen. */
function radarRings(g, area) {
  const [x, y] = centreOf(area);
  clipped(g, box(...area), () => {
    times(7, (ring) => stroke(g, circle(x, y, ((ring + 1) * area[2]) / 13), "#2a708020", 1.5));
    times(12, (ray) => stroke(g, polyline([[x, y], polar(x, y, area[2], ray * 30)]), "#2a708016", 1.5));
  });
}

export const LOOK = {
  name: "Caldrovi",
  scenery: room,
  frame: { material: "steel", colour: "#3c4a5e", trim: GOLD },
  reels: { colour: "#d4efe8", shade: "#4c8c94", texture: radarRings },
  indicators: "hexagon",
  well: ["#04100f", "#0e3030"],
  cloth: "#22407c",
};
