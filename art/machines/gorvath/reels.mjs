// What is on the reels, by symbol code.
import {
  at,
  barrel,
  bonusSymbol,
  box,
  BRONZE,
  circle,
  gem,
  GOLD,
  hump,
  oval,
  plainSymbol,
  puppet,
  rope,
  solid,
  svg,
  topSymbol,
  tube,
  wave,
  wildSymbol,
} from "../../kit/machine/index.mjs";
import { CAPTAIN, cutlass, mirrored } from "./cast.mjs";
import { galleon, helm } from "./ship.mjs";
import { CRYSTALS, treasureChest, treasureMap } from "./treasure.mjs";

function spyglass(g) {
  at(g, 0, 0, { rotate: -38 }, () => {
    solid(g, box(-60, -8, 40, 16, 3), GOLD, { depth: 3 });
    solid(g, box(-62, -11, 8, 22, 3), BRONZE, { depth: 2 });
    solid(g, box(-30, -12, 40, 24, 3), GOLD, { depth: 3 });
    solid(g, box(0, -16, 48, 32, 4), "#8a2c8c", { gloss: 0.4 });
    for (const left of [-3, 42]) solid(g, box(left, -19, 10, 38, 3), GOLD, { depth: 2 });
    solid(g, oval(53, 0, 6, 17), "#8fe0ff", { depth: 2 });
  });
}

function anchor(g) {
  const steel = "#4a78b8";
  at(g, 0, 0, { rotate: 12 }, () => {
    tube(g, circle(0, -42, 9), steel, 6);
    tube(g, svg("M0-32V44M-37 12Q-30 44 0 45Q30 44 37 12"), steel, 11);
    mirrored(g, () => solid(g, svg("M40-4L50 22L25 16Z"), steel, { depth: 3 }));
    tube(g, svg("M-24-22H24"), "#b06c30", 9);
    rope(
      g,
      [
        [8, -36],
        [16, -12],
        [-12, 2],
        [-12, 10],
        [14, 22],
      ],
      6,
    );
  });
}

const crossedCutlasses = (g) => mirrored(g, () => at(g, -30, 34, { rotate: 36, scale: 1.12 }, () => cutlass(g)));

function powderBarrel(g, t) {
  at(g, 0, 38, { rotate: wave(t) * 9, scale: [1 + hump(t) * 0.06, 1] }, () => {
    barrel(g, 0, 0, 70, { hoops: GOLD });
    CRYSTALS.slice(0, 3).forEach(({ colour }, index) =>
      gem(g, [-17, 17, 0][index], -68 - (index === 2 ? 5 : 0) - hump((t * 2) % 1) * (3 + index * 2), 13, colour, {
        rotate: [-22, 22, 0][index],
      }),
    );
  });
}

export const SYMBOLS = {
  1: plainSymbol(anchor),
  2: plainSymbol(spyglass),
  3: plainSymbol(treasureMap),
  4: plainSymbol(crossedCutlasses),
  5: plainSymbol((g) => helm(g, 0, 0, 55)),
  6: plainSymbol("parrot", { size: 106 }),
  7: topSymbol((g) => galleon(g, -3, 38, 90), { colour: "#ffb428" }),
  33: wildSymbol((g) => puppet(g, CAPTAIN, { mood: "grin" }, 0, 116, 138, { layers: ["head", "hat"] })),
  76: bonusSymbol((g, t) => treasureChest(g, 0, 38, 80, Math.min(1, t * 1.3)), { shape: "octagon", colour: "#1c9a4c" }),
  77: bonusSymbol(powderBarrel, { colour: "#1c58c8" }),
};
