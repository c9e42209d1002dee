// The fishing game: its backdrop, the drifting floe ("zadniy plan"), the signs ("znak") and the catches.
import {
  around,
  at,
  backdrop,
  emoji,
  glow,
  lerp,
  oval,
  ribbon,
  SCREEN,
  solid,
  sparkles,
  stroke,
  svg,
  wave,
} from "../../kit/machine/index.mjs";
import { CATCHES, tambourine } from "./cast.mjs";
import { catchSign, HOLES, pointer, shoreIce, SIGN, splash } from "./fishing-ground.mjs";
import { BACKDROP } from "./tundra.mjs";

/** The game stands this frame on the middle of the hole. */
const CATCH = { width: 240, height: 250, density: 1 };
const FLOE = { width: 190, height: 120, density: 1.25 };

function drawFloe(g, t) {
  at(g, FLOE.width / 2, 92 + wave(t) * 2, { rotate: wave(t, 1, 0.25) * 2 }, () => {
    stroke(g, oval(0, 8, 86 + wave(t) * 4, 13), "#ffffff80", 2);
    solid(g, svg("M-74-4V8L-34 18L40 17L76 6V-6Z"), "#7cc8f0", { depth: 2 });
    solid(g, svg("M-74-4L-44-16L36-17L76-6L40 6L-34 7Z"), "#ffffff", { depth: 2, outline: "#6f9ad8" });
    emoji(g, "seal", 0, 1, 78, { anchor: [0.5, 1], rotate: wave(t) * 4, outline: "#24345c", outlineWidth: 1 });
  });
}

/** The catch shoots out of the hole in its first frames, and then wriggles in the air. */
function drawCatch(g, draw, frame) {
  const rise = [0.25, 0.7][frame - 1] ?? 1;
  const wag = frame > 2 ? frame - 4 : 0;
  const [x, y] = [CATCH.width / 2 - rise * 22, CATCH.height - rise * 140];
  if (frame <= 2) splash(g, CATCH.width / 2, CATCH.height, frame / 2);
  if (frame > 2) glow(g, x, y, 88, "#ffd23c", 1);
  if (frame > 2) sparkles(g, around(x, y, 150, 140), { count: 6, size: 15, seed: frame });
  at(g, x, y, { scale: lerp(0.55, 1.05, rise), rotate: wag * 8 }, () => draw(g, wag));
}

export default function (art) {
  const drawBackdrop = (g) => {
    shoreIce(g);
    ribbon(g, ...around(SCREEN.centre, 124, 440, 78), { label: "PICK A FISHING HOLE", size: 32 });
    for (const [x, y] of HOLES) pointer(g, x, y - 6);
  };
  backdrop(art, art.bonus, "Yelmir_bonus_fon.png", BACKDROP, drawBackdrop);
  art.bonus.clip("Yelmir_bonus_zadniy_plan", { frames: 4, delay: 0.3, loop: true, ...FLOE }, drawFloe);

  for (const kind of Object.values(CATCHES)) {
    const drawSign = (g, _, number) => at(g, SIGN.width / 2, SIGN.height / 2, () => catchSign(g, kind, number === 1));
    art.bonus.frames(`Yelmir_bonus_znak_${kind.sign}_`, 2, SIGN.width, SIGN.height, drawSign, SIGN);
  }
  const leap = { frames: 5, order: [1, 2, 3, 4, 5, 4, 3, 4, 5, 4, 3, 4, 5, 4], delay: 0.1, ...CATCH };
  for (const [name, { draw }] of Object.entries({ ...CATCHES, buben: { draw: tambourine } }))
    art.bonus.clip(`Yelmir_bonus_${name}`, leap, (g, t) => drawCatch(g, draw, 1 + Math.round(t * 4)));
}
