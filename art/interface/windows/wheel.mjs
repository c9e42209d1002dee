// The prize wheel. Its parts turn clockwise under a pointer at the top, so what they carry is laid out anticlockwise.
// The two tables follow Classes/lobby/WheelRules.
import {
  at,
  BRONZE,
  button,
  circle,
  clipped,
  darken,
  fill,
  gem,
  glow,
  GOLD,
  GOLD_TEXT,
  goldStar,
  innerShadow,
  lamp,
  lighten,
  PLATINUM,
  polar,
  polygon,
  polyline,
  radial,
  rim,
  SILVER,
  solid,
  sparkle,
  stroke,
  subtract,
  text,
  THEME,
  times,
} from "../../kit/index.mjs";

const SECTORS = [150, 1500, 300, 450, 900, 600, 50, 750, 150, 1500, 300, 450, 900, 600, 50, 750];
/** Under the pointer after each quarter turn of the ring. */
const QUARTERS = [
  { multiplier: 250, metal: PLATINUM, colour: "#0f86b8", name: "Platinum" },
  { multiplier: 10, metal: SILVER, colour: "#56628f", name: "Silver" },
  { multiplier: 2, metal: BRONZE, colour: "#93401a" },
  { multiplier: 50, metal: GOLD, colour: "#c41c30", name: "Gold" },
];

const SECTOR_COLOURS = [
  THEME.blue,
  "#2a1060",
  THEME.green,
  THEME.orange,
  THEME.red,
  THEME.teal,
  THEME.violet,
  THEME.pink,
];
const TOP_PRIZE = Math.max(...SECTORS);
const SECTOR_ANGLE = 360 / SECTORS.length;
const WHEEL_RADIUS = 194;
const RING_RADIUS = 250;
const RING_MIDDLE = 218;
const HUB_RADIUS = 62;

/** The slice of a disc that points straight up. */
const wedge = (radius, degrees) => polygon([[0, 0], ...times(13, (_, t) => polar(0, 0, radius, (t - 0.5) * degrees))]);

/** Declares a square frame that is drawn about its middle. */
const disc = (sheet, name, radius, draw, options) =>
  sheet.frame(name, 2 * radius, 2 * radius, (g) => at(g, radius, radius, draw), options);

function goldHoop(g, radius, thickness) {
  stroke(g, circle(0, 0, radius), "#4a2206", thickness + 2);
  stroke(g, circle(0, 0, radius), "#e39a16", thickness);
  stroke(g, circle(0, 0, radius), "#ffe98a", thickness * 0.45);
}

/** The digits stand one under another, so the prize reads upright when it stops. */
function sector(g, value, colour) {
  const slice = wedge(WHEEL_RADIUS, SECTOR_ANGLE);
  fill(g, slice, [lighten(colour, 0.22), colour, darken(colour, 0.55)]);
  innerShadow(g, slice, darken(colour, 0.5), 5);
  const lettering = { outline: darken(colour, 0.75), ...(value === TOP_PRIZE && { fill: GOLD_TEXT }) };
  const digits = [...String(value)];
  let [size, top] = [digits.length > 3 ? 36 : 42, -172];
  for (const digit of digits) {
    text(g, digit, 0, top + size * 0.38, { size, ...lettering });
    top += size * 0.8;
    size *= 0.88;
  }
  if (digits.length < 3) goldStar(g, 0, top + 15, 11);
}

function innerWheel(g) {
  SECTORS.forEach((value, index) =>
    at(g, 0, 0, { rotate: -index * SECTOR_ANGLE }, () =>
      sector(g, value, SECTOR_COLOURS[index % SECTOR_COLOURS.length]),
    ),
  );
  const borders = SECTORS.map((_, index) => (index + 0.5) * SECTOR_ANGLE);
  for (const angle of borders) {
    const spoke = polyline([[0, 0], polar(0, 0, WHEEL_RADIUS - 3, angle)]);
    stroke(g, spoke, "#5a2a06", 4);
    stroke(g, spoke, "#ffe07a", 2);
  }
  goldHoop(g, WHEEL_RADIUS - 3, 6);
  for (const angle of borders) {
    const peg = circle(...polar(0, 0, WHEEL_RADIUS - 6, angle), 5);
    solid(g, peg, radial(["#ffffff", "#ffe066", "#c2740a"]), { depth: 0 });
  }
}

function ringQuarter(g, { multiplier, metal, colour }) {
  const shades = [
    [0.72, darken(colour, 0.6)],
    [0.88, lighten(colour, 0.1)],
    [1, darken(colour, 0.45)],
  ];
  const band = subtract(circle(0, 0, RING_RADIUS - 2), circle(0, 0, WHEEL_RADIUS - 6));
  clipped(g, wedge(RING_RADIUS + 4, 90.2), () => fill(g, band, radial(shades)));
  const bright = metal.slice(0, 3).map(([, tone]) => tone);
  text(g, `x${multiplier}`, 0, -RING_MIDDLE, { size: 38, fill: bright, arc: RING_MIDDLE });
  for (const angle of [-36, -28, -20, 20, 28, 36]) lamp(g, ...polar(0, 0, RING_MIDDLE + 1, angle), 8);
}

