// The miner's tools and finds. Each is drawn about the origin unless it takes a place.
import {
  across,
  alpha,
  arch,
  at,
  box,
  circle,
  darken,
  fill,
  flame,
  gem,
  GOLD,
  GOLD_TEXT,
  hump,
  innerShadow,
  IRON,
  lamp,
  lerp,
  lighten,
  polar,
  polyline,
  radial,
  rivet,
  SILVER,
  solid,
  sparkle,
  star,
  stroke,
  svg,
  text,
  times,
  tube,
} from "../../kit/machine/index.mjs";

export const ACID = "#8fe61c";
export const RUBY = "#ff2e63";
const HANDLE = "#c98a48";

/** About the grip; the head is 62 units above it. */
export function pickaxe(g) {
  tube(g, svg("M0 16V-66"), HANDLE, 7);
  solid(g, svg("M-42-46Q-24-72 0-71Q24-72 42-46Q20-59 0-58Q-20-59-42-46Z"), SILVER, { depth: 2 });
  solid(g, box(-6.5, -74, 13, 20, 3), IRON, { depth: 2 });
}

export function shovel(g) {
  tube(g, svg("M0-38V10"), HANDLE, 9);
  tube(g, svg("M0-38L-12-48V-58H12V-48Z"), "#e0483a", 6);
  solid(g, svg("M-25 6H25Q30 44 0 62Q-30 44-25 6Z"), SILVER, { depth: 5 });
  solid(g, svg("M-6 0H6L4 24L0 32L-4 24Z"), IRON, { depth: 2 });
}

export function dynamite(g) {
  stroke(g, svg("M0-30Q-2-48 16-46"), "#f2dca8", 3.5);
  const paper = across(["#b01414", "#ff6a4a", "#e0281e", "#8a0c10"]);
  for (const [x, top] of [
    [-20, -28],
    [20, -28],
    [0, -32],
  ])
    solid(g, box(x - 11, top, 22, 76, 6), paper, { depth: 2 });
  for (const level of [-12, 26]) solid(g, box(-33, level, 66, 9, 3), "#3c3448", { depth: 2 });
  solid(g, star(20, -46, 13, { points: 7, inner: 0.45 }), "#ffd83c", { outline: "#f0600c", depth: 0 });
}

export function lantern(g) {
  const brass = "#1fb5a8";
  tube(g, svg("M-17-32Q-18-54 0-54Q18-54 17-32"), "#b9c2d0", 3.5);
  for (const side of [-1, 1]) tube(g, svg(`M${side * 16}-28Q${side * 34}-24 ${side * 30} 36`), brass, 5);
  solid(g, svg("M-14-24Q-32 8-16 32H16Q32 8 14-24Z"), radial(["#ffffff", "#fff0a0", "#ffab24"]), { depth: 0 });
  flame(g, 0, 26, 34);
  solid(g, svg("M-23-21Q-20-34-10-36V-42H10V-36Q20-34 23-21Z"), brass);
  solid(g, svg("M-24 29H24Q33 36 33 50H-33Q-33 36-24 29Z"), brass, { gloss: 0.3 });
}

/** About the centre of the head that wears it. */
export function helmet(g, { turn = 0 } = {}) {
  solid(g, svg("M-39-24Q-39-62 0-62Q39-62 39-24Z"), "#ffc21f", { gloss: 0.35 });
  solid(g, box(turn * 7 - 7, -66, 14, 40, 6), "#ffd34a", { depth: 2 });
  solid(g, svg("M-48-19Q-46-28-36-28Q0-35 36-28Q46-28 48-19Q0-27-48-19Z"), "#f5a010", { depth: 2 });
  solid(g, circle(turn * 12, -44, 13), SILVER, { depth: 2 });
  fill(g, circle(turn * 13, -44, 9), radial(["#ffffff", "#ffffff", "#8fe8ff"]));
}

