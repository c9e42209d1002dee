// What is on the reels, by symbol code.
import {
  at,
  bonusSymbol,
  box,
  capsule,
  fill,
  lerp,
  oval,
  plainSymbol,
  PLATINUM,
  puppet,
  solid,
  stroke,
  svg,
  times,
  topSymbol,
  tube,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { tent } from "./camp.mjs";
import { CLIMBER, iceAxe, monsterHead, pennant, ropeCoil } from "./cast.mjs";

export function cocoaMug(g) {
  tube(g, svg("M24-12C54-18 52 28 22 24"), "#e02f2b", 9);
  const snowflake = () =>
    times(6, (arm) =>
      at(g, -6, 14, { rotate: arm * 60 }, () => stroke(g, svg("M0 0V-19M-5-16L0-11L5-16"), "#fff6e0", 2.6)),
    );
  solid(g, box(-38, -26, 66, 72, [4, 4, 20, 20]), "#e02f2b", { texture: snowflake });
  solid(g, oval(-5, -26, 33, 9), "#fff6e0", { depth: 0 });
  fill(g, oval(-5, -25, 28, 6), "#6a3414");
  for (const [x, rotate] of [
    [-18, -18],
    [6, 20],
    [-6, 0],
  ])
    at(g, x, -33, { rotate }, () => solid(g, box(-8, -9, 16, 15, 4), "#fff0f4", { depth: 2 }));
}

function mitten(g) {
  const knit = () => {
    fill(g, box(-40, -22, 80, 22), "#fff6e0");
    stroke(g, svg("M-36-7l8-9l8 9l8-9l8 9l8-9l8 9l8-9l8 9"), "#ee3a6a", 3.5);
    times(5, (_, t) => fill(g, oval(lerp(-20, 20, t), 10, 2.5, 3.5), "#fff6e0"));
  };
  at(g, -4, 0, { rotate: -16 }, () => {
    solid(g, capsule(16, 12, 13, 38, -12, 11), "#13a8a0");
    solid(g, svg("M-22 30Q-34-2-28-26Q-22-50 0-50Q24-50 28-24Q31 2 22 30Z"), "#13a8a0", { texture: knit });
    solid(g, box(-28, 24, 56, 24, 11), "#fff6e0", { outline: "#5a4a6a" });
  });
}

function campTent(g) {
  at(g, -6, 46, { scale: [0.52, 0.6] }, () => {
    at(g, -20, -104, { scale: 0.5 }, pennant);
    tent(g, "#5cc42a");
  });
}

export const SYMBOLS = {
  1: plainSymbol(mitten),
  2: plainSymbol((g) => at(g, 0, 0, { scale: 1.08 }, cocoaMug)),
  3: plainSymbol("hiking-boot", { size: 100 }),
  4: plainSymbol("compass", { size: 98 }),
  5: plainSymbol((g) => at(g, -6, 2, { rotate: 28, scale: 0.96 }, iceAxe), { halo: "#7cc8f8" }),
  6: plainSymbol(campTent),
  7: topSymbol((g) => at(g, 0, 5, { scale: 0.86 }, () => monsterHead(g, { mood: "sly" })), {
    shape: "octagon",
    colour: "#5a3cc8",
    metal: PLATINUM,
  }),
  33: wildSymbol((g) => puppet(g, CLIMBER, { mood: "wink" }, 0, 116, 146, { layers: ["head", "hat"] }), {
    colour: "#1478d8",
  }),
  77: bonusSymbol((g) => at(g, 0, 0, { scale: 0.92 }, ropeCoil), { shape: "arch" }),
};
