// The silver monkey of the temple, its mushroom, and the temple's mask and spider.
import {
  at,
  box,
  circle,
  curve,
  face,
  fill,
  gem,
  glow,
  GOLD,
  hump,
  leaf,
  oval,
  solid,
  stroke,
  svg,
  times,
  tube,
  wave,
} from "../../kit/machine/index.mjs";
import { monkeyCharacter } from "../zandrel/monkey.mjs";

const VEST = "#12a8a0";
const CAP_RED = "#ee3440";

/** A spotted cap whose rim is centred on the origin, 100 units wide. */
export function mushroomCap(g, colour = CAP_RED) {
  const spots = () =>
    [
      [-28, -13, 7],
      [-6, -27, 8],
      [22, -20, 7],
      [4, -8, 5],
      [38, -5, 5],
    ].forEach(([x, y, size]) => fill(g, oval(x, y, size * 1.2, size), "#fff8ec"));
  solid(g, oval(0, 1, 45, 6), "#f4e0c0", { depth: 0 });
  solid(g, svg("M-50 0C-48-50 48-50 50 0Q0-4-50 0Z"), colour, { texture: spots, depth: 6 });
}

/** A mushroom standing on (x, y). */
export function mushroom(g, x, y, height, colour = CAP_RED, rotate = 0) {
  at(g, x, y, { scale: height / 90, rotate }, () => {
    solid(g, svg("M-10-54Q-10-24-17-6Q0 5 17-6Q10-24 10-54Z"), "#f8ecd4", { depth: 4 });
    at(g, 0, -52, () => mushroomCap(g, colour));
  });
}

function drawVest(g) {
  for (const flip of [false, true]) {
    at(g, 0, 0, { flip }, () => {
      const panel = svg("M9-122Q22-120 25-102L28-70Q14-68 11-82Z");
      solid(g, panel, VEST, { depth: 3 });
      stroke(g, svg("M9-121L11-82Q14-68 28-70"), "#ffd040", 2.2);
    });
  }
}

export const SILVER_MONKEY = monkeyCharacter(
  { fur: "#c4c8e4", pale: "#ffcfb8", iris: "#d07a10", ruff: "#ffffff" },
  {
    outfit: drawVest,
    trousers: "#c42a78",
    belt: "#ffc62e",
    hat: (g) => at(g, 0, -29, { rotate: -5, scale: 0.94 }, mushroomCap),
  },
);

/** The feathered mask, about the origin; its eyes blaze and its feathers fan as t runs. */
export function mask(g, t = 0) {
  ["#ee3460", "#ff9a1c", "#28d0b0", "#ffd428", "#28d0b0", "#ff9a1c", "#ee3460"].forEach((colour, index) =>
    leaf(g, 0, 0, 54, (index - 3) * (25 + hump(t) * 5), colour),
  );
  solid(g, svg("M-27-24Q0-34 27-24Q33 18 12 38H-12Q-33 18-27-24Z"), GOLD, { depth: 4 });
  for (const flip of [false, true]) {
    at(g, 0, 0, { flip }, () => {
      solid(g, circle(30, 12, 6), VEST, { depth: 2 });
      fill(g, svg("M5-5Q12-17 24-12Q20 1 5-5Z"), "#140a28");
      glow(g, 14, -8, 7 + hump(t) * 12, "#50fff0");
      fill(g, circle(14, -8, 2.6), "#ffffff");
      stroke(g, svg("M4-13Q12-22 24-18"), "#8a3c08", 2.4);
      stroke(g, svg("M13 5L23 2M13 10L22 8"), "#d82850", 2.2);
    });
  }
  solid(g, svg("M0-12L7 10H-7Z"), "#ffd84a", { depth: 2, outlineWidth: 0.7 });
  solid(g, box(-11, 16, 22, 7 + hump(t) * 6, 3), "#4a1020", { depth: 0 });
  fill(g, box(-8, 16, 16, 3.5), "#ffffff");
  gem(g, 0, -23, 6, "#ee3460");
}

/** The spider, centred on (x, y); t wriggles its legs. */
export function spider(g, x, y, size, t = 0) {
  at(g, x, y, { scale: size / 100 }, () => {
    for (const side of [-1, 1]) {
      times(4, (leg) => {
        const twitch = wave(t, 1, leg * 0.3 + side * 0.25) * 4;
        const joints = [
          [0, 4],
          [side * 32, leg * 13 - 26 + twitch],
          [side * (48 - leg * 4), leg * 16 - 8 - twitch],
        ];
        tube(g, curve(joints), "#8a48c8", 4.5);
      });
    }
    const stripes = () => times(3, (row) => stroke(g, svg(`M-24 ${row * 9 - 34}l24 7l24-7`), "#ffa01c", 3.5));
    solid(g, oval(0, -16, 22, 24), "#5c2c9c", { texture: stripes });
    solid(g, oval(0, 12, 21, 18), "#8a48c8");
    at(g, 0, 10, { scale: 0.56 }, () => face(g, { mood: "angry" }, { iris: "#f02020", fangs: true, mouthY: 14 }));
  });
}