export function goldNuggets(g) {
  const nugget = svg("M-24 4L-17-15L2-21L20-12L25 7L12 20L-12 19Z");
  const facets = () => {
    fill(g, svg("M-17-15L2-21L20-12L8-2L-10-3Z"), "#fff6b0b0");
    fill(g, svg("M8-2L20-12L25 7L12 20Z"), "#a85a0070");
  };
  for (const [x, y, scale, rotate] of [
    [0, -18, 1.2, 10],
    [-26, 20, 1.05, -20],
    [24, 22, 1.15, 30],
  ])
    at(g, x, y, { scale, rotate }, () => solid(g, nugget, "#ffc21c", { texture: facets, depth: 3 }));
  sparkle(g, 18, -32, 14);
}

/** A cluster of crystals that grows from (x, y). */
export function crystals(g, x, y, height, colour, rotate = 0) {
  const prism = svg("M-10 0L-15-76L0-100L15-76L10 0Z");
  const facets = () => {
    fill(g, svg("M-15-76L0-100L-4-72L-3 0H-10Z"), "#ffffff70");
    fill(g, svg("M15-76L0-100L7-72L5 0H10Z"), alpha(darken(colour, 0.6), 0.5));
    fill(g, svg("M0-100L7-72L-4-72Z"), "#ffffff50");
  };
  const body = [lighten(colour, 0.45), colour, darken(colour, 0.35)];
  at(g, x, y, { scale: height / 100, rotate }, () => {
    for (const [along, size, degrees] of [
      [-9, 0.76, -24],
      [9, 0.82, 22],
      [0, 1, -2],
      [-14, 0.48, -50],
      [13, 0.52, 46],
    ])
      at(g, along, 0, { scale: [size ** 0.6, size], rotate: degrees }, () =>
        solid(g, prism, body, { texture: facets, depth: 0, outline: darken(colour, 0.65) }),
      );
  });
}

export function crown(g) {
  solid(g, svg("M-22 6Q-22-16 0-16Q22-16 22 6Z"), "#c01c48");
  solid(g, svg("M-24 18L-30-14L-14 0L0-21L14 0L30-14L24 18Z"), GOLD, { depth: 2 });
  solid(g, box(-26, 12, 52, 10, 4), GOLD, { depth: 2 });
  for (const [x, y] of [
    [-30, -15],
    [0, -22],
    [30, -15],
  ])
    solid(g, circle(x, y, 4), "#fff6e0", { depth: 1 });
  gem(g, 0, 3, 7, RUBY);
  for (const side of [-1, 1]) solid(g, circle(side * 16, 7, 3), "#30c8ff", { depth: 0 });
}

/** About the grip, its tip 100 units above. `open` runs from 0 (furled) to 1. */
export function umbrella(g, open = 1) {
  const [reach, hem] = [lerp(13, 68, open), lerp(-24, -56, open)];
  const scallops = times(4, () => `q${-reach / 4} ${-10 * open} ${-reach / 2} 0`).join("");
  const shoulder = lerp(-56, -92, open);
  const canopy = svg(
    `M${-reach} ${hem}Q${-reach * 0.9} ${shoulder} 0-94Q${reach * 0.9} ${shoulder} ${reach} ${hem}${scallops}Z`,
  );
  const stripes = () =>
    [-1, 1].forEach((side) => {
      const edge = (side * reach) / 2;
      fill(
        g,
        svg(`M0-94Q${edge} ${shoulder + 4} ${edge} ${hem}H${edge * 0.3}Q${edge * 0.3} ${shoulder} 0-94Z`),
        "#fff4e0",
      );
    });
  tube(g, svg("M0-100V10Q0 20-8 20Q-15 20-15 11"), "#d89a50", 4.5);
  solid(g, canopy, "#f0388c", { texture: stripes, depth: 4 });
}

function cartWheels(g, level) {
  for (const side of [-1, 1]) {
    solid(g, circle(side * 32, level, 17), IRON, { depth: 3 });
    solid(g, circle(side * 32, level, 11), "#d8402c", { depth: 2 });
    rivet(g, side * 32, level, 4.5);
  }
}

