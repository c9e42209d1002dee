// The cabinet and the risk table, with the bear tucked up under a quilt.
import {
  at,
  box,
  cabinet,
  fill,
  glow,
  groundShadow,
  riskTable,
  solid,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { NIGHT_BEAR, paw, sole } from "../drellamy/bear.mjs";
import { withPosts } from "../drellamy/garden.mjs";
import { honeyJar } from "../drellamy/honey.mjs";
import { sleeper } from "../drellamy/sleeper.mjs";
import { LOOK } from "./lakeside.mjs";
import { LAMPLIGHT } from "./orchard.mjs";

const PATCHES = ["#f0a030", "#e0507c", "#4ab8d8", "#fff0d0", "#8a5cd8"];

function drawPatchwork(g) {
  at(g, 60, 0, { rotate: 8 }, () =>
    times(40, (patch) => {
      const square = box((patch % 8) * 28 + 8, Math.floor(patch / 8) * 26 - 6, 28, 26);
      fill(g, square, PATCHES[patch % PATCHES.length]);
      stroke(g, square, "#40205080", 1.2, { dash: [2, 3] });
    }),
  );
}

function drawBed(g) {
  glow(g, 320, 80, 110, LAMPLIGHT, 0.55, "screen");
  groundShadow(g, 140, 110, 180, 0.7);
  solid(g, svg("M-22 54Q30 66 86 54Q78 84 90 112Q30 118-24 112Q-12 84-22 54Z"), "#f4f0ff", { depth: 8 });
  sole(g, 262, 76, 6);
  sole(g, 280, 90, 20);
  solid(g, svg("M84 113Q80 66 112 54Q156 22 198 54Q220 70 248 66Q266 86 262 113Q170 120 84 113Z"), "#ffffff", {
    texture: drawPatchwork,
    outline: "#3a1c48",
  });
  tube(g, svg("M114 54Q92 76 96 108"), "#fffaf0", 15);
  paw(g, 112, 84);
  groundShadow(g, 340, 108, 36, 0.7);
  honeyJar(g, 340, 110, 56, "#8a5cd8");
}

export default function (art) {
  const look = { ...LOOK, ...sleeper(art, NIGHT_BEAR, drawBed) };
  cabinet(art, look);
  riskTable(art, { ...look, scenery: withPosts(look.scenery, 528, "#d8d2ec") });
}
