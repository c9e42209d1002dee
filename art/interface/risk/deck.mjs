// The parts from which the game puts a playing card together, each drawn about the origin.
import {
  at,
  box,
  capsule,
  circle,
  clipped,
  darken,
  emoji,
  fill,
  gem,
  glow,
  GOLD,
  goldStar,
  innerShadow,
  lighten,
  oval,
  polygon,
  polyline,
  range,
  rays,
  solid,
  star,
  stroke,
  svg,
  text,
  THEME,
  union,
} from "../../kit/index.mjs";

export const CARD = { width: 125, height: 178 };
export const RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"];

const RED = "#dc1f32";
const BLACK = "#2b2a45";
const stem = svg("M0 4C-2 30-8 40-20 48H20C8 40 2 30 0 4Z");

/** In the game's order. Each shape is about 100 units high. */
export const SUITS = [
  { colour: RED, drape: "#f58a14", shape: svg("M0-50Q17-22 39 0Q17 22 0 50Q-17 22-39 0Q-17-22 0-50Z") },
  {
    colour: RED,
    drape: "#e0407a",
    shape: svg("M0 47C-14 26-48 8-48-20C-48-50-8-54 0-24C8-54 48-50 48-20C48 8 14 26 0 47Z"),
  },
  {
    colour: BLACK,
    drape: "#2f9e55",
    shape: union(circle(0, -26, 22), circle(-25, 10, 22), circle(25, 10, 22), circle(0, 0, 12), stem),
  },
  {
    colour: BLACK,
    drape: "#2f74d8",
    shape: union(svg("M0-50C-14-28-45-14-45 11C-45 36-10 40 0 14C10 40 45 36 45 11C45-14 14-28 0-50Z"), stem),
  },
];

const outline = (inset) =>
  box(-CARD.width / 2 + inset, -CARD.height / 2 + inset, CARD.width - 2 * inset, CARD.height - 2 * inset, 14 - inset);

export function blankFace(g) {
  fill(g, outline(2.5), ["#ffffff", "#f7efdc"], { shadow: { blur: 2, y: 1 } });
  innerShadow(g, outline(2.5), "#b8935550", 5, -1, -2);
  stroke(g, outline(2.5), "#6b4a2a", 1.2);
}

export function back(g) {
  blankFace(g);
  const field = outline(9);
  fill(g, field, ["#d22c48", "#8c1238"]);
  clipped(g, field, () => {
    for (const x of range(-9, 9).map((step) => step * 18)) {
      for (const flip of [false, true]) {
        const thread = polyline([
          [x - 70, -90],
          [x + 70, 90],
        ]);
        at(g, 0, 0, { flip }, () => stroke(g, thread, "#ffd77a55", 1.2));
      }
    }
    glow(g, 0, 0, [60, 80], "#ff8f7a", 0.6);
  });
  innerShadow(g, field, "#3a0418a0", 7);
  stroke(g, outline(13), GOLD, 2);
  solid(g, star(0, 0, 40, { points: 12, inner: 0.84 }), GOLD, { depth: 3, shadow: true });
  solid(g, circle(0, 0, 28), THEME.purple, { depth: 7 });
  goldStar(g, 0, 1, 22);
  for (const y of [-58, 58]) gem(g, 0, y, 10, "#ffd23c", { rotate: y < 0 ? 180 : 0 });
}

export function suitSign(g, { shape, colour }, size) {
  at(g, 0, 0, { scale: size / 100 }, () => {
    solid(g, shape, [lighten(colour, 0.2), colour, darken(colour, 0.2)], { outline: darken(colour, 0.5), depth: 8 });
    clipped(g, shape, () => fill(g, oval(-16, -36, 44, 30, -20), ["#ffffff70", "#ffffff10"]));
  });
}

export function rankSign(g, rank, suit) {
  text(g, RANKS[rank], 0, -15, { size: 46, width: 46, fill: suit.colour, outline: false });
  at(g, 0, 21, { scale: 0.25 }, () => fill(g, suit.shape, suit.colour));
}

const COURT = { 9: "guard-light", 10: "princess-light", 11: "prince-light" };

/** The portrait of a jack, a queen or a king. */
export function portrait(g, rank, { drape }) {
  const frame = box(-33, -38, 66, 76, 9);
  fill(g, frame, [lighten(drape, 0.5), drape]);
  clipped(g, frame, () => {
    rays(g, 0, 0, 60, { colour: "#ffffff", strength: 0.5 });
    emoji(g, COURT[rank], 0, 40, 76, { anchor: [0.5, 1], shadow: true });
    if (RANKS[rank] === "K") at(g, 0, -8, { scale: 0.84 }, beard);
  });
  stroke(g, frame, "#6b3406", 4);
  stroke(g, frame, GOLD, 2.6);
}

function beard(g) {
  const whiskers = svg("M-17 12Q-10 21-6 16Q0 12 6 16Q10 21 17 12Q18 30 0 37Q-18 30-17 12Z");
  solid(g, whiskers, "#f1ede6", { outline: "#8f877c", outlineWidth: 0.5, depth: 3 });
  stroke(g, svg("M-4 20Q0 23 4 20"), "#a0443c", 1.8);
}

export function joker(g) {
  const field = outline(9);
  fill(g, field, ["#8a45e0", "#3c1a78"]);
  clipped(g, field, () => {
    rays(g, 0, -4, 110, { strength: 0.6 });
    solid(g, star(0, 26, 44, { points: 9, inner: 0.66 }), THEME.green, { depth: 4 });
    emoji(g, "clown-face", 0, 4, 66, { shadow: true });
    for (const [tipX, tipY, colour] of [
      [-40, -46, THEME.red],
      [40, -46, THEME.blue],
      [0, -66, THEME.yellow],
    ]) {
      solid(g, capsule(tipX * 0.35, -28, 13, tipX, tipY, 3), colour);
      solid(g, circle(tipX, tipY, 6), GOLD, { depth: 2 });
    }
    const band = [
      [-30, -27],
      [30, -27],
      [31, -15],
      [-31, -15],
    ];
    solid(g, polygon(band, 4), GOLD, { depth: 2 });
  });
  stroke(g, field, GOLD, 2.5);
  text(g, "JOKER", 0, 62, { size: 29, fill: GOLD });
}

/** A whole card face up, with its signs where the game puts them. */
export function faceUp(g, rank, suit) {
  const place = (across, up, draw) => at(g, (across - 0.5) * CARD.width, (0.5 - up) * CARD.height, draw);
  blankFace(g);
  place(0.5, 0.26, () => suitSign(g, suit, 70));
  place(0.2, 0.74, () => rankSign(g, rank, suit));
  if (rank in COURT) place(0.66, 0.73, () => portrait(g, rank, suit));
}

export const COURT_RANKS = Object.keys(COURT);
