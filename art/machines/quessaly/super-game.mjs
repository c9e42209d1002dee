// The super game: a searchlight sweeps the night, and finds the frog's sweetheart or the alligator.
import {
  across,
  around,
  at,
  backdrop,
  circle,
  fill,
  glow,
  GOLD,
  IRON,
  oval,
  placed,
  polar,
  polygon,
  radial,
  ribbon,
  rivet,
  SCREEN,
  screenPoint,
  solid,
  stroke,
  svg,
  THEME,
  times,
  title,
} from "../../kit/machine/index.mjs";
import { rearingGator } from "./cast.mjs";
import { foundSweetheart, nightBayou, THICKETS } from "./waters.mjs";

/** Unturned, the searchlight and its beam point up and to the right. */
const AIM = 45;
const LAMP = 300;
/** The game holds the beam's frame 0.35 of its size away from the lamp's corner, which brings it to the lens. */
const BEAM = 520;
const BEAM_CORNER = 0.35 * BEAM - LAMP / 2;

function drawSearchlight(g) {
  at(g, LAMP / 2, LAMP / 2, { rotate: AIM }, () => {
    glow(g, 0, -118, [78, 44], "#fff3b0", 1);
    const ribs = () =>
      [-56, -74].forEach((level) => stroke(g, svg(`M-60 ${level}Q0 ${level + 12} 60 ${level}`), "#5a3008a0", 3));
    solid(g, svg("M-30 0Q-52-40-50-108H50Q52-40 30 0Z"), across(["#a86414", "#ffe890", "#e8a428", "#8a4c0c"]), {
      texture: ribs,
    });
    solid(g, oval(0, -110, 56, 17), GOLD, { depth: 3 });
    fill(g, oval(0, -112, 47, 11), radial(["#ffffff", "#fff6b0"]));
    solid(g, circle(0, 0, 38), IRON);
    times(8, (bolt) => rivet(g, ...polar(0, 0, 27, bolt * 45), 3.5));
  });
}

function drawBeam(g) {
  const cone = polygon([
    [-46, -112],
    [-215, -520],
    [215, -520],
    [46, -112],
  ]);
  const light = [
    [0, "#fff6b000"],
    [0.3, "#fff6b038"],
    [1, "#fffbe0b0"],
  ];
  at(g, -BEAM_CORNER, BEAM + BEAM_CORNER, { rotate: AIM }, () => fill(g, cone, light, { blur: 5 }));
}

function drawBackdrop(g) {
  nightBayou(g);
  ribbon(g, ...around(SCREEN.centre, 124, 420, 76), { label: "TAP LEFT OR RIGHT", size: 32, colour: THEME.green });
  for (const x of THICKETS) title(g, "?", x, 250, { size: 92, rim: "#fff6d8" });
}

export default function (art) {
  const { bonus } = art;
  backdrop(
    art,
    bonus,
    "quessaly_double_fon.png",
    placed(screenPoint(0, 0.408), [0.5, 0.45], SCREEN.width, 720),
    drawBackdrop,
  );
  bonus.frame("quessaly_double_lighter.png", LAMP, LAMP, drawSearchlight, { density: 1.5 });
  bonus.frame("quessaly_double_light.png", BEAM, BEAM, drawBeam, { density: 0.5 });
  bonus.frame("quessaly_double_frog.png", 310, 310, (g) => foundSweetheart(g, 155, 280), { density: 1.5 });
  const drawGator = (g) => at(g, 190, 340, { scale: 1.3 }, () => rearingGator(g, 0, 0, { gape: 0.9, pitch: 4 }));
  bonus.frame("quessaly_double_gator.png", 380, 380, drawGator, { density: 1.5 });
}
