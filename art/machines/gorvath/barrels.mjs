// The ring's barrels: closed, open, lit by the passing marker and bursting; and the crystals inside.
import {
  at,
  ease,
  fill,
  gem,
  glow,
  lerp,
  lighten,
  mix,
  phase,
  polar,
  puff,
  radial,
  random,
  rays,
  solid,
  sparkle,
  sparkles,
  star,
  svg,
  times,
  wave,
} from "../../kit/machine/index.mjs";
import { barrelTop, marker } from "./board.mjs";
import { CRYSTALS } from "./treasure.mjs";

const SIZE = 124;
const CRYSTAL = { frames: 6, delay: 0.1, width: 130, height: 130, density: 1.25 };
/** The game puts a crystal a twentieth of the barrel up and to the left of its centre. */
const CRYSTAL_CENTRE = [CRYSTAL.width / 2 + SIZE / 20, CRYSTAL.height / 2 + SIZE / 20];

function declareBarrels(sheet) {
  const prefix = "gorvath_bonus_barell_";
  const frame = (suffix, draw) => {
    sheet.frame(`${prefix}${suffix}.png`, SIZE, SIZE, (g) => at(g, SIZE / 2, SIZE / 2, draw), { density: 1.4 });
    return suffix;
  };
  for (const [number, open] of [
    [1, false],
    [3, true],
  ]) {
    const look = (suffix, lit) => frame(suffix, (g) => barrelTop(g, { open, lit }));
    const [bright, fading] = [look(`${number}_bright`, 1), look(`${number}_fading`, 0.5)];
    sheet.animation(prefix + number, prefix, [bright, bright, fading, look(number, 0)], 0.06);
  }
  const halfTurn = times(6, (step) =>
    frame(`2_${step + 1}`, (g) => {
      barrelTop(g, { open: true });
      marker(g, step * 30);
    }),
  );
  sheet.animation(`${prefix}2`, prefix, halfTurn, 0.06);
}

function drawBurst(g, t) {
  const next = random("splinters");
  const reach = ease.out(lerp(0.12, 1, t));
  times(7, (index) =>
    puff(g, ...polar(0, 0, 54 * reach, index * 51), 24 + 6 * t, {
      colour: mix("#ffc040", "#e8e0d8", phase(t, 0, 0.5)),
      opacity: 1.5 - 1.4 * t,
      seed: index,
    }),
  );
  if (t < 0.4)
    fill(g, star(0, 0, 58 + 70 * t, { points: 9, rotate: t * 60 }), radial(["#ffffff", "#ffe860", "#ff7a1c"]), {
      opacity: 1 - t,
    });
  times(9, (index) =>
    at(
      g,
      ...polar(0, 0, next(60, 86) * reach, index * 40 + 12),
      { rotate: next(180) + t * 300, opacity: 2.2 - 2 * t },
      () => solid(g, svg("M-11-3L9-4L12 1L7 4L-9 3Z"), "#e8b060", { depth: 0 }),
    ),
  );
}

function declareCrystals(sheet) {
  for (const { name, colour } of CRYSTALS)
    sheet.clip(`gorvath_bonus_crystal_${name}`, CRYSTAL, (g, t) =>
      at(g, ...CRYSTAL_CENTRE, () => {
        glow(g, 0, 0, lerp(40, 58, t), colour);
        rays(g, 0, 0, lerp(30, 58, t), { colour: lighten(colour, 0.6), rotate: t * 50 });
        gem(g, 0, 0, lerp(24, 40, ease.back(t)), colour, { rotate: wave(t) * 12 });
        sparkles(g, [-36, -36, 72, 72], { count: 4, t });
      }),
    );
  sheet.frame("gorvath_bonus_crystal_4.png", CRYSTAL.width, CRYSTAL.height, (g) => {
    glow(g, ...CRYSTAL_CENTRE, 56, "#ffffff");
    sparkle(g, ...CRYSTAL_CENTRE, 54);
    sparkle(g, ...CRYSTAL_CENTRE, 32, { rotate: 45 });
  });
}

export default function (art) {
  declareBarrels(art.bonus);
  declareCrystals(art.bonus);
  art.bonus.clip(
    "gorvath_bonus_barell_explosion",
    { frames: 7, delay: 0.08, width: 200, height: 200, density: 0.75 },
    (g, t) => at(g, 100, 100, () => drawBurst(g, t)),
  );
}
