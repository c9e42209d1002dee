// The crossing of the pond: the jugs ("kuvshin"), the frog's leap and the alligator's meal.
import { at, backdrop, hump, placed, range, SCREEN, screenPoint, wave } from "../../kit/machine/index.mjs";
import { firefly, FROG, rearingGator, sittingFrog, strawHat, swimmingFrog } from "./cast.mjs";
import { floatingJug, JUG, pond } from "./waters.mjs";

const FROG_FRAME = { width: 170, height: 190, density: 1.5 };
const FROG_HEIGHT = 92;
/** The frog and the alligator share the jug's middle; this is the water's level below it. */
const WATER_LEVEL = 32;
/** The game shrinks the alligator's frames to this. */
const GATOR_SCALE = 0.8;
const GATOR = { width: 380, height: 470, density: 0.8 };

const HOPS = [
  { mood: "grin" },
  null,
  { leap: 1, arms: 1, mood: "happy", squash: -0.06 },
  { leap: 0.4, arms: 0.6, mood: "happy" },
  { squash: 0.18, mood: "content" },
];

function declareFrog({ bonus }) {
  const { width, height } = FROG_FRAME;
  const draw = (g, _, number) =>
    at(g, width / 2, height / 2, () =>
      HOPS[number - 1] ? sittingFrog(g, FROG, 0, WATER_LEVEL, FROG_HEIGHT, HOPS[number - 1]) : swimmingFrog(g),
    );
  bonus.frames("quessaly_bonus2_frog_", HOPS.length, width, height, draw, FROG_FRAME);
  bonus.animation("quessaly_bonus2_frog", "quessaly_bonus2_frog_", [3, 4, 5, 5, 1], 0.07);
}

function declareJugs({ bonus }) {
  const inMiddle = (draw) => (g, t) => at(g, JUG.width / 2, JUG.height / 2, () => draw(g, t));
  const rocking = (g, t) => floatingJug(g, { rock: wave(t) * 9, ripple: t });
  const releasing = (g, t) => {
    floatingJug(g);
    firefly(g, wave(t) * 20, -30 - hump(t) * 8, 1 + hump(t) * 4);
  };
  const prefix = "quessaly_bonus2_kuvshin_";
  const [rock, glimmer] = [range(1, 6), range(7, 12)];
  bonus.frames(prefix, rock, JUG.width, JUG.height, inMiddle(rocking), { ...JUG, loop: true });
  bonus.frames(prefix, glimmer, JUG.width, JUG.height, inMiddle(releasing), JUG);
  bonus.animation("quessaly_bonus2_kuvshin", prefix, [...rock, 1], 0.12);
  bonus.animation("uessaly_bonus2_kuvshin", prefix, [...glimmer, 1], 0.14);
}

/** `frog` is how high he has been thrown, and `hat` that only his hat is left. */
const MEAL = [
  { frog: 0, gator: { rise: 0.1, pitch: 70, gape: 0.4 } },
  { frog: 60, gator: { rise: 0.35, pitch: 76, gape: 1 } },
  { frog: 110, gator: { rise: 0.6, pitch: 76, gape: 1 } },
  { frog: 100, gator: { rise: 0.8, pitch: 76, gape: 0.8 } },
  { gator: { rise: 0.85, pitch: 70, gape: 0 } },
  { gator: { rise: 0.9, pitch: 30, gape: 0.15, content: true }, hat: 70 },
  { gator: { rise: 0.9, pitch: 10, gape: 0, content: true }, hat: 30 },
  { gator: { rise: 0.88, pitch: 6, gape: 0.18, content: true }, hat: 0 },
  { gator: { rise: 0.65, pitch: 4, content: true }, hat: 0 },
  { gator: { rise: 0.52, pitch: 0 }, hat: 0 },
  { gator: { rise: 0 }, hat: 0 },
];

function drawMeal(g, _, number) {
  const { frog, gator, hat } = MEAL[number - 1];
  at(g, GATOR.width / 2, GATOR.height / 2 + WATER_LEVEL / GATOR_SCALE, () => {
    const thrown = { leap: 1, arms: 1, mood: "scared" };
    if (frog !== undefined) sittingFrog(g, FROG, 14, -frog, (FROG_HEIGHT / GATOR_SCALE) * (1 - frog / 400), thrown);
    rearingGator(g, 0, 0, gator);
    if (hat !== undefined) at(g, -92, 48 - hat, { rotate: -hat / 4 }, () => strawHat(g));
  });
}

export default function (art) {
  const area = placed(screenPoint(0, 0), [0.5, 0.08], SCREEN.width, 780);
  backdrop(art, art.bonus, "quessaly_bonus2_fon.png", area, pond);
  declareJugs(art);
  declareFrog(art);
  const chewing = [7, 7, 8, 8];
  const order = [
    1,
    2,
    3,
    3,
    4,
    5,
    5,
    6,
    6,
    ...chewing,
    ...chewing,
    ...chewing,
    ...chewing,
    9,
    ...Array(12).fill(10),
    ...Array(8).fill(11),
  ];
  art.bonus.frames("quessaly_bonus2_gator_", MEAL.length, GATOR.width, GATOR.height, drawMeal, GATOR);
  art.bonus.animation("quessaly_bonus2_gator", "quessaly_bonus2_gator_", order, 0.1);
}
