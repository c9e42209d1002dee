// What moves in the bonus game: the mountaineer ("alp"), the monster in its cave, and the snow that it shakes loose.
import { at, ease, lerp, phase, puff, random, range, solid, svg, times } from "../../kit/machine/index.mjs";
import { drawArriving, drawClimbing, drawDazed, drawReady, drawSliding, drawTriumph } from "./climbing.mjs";
import { drawCave } from "./mountain.mjs";

/** The game centres him 0.21 of the window's height up, which puts these feet on the ledge. */
const FIGURE = { width: 220, height: 250, density: 1.5 };
const FEET = [110, 201];
const SNOW = { width: 220, height: 460, density: 0.6 };

const onFeet = (draw) => (g, t) => at(g, ...FEET, () => draw(g, t));

/** Lumps fall and heap up round the seated mountaineer, until only his face looks out. */
function drawSnowfall(g, t) {
  const next = random("lumps");
  const ground = SNOW.height - 14;
  times(16, (_, order) => {
    const fall = phase(t, order * 0.55, order * 0.55 + 0.42);
    const [x, radius] = [next(56, 164), next(12, 28)];
    const lump = { colour: "#f2f8ff", opacity: fall * 5, seed: order };
    if (fall < 1) puff(g, x, lerp(30, ground - 40, ease.in(fall)), radius, lump);
  });
  const heaped = phase(t, 0.35, 1);
  const paint = { outline: "#8fa8dc", depth: 8 };
  const heap = svg("M-92 0Q-84-28-58-34Q-48-64-18-58Q0-52 20-59Q50-64 58-36Q86-28 92 0Q0 14-92 0Z");
  at(g, 110, ground, { scale: [lerp(0.6, 1, heaped), heaped] }, () => solid(g, heap, "#f2f8ff", paint));
  const topping = svg("M-34 8Q-36-14-14-18Q0-36 16-18Q38-14 34 8Q20 2 12 9Q0 0-12 9Q-22 2-34 8Z");
  at(g, 119, ground - 134, { scale: phase(t, 0.5, 0.9), rotate: 12 }, () => solid(g, topping, "#f2f8ff", paint));
}

export default function (art) {
  const sheet = art.bonus;
  sheet.frame("Spindrel_bonus_alp_1.png", FIGURE.width, FIGURE.height, onFeet(drawReady), FIGURE);
  sheet.frame("Spindrel_bonus_alp_5.png", FIGURE.width, FIGURE.height, onFeet(drawDazed), FIGURE);
  sheet.clip("Spindrel_bonus_alp_UP", { ...FIGURE, frames: 8, delay: 0.075, loop: true }, onFeet(drawClimbing));
  sheet.clip("Spindrel_bonus_alp_UP_2", { ...FIGURE, frames: 9, delay: 0.16 }, onFeet(drawArriving));
  sheet.clip("Spindrel_bonus_alp_DOWN", { ...FIGURE, frames: 4, delay: 0.07, loop: true }, onFeet(drawSliding));
  const cheers = times(7, () => range(1, 8)).flat();
  sheet.clip(
    "Spindrel_bonus_end",
    { ...FIGURE, frames: 8, order: cheers, delay: 0.1, loop: true },
    onFeet(drawTriumph),
  );

  sheet.clip("Spindrel_bonus_cave", { frames: 12, delay: 0.16, width: 264, height: 236, density: 1 }, (g, t) =>
    at(g, 132, 230, () => drawCave(g, t)),
  );
  sheet.frame("Spindrel_snow_1.png", SNOW.width, SNOW.height, () => {}, { ...SNOW, blank: true });
  sheet.clip("Spindrel_snow", { ...SNOW, frames: range(2, 17), delay: 0.09 }, (g, t) =>
    drawSnowfall(g, lerp(0.06, 1, t)),
  );
}