function outerRing(g) {
  stroke(g, circle(0, 0, RING_RADIUS - 8), "#14052c", 16, { shadow: { blur: 8, y: 0, colour: "#0a0118" } });
  QUARTERS.forEach((quarter, index) => at(g, 0, 0, { rotate: -90 * index }, () => ringQuarter(g, quarter)));
  goldHoop(g, RING_RADIUS - 4, 8);
  times(4, (index) => at(g, 0, 0, { rotate: 45 + 90 * index }, () => goldStar(g, 0, -RING_MIDDLE - 1, 21)));
}

/** It stands from one to two of its heights above the hub: a window round the multiplier, and a point below. */
function pointer(g, width, height) {
  const level = (radius) => 2 * height - radius;
  const [middle, sill] = [width / 2, level(WHEEL_RADIUS)];
  const point = polygon(
    [
      [middle - 21, sill - 3],
      [middle + 21, sill - 3],
      [middle, sill + 17],
    ],
    3,
  );
  rim(g, middle - 56, level(RING_RADIUS - 2), 112, 58, { radius: 16, thickness: 7, shadow: true });
  solid(g, point, THEME.red, { outline: "#fff3b0", outlineWidth: 2.5, shadow: true, gloss: 0.4 });
  gem(g, middle, level(RING_RADIUS + 3), 15, "#ff3b55");
  sparkle(g, middle + 48, level(RING_RADIUS - 6), 11);
}

function hub(g) {
  solid(g, circle(0, 0, HUB_RADIUS), GOLD, { depth: 5, shadow: { blur: 8, y: 2, colour: "#000000c0" } });
  fill(g, circle(0, 0, HUB_RADIUS - 9), "#4a2206");
}

function spinButton(g, state) {
  const colour = { normal: THEME.green, pressed: darken(THEME.green, 0.25), disabled: "#7c7d90" }[state];
  const dome = radial([lighten(colour, 0.45), colour, darken(colour, 0.4)], { y: 0.35, reach: 0.65 });
  solid(g, circle(0, 0, 51), dome, { outline: darken(colour, 0.7) });
  glow(g, 0, -28, [36, 20], "#ffffff", state === "pressed" ? 0.3 : 0.8);
  const fillOfWord = state === "disabled" ? "#cfd0da" : undefined;
  text(g, "SPIN", 0, state === "pressed" ? 2 : 0, { size: 38, fill: fillOfWord, outline: darken(colour, 0.72) });
}

function smallWheel(g, metal) {
  times(8, (index) =>
    at(g, 0, 0, { rotate: 45 * index }, () =>
      fill(g, wedge(32, 45), index % 2 ? THEME.cream : (SECTOR_COLOURS[index + 2] ?? THEME.orange)),
    ),
  );
  rim(g, -35, -35, 70, 70, { radius: 35, thickness: 6, metal, shadow: true });
  solid(g, circle(0, 0, 8), metal);
  solid(
    g,
    polygon(
      [
        [-7, -39],
        [7, -39],
        [0, -23],
      ],
      1,
    ),
    THEME.red,
    { outline: "#fff3b0" },
  );
}

function offer(g, width, height, { multiplier, metal, colour, name }) {
  const bright = metal.slice(0, 3).map(([, tone]) => tone);
  const outline = darken(colour, 0.75);
  const content = () => {
    at(g, -66, 1, () => smallWheel(g, metal));
    text(g, `${name.toUpperCase()} SPIN`, 39, -25, { size: 21, width: 136, outline });
    text(g, `x${multiplier}`, 39, 13, { size: 52, fill: bright, outline });
  };
  button(g, 0, 2, width, height - 4, { colour, metal, radius: 22, content });
}

export default function (art) {
  const sheet = art.sheet("interface_2");
  disc(sheet, "circle_Out_circle.png", RING_RADIUS + 12, outerRing, { density: 1.5 });
  disc(sheet, "circle_inner_circle.png", WHEEL_RADIUS + 2, innerWheel, { density: 1.6 });
  disc(sheet, "circle_center.png", HUB_RADIUS + 14, hub);
  sheet.frame("circle_Arrow.png", 140, 134, pointer);

  const states = { normal: "normal", pressed: "active", disabled: "disable" };
  for (const [state, suffix] of Object.entries(states)) {
    disc(sheet, `circle_Spin_Btn_${suffix}.png`, 54, (g) => spinButton(g, state));
  }
  for (const quarter of QUARTERS.filter(({ name }) => name)) {
    sheet.frame(`circle_${quarter.name}Spin.png`, 236, 111, (g, width, height) => offer(g, width, height, quarter));
  }
}
