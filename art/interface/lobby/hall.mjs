// The lobby's background: a palace gallery at night, whose arches look out on a funfair.
import {
  across,
  alpha,
  arch,
  at,
  box,
  circle,
  clipped,
  emoji,
  fill,
  gem,
  glow,
  GOLD,
  goldStar,
  groundShadow,
  group,
  innerShadow,
  lamp,
  lerp,
  oval,
  polar,
  polygon,
  polyline,
  random,
  solid,
  sparkle,
  sparkles,
  stroke,
  svg,
  times,
  union,
} from "../../kit/index.mjs";
import { coinHeap, SOCKET, treasureChest, VELVET } from "./ornaments.mjs";

const [WIDTH, HEIGHT] = [2400, 640];
const BAYS = 6;
const BAY = WIDTH / BAYS;
const FLOOR = 462;
const ARCH = { top: 84, width: 292, bottom: FLOOR - 8 };
const CARPET = { top: 508, height: 70 };
const SHORE = 372;
const WHEEL_BAYS = [1, 4];
const FESTIVE = ["#ffd23c", "#ff5fa8", "#4fd8ff", "#8dff6a", "#ff8a3c"];

const bayMiddle = (bay) => (bay + 0.5) * BAY;
const archway = (bay, margin = 0) =>
  arch(
    bayMiddle(bay) - ARCH.width / 2 - margin,
    ARCH.top - margin,
    ARCH.width + 2 * margin,
    ARCH.bottom - ARCH.top + margin,
  );

function firework(g, x, y, radius, colour) {
  glow(g, x, y, radius * 1.6, colour, 0.45);
  times(44, (index) => {
    const [angle, reach] = [(index * 360) / 44, radius * (index % 2 ? 0.68 : 1)];
    stroke(g, polyline([polar(x, y, reach * 0.4, angle), polar(x, y, reach * 0.9, angle)]), alpha(colour, 0.75), 1.4);
    fill(g, circle(...polar(x, y, reach, angle), 1.9), "#fffbe6");
  });
  sparkle(g, x, y, radius * 0.3, { colour });
}

function bigWheel(g, x, radius) {
  const y = SHORE - radius - 14;
  const legs = polyline([
    [x - radius * 0.45, SHORE],
    [x, y],
    [x + radius * 0.45, SHORE],
  ]);
  glow(g, x, y, radius * 1.5, "#ff7ad0", 0.4);
  stroke(g, legs, "#2a1260", 6);
  times(12, (index) => stroke(g, polyline([[x, y], polar(x, y, radius, index * 30)]), "#ffc4ecb0", 1.5));
  for (const share of [1, 0.62]) stroke(g, circle(x, y, radius * share), "#ffd9f4", 2);
  times(12, (index) => {
    const [carX, carY] = polar(x, y, radius, index * 30);
    solid(g, box(carX - 7, carY, 14, 13, [2, 2, 7, 7]), FESTIVE[index % 4], { outlineWidth: 0.6 });
    lamp(g, ...polar(x, y, radius * 0.62, index * 30), 2.2);
  });
  goldStar(g, x, y, 13);
}

function skyline(g, seed, tallest, paint, windowLight) {
  const next = random(seed);
  for (let x = 0; x < WIDTH;) {
    const [width, height] = [next(24, 50), next(tallest * 0.35, tallest)];
    const top = SHORE - height;
    const spire = polygon([
      [x + 3, top + 1],
      [x + width / 2, top - width * 0.9],
      [x + width - 3, top + 1],
    ]);
    const roof = next.pick([spire, circle(x + width / 2, top, width * 0.38), box(x + 6, top - 8, width - 12, 9)]);
    fill(g, union(box(x, top, width, height), roof), paint);
    for (let y = top + 7; y < SHORE - 6; y += 10) {
      for (let left = x + 5; left < x + width - 6; left += 8) {
        if (next() < 0.45) fill(g, box(left, y, 3.5, 5, 1), alpha(windowLight, next(0.4, 1)));
      }
    }
    x += width + next(-3, 8);
  }
}

