// Alik and the candle ("svecha"), in the cabinet and in the bonus game.
import { ease, groundShadow, range, stageOnCabinet, times, wave } from "../../kit/machine/index.mjs";
import { seatedAlik } from "./cast.mjs";
import { candle } from "./wares.mjs";

const SWAYING_FRAMES = 10;
const DRINKING_FRAMES = 6;

/** He sways to the tune twice, takes a long swig, and hiccups. */
function declareAlik(art) {
  const swaying = times(SWAYING_FRAMES, (step) => ({ sway: wave(step / SWAYING_FRAMES) }));
  const lifting = times(DRINKING_FRAMES, (step) => ({
    swig: ease.inOut((step + 1) / DRINKING_FRAMES),
    mood: step < 3 ? "grin" : "asleep",
  }));
  const poses = [...swaying, ...lifting, { mood: "surprised", sway: -0.5 }, { mood: "happy" }];
  const drawAlik = (g, _, number) => {
    groundShadow(g, 84, 133, 52);
    seatedAlik(g, 84, 135, 122, poses[number - 1]);
  };
  art.cabinet.frames("Tavvish_anim_alik_", poses.length, 170, 140, drawAlik, { density: 2.4 });

  const sway = range(1, SWAYING_FRAMES);
  const lift = range(SWAYING_FRAMES + 1, SWAYING_FRAMES + DRINKING_FRAMES);
  const held = (frame, count) => times(count, () => frame);
  const [hiccup, laugh] = [poses.length - 1, poses.length];
  const order = [
    ...sway,
    ...sway,
    ...lift,
    ...held(lift.at(-1), 6),
    ...[...lift].reverse(),
    ...held(hiccup, 3),
    ...held(laugh, 5),
  ];
  art.cabinet.animation("Tavvish_anim_alik", "Tavvish_anim_alik_", order, 0.12);
}

export default function (art) {
  declareAlik(art);
  art.cabinet.clip("Tavvish_anim_svecha", { frames: 8, delay: 0.09, loop: true, width: 44, height: 80 }, (g, t) =>
    candle(g, 18, 79, 56, t),
  );

  stageOnCabinet(art, "Tavvish_anim_alik_1.png", 0.26, 0.23);
  stageOnCabinet(art, "Tavvish_anim_svecha_1.png", 0.455, 0.23);
}
