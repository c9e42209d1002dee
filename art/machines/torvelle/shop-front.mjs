// The scenery of both bonus games: the front of the workshop, its ivy ("listva"), and the rooms behind its doorway.
import {
  arch,
  around,
  at,
  backdrop,
  barrel,
  box,
  bricks,
  clipped,
  curve,
  fill,
  foliage,
  glow,
  groundShadow,
  innerShadow,
  ornateFrame,
  placed,
  plaque,
  pointIn,
  rock,
  SCREEN,
  screenPoint,
  solid,
  stroke,
  svg,
  times,
  title,
  tube,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { drawStoreRoom, drawVault, ROOM } from "./rooms.mjs";
import { cog, COPPER, lantern } from "./tools.mjs";
import { LOOK, pipe } from "./workshop.mjs";

/** The game shows the front this much larger than it is. */
const ZOOM = 1.256;
const PICTURE = { width: 1366, height: 620 };
const FRONT = placed(screenPoint(0, 0.4), [0.5, 0.45], PICTURE.width * ZOOM, PICTURE.height * ZOOM);
const DOORWAY = [283, 160, 800, 486];

function drawSideWall(g) {
  pipe(
    g,
    [
      [26, 20],
      [26, 640],
    ],
    16,
  );
  solid(g, arch(62, 226, 100, 190), "#e8d4b0", { depth: 3, shadow: true });
  solid(g, arch(72, 236, 80, 172), ["#fff0a8", "#ffa838"], { depth: 5 });
  stroke(g, svg("M112 236V408M72 290H152M72 350H152"), "#5a2c18", 4);
  solid(g, box(52, 410, 120, 14, 3), "#e8d4b0", { depth: 2, shadow: true });
  tube(g, svg("M30 112H112V128"), "#30353f", 5);
  glow(g, 112, 172, 170, "#ffc04a", 0.6, "screen");
  at(g, 112, 166, { scale: 0.8 }, lantern);
  groundShadow(g, 104, 684, 74);
  barrel(g, 104, 686, 122);
}

function drawFront(g) {
  bricks(g, [0, 30, SCREEN.width, 620], { colour: "#9a4434", size: [66, 29] });
  fill(g, box(0, 30, SCREEN.width, 620), ["#180c3890", "#180c3830", "#180c3860"]);
  rock(g, [0, 646, SCREEN.width, 130], { colour: "#6a6480", size: 50 });
  fill(g, box(0, 646, SCREEN.width, 130), ["#100820a0", "#10082010", "#10082050"]);
  glow(g, SCREEN.centre, 670, [560, 100], "#ffc860", 0.55, "screen");
  drawSideWall(g);
  at(g, SCREEN.width, 0, { flip: true }, drawSideWall);
  ornateFrame(g, DOORWAY, LOOK.frame, [26, 18]);
  fill(g, box(...DOORWAY, 8), "#000", { blend: "destination-out" });
  innerShadow(g, box(...DOORWAY, 8), "#0a0410b0", 12, 0, 4);
  for (const side of [-1, 1]) cog(g, SCREEN.centre + side * 268, 108, 36, { colour: COPPER });
  plaque(g, ...around(SCREEN.centre, 108, 520, 70), { fill: LOOK.well, radius: 24, thickness: 6, shadow: true });
  title(g, "TORVELLE'S WORKSHOP", SCREEN.centre, 106, { size: 44, width: 480 });
  plaque(g, ...around(...pointIn(FRONT, 0.678, 0.13), 220, 82), {
    fill: LOOK.well,
    radius: 16,
    thickness: 5,
    shadow: true,
  });
}

function drawIvy(g) {
  const stem = times(12, (step, t) => [74 + wave(t, 1.5) * 16, 30 + t * 340]);
  tube(g, curve(stem), "#5a3c1c", 4);
  stem.forEach(([x, y], step) => foliage(g, x, y + 8, 50 - step * 2, 34, { leafSize: 24, seed: step }));
}

export default function (art) {
  const drawZoomedOut = (g) =>
    at(g, -FRONT[0] / ZOOM, -FRONT[1] / ZOOM, { scale: 1 / ZOOM }, () => clipped(g, box(...WHOLE_SCREEN), drawFront));
  art.bonus.frame("Torvelle_fon.png", PICTURE.width, PICTURE.height, drawZoomedOut, { density: 1.25 });
  art.bonus.frame("Torvelle_bonus1_listva.png", 140, 420, drawIvy, { density: 1 });
  backdrop(art, art.bonus, "Torvelle_bonus_fon_1.png", ROOM, drawStoreRoom);
  backdrop(art, art.bonus, "Torvelle_bonus_fon_2.png", ROOM, drawVault);
}