function view(g) {
  const next = random("night");
  fill(g, box(0, 0, WIDTH, SHORE), ["#070a3a", "#141a78", "#4429ad", "#b23cb5", "#ff9a7a"]);
  times(420, () => fill(g, circle(next(WIDTH), next(60, 290), next(0.4, 1.4)), alpha("#ffffff", next(0.3, 1))));
  times(BAYS, (bay) => {
    if (WHEEL_BAYS.includes(bay)) return;
    const side = bay % 2 ? -1 : 1;
    firework(g, bayMiddle(bay) + side * 52, next(150, 180), next(48, 60), FESTIVE[bay % 5]);
    firework(g, bayMiddle(bay) - side * 78, next(205, 235), next(28, 38), FESTIVE[(bay + 2) % 5]);
  });
  skyline(g, "far", 118, ["#5a2fa8", "#8a3cb0"], "#ffc9f0");
  for (const bay of WHEEL_BAYS) bigWheel(g, bayMiddle(bay), 104);
  skyline(g, "near", 62, ["#22105c", "#341670"], "#ffd970");
  fill(g, box(0, SHORE, WIDTH, FLOOR - SHORE), ["#8a3aa8", "#2a1a80", "#120c4a"]);
  times(520, () => {
    const ripple = box(next(WIDTH), SHORE + 2 + next() ** 2 * 70, next(6, 24), 1.4, 1);
    fill(g, ripple, alpha(next.pick(FESTIVE), next(0.2, 0.7)));
  });
}

function balustrade(g, middle) {
  const [left, top] = [middle - ARCH.width / 2, ARCH.bottom - 54];
  const baluster = svg("M-4 0H4Q2 10 6 20Q11 34 3 42L6 48H-6L-3 42Q-11 34-6 20Q-2 10-4 0Z");
  times(12, (_, along) =>
    at(g, lerp(left + 14, left + ARCH.width - 14, along), top + 6, () =>
      solid(g, baluster, across(["#9a5408", "#ffe58a", "#d18a14", "#7a3e04"]), { depth: 0, outlineWidth: 0.7 }),
    ),
  );
  solid(g, box(left, top, ARCH.width, 9, 3), GOLD, { depth: 0 });
}

function wall(g) {
  fill(g, box(0, 0, WIDTH, FLOOR), ["#240a48", "#561a86", "#431470"]);
  times(WIDTH / 30 + 1, (column) =>
    times(16, (row) => sparkle(g, column * 30 + (row % 2) * 15, row * 30, 7, { colour: "#ffc85a", opacity: 0.16 })),
  );
  times(BAYS, (bay) =>
    solid(g, archway(bay, 15), across(["#b9700c", "#ffe680", "#f0aa22", "#ffe680", "#b9700c"]), { depth: 4 }),
  );
  clipped(g, union(...times(BAYS, (bay) => archway(bay))), view);
  times(BAYS, (bay) => {
    const [middle, radius] = [bayMiddle(bay), ARCH.width / 2 + 7.5];
    stroke(g, archway(bay, 7.5), SOCKET, 8);
    balustrade(g, middle);
    innerShadow(g, archway(bay), "#0a0224d0", 12);
    stroke(g, archway(bay), "#5a2a06", 2);
    times(17, (_, along) => lamp(g, ...polar(middle, ARCH.top + ARCH.width / 2, radius, lerp(-90, 90, along)), 4.2));
    times(7, (index) => {
      for (const side of [-1, 1]) lamp(g, middle + side * radius, ARCH.top + ARCH.width / 2 + (index + 1) * 30, 4.2);
    });
  });
  solid(g, box(-10, FLOOR - 9, WIDTH + 20, 14), GOLD, { depth: 0 });
  times(BAYS + 1, (index) => column(g, index * BAY));
}

function column(g, x) {
  const marble = across(["#5c2a8a", "#d9a8f0", "#fbe6ff", "#b478dc", "#4a1c78"]);
  const gilt = across(["#8a4a06", "#ffe066", "#fffad0", "#f0a81c", "#7a3e04"]);
  const moulding = (top, width, height) => solid(g, box(x - width / 2, top, width, height, 4), gilt, { depth: 2 });
  solid(g, box(x - 25, 60, 50, FLOOR - 60), marble, {
    depth: 0,
    shadow: { blur: 16, y: 0, colour: "#0a0224" },
    texture: () => times(5, (_, along) => fill(g, box(x - 19 + along * 35, 170, 3, 232, 2), "#3a126648")),
  });
  moulding(120, 74, 12);
  moulding(132, 62, 20);
  for (const side of [-1, 1]) solid(g, circle(x + side * 31, 140, 10), GOLD, { depth: 3 });
  gem(g, x, 142, 10, "#ff3b6b");
  moulding(FLOOR - 46, 60, 10);
  moulding(FLOOR - 36, 70, 30);
  moulding(FLOOR - 8, 82, 14);
}