const CART_PAINT = across(["#a8481c", "#f0923c", "#d8702a", "#8c3814"]);

/** A mine cart whose wheels stand 60 units below the origin. load(g) draws about the middle of its rim. */
export function cart(g, load) {
  at(g, 0, -28, load);
  const straps = () => {
    for (const side of [-1, 1]) {
      stroke(g, svg(`M${side * 46}-28L${side * 37} 40`), "#4a5064", 9);
      times(3, (_, t) => rivet(g, side * lerp(44, 39, t), lerp(-10, 26, t), 2.4));
    }
  };
  solid(g, svg("M-60-26H60L50 32Q49 38 42 38H-42Q-49 38-50 32Z"), CART_PAINT, { texture: straps, depth: 6 });
  solid(g, box(-66, -32, 132, 13, 5), IRON, { depth: 2 });
  cartWheels(g, 43);
}

/** A cart whose load is a secret. */
export function coveredCart(g) {
  cart(g, () => {
    solid(g, svg("M-58 0Q-52-24-28-23Q-6-40 18-28Q50-28 58 0Z"), "#e6d2a0");
    for (const x of [-26, 22]) stroke(g, svg(`M${x}-25Q${x * 1.3}-14 ${x * 1.3} 0`), "#8a5a28", 3);
  });
  text(g, "?", 0, 6, { size: 44, fill: GOLD_TEXT });
}

/** The same cart tipped towards the player, about the middle of its mouth. */
export function tippedCart(g) {
  const mouth = svg("M-56-34H56L60 16H-60Z");
  cartWheels(g, 28);
  solid(g, svg("M-62-36L-46-60H46L62-36Z"), CART_PAINT, { depth: 4 });
  for (const side of [-1, 1]) stroke(g, svg(`M${side * 44}-40L${side * 35}-56`), "#4a5064", 8);
  fill(g, mouth, ["#5a2410", "#c8682c"]);
  stroke(g, svg("M-56-34L-38-26M56-34L38-26M-60 16L-38 10M60 16L38 10"), "#3a1408", 1.5);
  fill(g, box(-38, -26, 76, 37, 4), "#24100c");
  innerShadow(g, mouth, "#000000a0", 6, 0, 3);
  tube(g, svg("M-58-37H58L63 20H-63Z"), "#737c90", 8);
}

export const leverKnob = (pulled) => polar(0, -28, 72, lerp(6, 58, pulled));

/** A lever standing on the origin; `pulled` runs from 0 to 1 and turns its light from green to red. */
export function lever(g, pulled) {
  tube(g, polyline([[0, -28], leverKnob(pulled)]), "#c4ccda", 7);
  solid(g, circle(...leverKnob(pulled), 12), "#f03028", { gloss: 0.5 });
  solid(g, arch(-22, -48, 44, 30), IRON, { depth: 3 });
  const stripes = () => times(6, (stripe) => stroke(g, svg(`M${stripe * 16 - 44} 0l20-26`), "#2a2030", 6));
  solid(g, box(-30, -24, 60, 22, 4), "#ffc21f", { texture: stripes, depth: 3 });
  lamp(g, 0, -34, 6, 1, pulled > 0.9 ? "#ff4030" : "#50f050");
}

export const acidBlob = (g, shape) => solid(g, shape, ACID, { outline: "#2c6a08", depth: 4 });

/** Drops that fly off (x, y) and fall as t runs from 0 to 1. */
export function acidSpray(g, x, y, reach, t) {
  times(8, (drop) => {
    const flight = (t + drop * 0.37) % 1;
    const [side, lift] = [drop % 2 ? 1 : -1, 14 + (drop % 3) * 9];
    acidBlob(
      g,
      circle(x + side * lerp(14, reach, flight), y - hump(flight) * lift + flight * 18, lerp(6, 2.5, flight)),
    );
  });
}