function floor(g) {
  const depth = HEIGHT - FLOOR;
  const ROWS = 7;
  const corner = (column, row) => {
    const near = (row / ROWS) ** 1.5;
    return [WIDTH / 2 + column * 66 * (1 + near * 0.75), FLOOR + depth * near];
  };
  fill(g, box(0, FLOOR, WIDTH, depth), ["#2c0d58", "#3d1478"]);
  times(ROWS, (row) => {
    for (let column = -20 + (row % 2); column < 20; column += 2) {
      const tile = [corner(column, row), corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1)];
      fill(g, polygon(tile), "#a866e858");
      stroke(g, polygon(tile), "#ffd97a30", 1);
    }
  });
  group(g, [0, FLOOR, WIDTH, depth], { opacity: 0.3, filter: "blur(3px)" }, (mirror) =>
    clipped(mirror, box(0, FLOOR, WIDTH, depth), () => at(mirror, 0, 2 * FLOOR, { scale: [1, -1] }, wall)),
  );
}

/** The carpet on which the machines stand. */
function carpet(g) {
  const { top, height } = CARPET;
  fill(g, box(0, top, WIDTH, height), ["#7c0a26", "#c41a36", "#a5102e"], { shadow: { blur: 8, y: 4 } });
  for (const y of [top + 2, top + height - 7]) fill(g, box(0, y, WIDTH, 4), GOLD);
  times(WIDTH / 60, (index) =>
    at(g, index * 60 + 30, top + height / 2, { scale: [1, 0.45], opacity: 0.4 }, () => goldStar(g, 0, 0, 17)),
  );
}

function valance(g) {
  const SWAG = BAY / 2;
  times(WIDTH / SWAG, (index) =>
    at(g, index * SWAG, 0, () => {
      const hem = (sag) => `M0 52Q${SWAG / 2} ${52 + sag} ${SWAG} 52`;
      const folds = () =>
        times(4, (fold) => {
          stroke(g, svg(hem(62 - fold * 22)), "#4a0416a0", 4, { blur: 2 });
          stroke(g, svg(hem(72 - fold * 22)), "#ff8a8a70", 3, { blur: 2 });
        });
      solid(g, svg(`${hem(88)}V0H0Z`), VELVET, { texture: folds, shadow: { blur: 10, y: 6 }, depth: 6 });
      stroke(g, svg(hem(88)), "#ffd24a", 4);
    }),
  );
  times(WIDTH / SWAG + 1, (index) => {
    const x = index * SWAG;
    fill(g, box(x - 1.5, 52, 3, 26), "#f5b01e");
    solid(g, svg(`M${x} 74q10 8 9 28h-18q-1-20 9-28Z`), GOLD, { depth: 2 });
    solid(g, circle(x, 54, 10), GOLD, { depth: 3 });
  });
}

function wallLamp(g, x) {
  const y = 250;
  glow(g, x, y - 20, 120, "#ffc85a", 0.55, "screen");
  const bracket = svg(`M${x - 24} ${y - 6}q0 30 24 30t24-30M${x} ${y - 16}v52`);
  stroke(g, bracket, "#6b3406", 6);
  stroke(g, bracket, GOLD, 4);
  gem(g, x, y + 40, 8, "#5fe0ff");
  for (const side of [-1, 0, 1]) lamp(g, x + side * 24, y - (side ? 14 : 26), 10, 1, "#ffe08a");
}

function riches(g, index) {
  const [x, y] = [index * BAY, FLOOR + 42];
  groundShadow(g, x, y - 2, 100, 0.7);
  glow(g, x, y - 30, [130, 70], "#ffc030", 0.5, "screen");
  if (index % 3 === 1) treasureChest(g, x, y - 18, 104);
  else emoji(g, index % 3 ? "wrapped-gift" : "trophy", x, y - 22, 86, { anchor: [0.5, 1], shadow: true });
  coinHeap(g, x, y, 156, 30, { radius: 12, seed: index });
  gem(g, x - 46, y - 12, 13, FESTIVE[(index + 1) % 4], { rotate: -20 });
  gem(g, x + 40, y - 8, 11, FESTIVE[(index + 2) % 4], { rotate: 15 });
  sparkles(g, [x - 70, y - 80, 140, 70], { count: 4, seed: index });
}

function hall(g) {
  floor(g);
  wall(g);
  carpet(g);
  times(BAYS, (bay) => fill(g, oval(bayMiddle(bay), 542, 150, 24), "#ffb86040", { blur: 12, blend: "screen" }));
  times(BAYS + 1, (index) => {
    wallLamp(g, index * BAY);
    riches(g, index);
  });
  // Dusk over the lower hall keeps its gold from competing with the machines that stand before it.
  fill(g, box(0, 0, WIDTH, CARPET.top), ["#1c055a00", [0.3, "#1c055a10"], [0.7, "#1c055a4c"], "#1c055a50"]);
  valance(g);
  fill(g, box(0, 580, WIDTH, HEIGHT - 580), ["#0c022000", "#0c0220c0"]);
}

export default function (art) {
  art.sheet("interface_menu").frame("Lobby_Bg.png", WIDTH, HEIGHT, hall, { density: 1 });
}
