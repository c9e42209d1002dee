// The characters: the fisherman, the polar bear, and what comes up from under the ice.
import {
  alpha,
  animalHead,
  at,
  circle,
  darken,
  face,
  fill,
  GOLD,
  humanHead,
  lerp,
  lighten,
  oval,
  polar,
  polyline,
  POSES,
  puppet,
  SILVER,
  solid,
  star,
  stroke,
  subtract,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";

const FUR = "#fff4e0";
const PARKA = "#e2452c";
const WOOD_HANDLE = "#a8692e";

function drawHood(g, colour) {
  const ruff = star(0, 1, 53, { points: 22, inner: 0.88, rounding: 4 });
  solid(g, circle(0, -60, 10), "#ffc62e");
  solid(g, subtract(ruff, oval(0, 3, 35, 36)), colour, { depth: 5, outline: "#6a4a3a" });
  times(22, (tuft) => {
    const strand = [41, 47].map((reach) => polar(0, 2, reach, (tuft * 360) / 22));
    stroke(g, polyline(strand), alpha(darken(colour, 0.35), 0.6), 1.2);
  });
}

function drawParkaTrim(g, colour) {
  stroke(g, svg("M-35-72l9 8l9-7l9 8l8-8l8 8l9-8l9 7l9-8"), "#ffd84a", 3.2);
  stroke(g, svg("M0-112V-76"), "#ffd84a", 3, { dash: [2, 7] });
  solid(g, svg("M-39-60Q0-50 39-60Q46-52 39-44Q0-33-39-44Q-46-52-39-60Z"), colour, { depth: 3, outline: "#6a4a3a" });
}

function drawSoot(g) {
  for (const smudge of [oval(-23, 15, 10, 6, 20), oval(24, 18, 8, 5, -25), oval(6, -20, 12, 4)])
    fill(g, smudge, "#2a2430b0", { blur: 1.5 });
}

const fishermanLook = (parka, fur, over) => ({
  head: humanHead({
    skin: "#f6c094",
    over,
    hair: "#8a4a1e",
    nose: 1.3,
    iris: "#2f8ae0",
    behind: (g) => solid(g, svg("M-46 0Q-44-48 0-60Q44-48 46 0Z"), parka),
  }),
  hat: (g) => drawHood(g, fur),
  outfit: (g) => drawParkaTrim(g, fur),
  shirt: parka,
  trousers: "#31507e",
  shoes: "#8a5428",
  gloves: "#ffc62e",
  girth: 1.16,
  limbs: 1.2,
});

export const FISHERMAN = fishermanLook(PARKA, FUR);
export const SINGED_FISHERMAN = fishermanLook("#8a3a30", "#8f8894", drawSoot);

const BEAR_FUR = "#eef2fa";
export const bearHead = animalHead("bear", {
  fur: BEAR_FUR,
  pale: "#ffffff",
  lining: "#a8b0d0",
  ear: circle(30, -29, 12),
  iris: "#3a78c0",
  fangs: true,
});
export const BEAR = { head: bearHead, fur: BEAR_FUR, belly: "#ffffff", girth: 1.4, limbs: 1.55, headSize: 1.2 };

/** A fishing rod that points up from its grip, `length` long. */
export function rod(g, length) {
  tube(g, svg(`M0 14V${-length}`), WOOD_HANDLE, 4);
  solid(g, circle(6, -16, 7), SILVER, { depth: 2 });
}

/** A fish about the origin, 110 long and facing right. `wag` swings its tail. */
export function fish(g, { colour = "#3fa8e8", fins = "#ff8a3c", wag = 0, mood = "smile" } = {}) {
  const scales = () => {
    fill(g, oval(6, 24, 50, 16), lighten(colour, 0.75), { blur: 3 });
    times(9, (index) => {
      const [column, row] = [Math.floor(index / 3), index % 3];
      const scale = svg(`M${column * 13 - 18} ${row * 12 - 22 + (column % 2) * 6}q-8 6 0 12`);
      stroke(g, scale, alpha(darken(colour, 0.4), 0.6), 1.4);
    });
  };
  at(g, -32, 0, { rotate: wag * 22 }, () =>
    solid(g, svg("M12-6Q-10-10-14-22L-24-25Q-15 0-24 25L-14 22Q-10 10 12 6Z"), fins),
  );
  solid(g, svg("M-18-16Q-12-42 20-34L22-18Z"), fins);
  solid(g, svg("M-38 0C-14-34 40-34 55 2C40 32-14 32-38 0Z"), colour, { texture: scales, depth: 6 });
  solid(g, svg("M14 6Q0 6-6 22Q12 22 14 6Z"), fins, { depth: 2 });
  solid(g, circle(33, -6, 8), "#ffffff", { depth: 1, outlineWidth: 0.8 });
  fill(g, circle(35, -6, 4.2), "#140a10");
  fill(g, circle(33.5, -8, 1.5), "#ffffff");
  if (mood === "smile") stroke(g, svg("M36 9Q44 13 52 6"), darken(colour, 0.65), 2);
  else solid(g, oval(48, 7, 4, 5), "#6e1420", { depth: 0 });
}

export function squid(g, wag = 0) {
  const skin = "#ff6f9c";
  times(6, (index, t) => {
    const [spread, curl] = [lerp(-1, 1, t), wag * (index % 2 ? 7 : -7)];
    const arm = svg(`M${spread * 16} 18Q${spread * 26 + curl} 62 ${spread * 52} ${54 - Math.abs(spread) * 14 + curl}`);
    tube(g, arm, darken(skin, 0.06), 9);
  });
  solid(g, svg("M0-74L36-36Q0-24-36-36Z"), darken(skin, 0.1));
  const spots = () => times(5, (spot) => fill(g, circle(...polar(0, -40, 10, spot * 72), 2.8), "#ffd0e0"));
  solid(g, svg("M0-68C22-50 32-14 30 8Q28 28 0 28Q-28 28-30 8C-32-14-22-50 0-68Z"), skin, { texture: spots });
  at(g, 0, 0, { scale: 0.8 }, () => face(g, { mood: "grin" }, { iris: "#7a3cc8", brow: "#a02858", mouthY: 14 }));
}

function drawFishTail(g, { wag }) {
  const green = "#1fc2a4";
  at(g, 40, -14, { rotate: wag * 14 }, () =>
    solid(g, svg("M-6 4Q-6-30 12-42Q20-24 14-12Q30-18 46-8Q26 12-6 4Z"), "#7ae8d8"),
  );
  const scales = () =>
    times(16, (index) =>
      stroke(g, svg(`M${(index % 4) * 13 - 26 + (index & 4)} ${(index >> 2) * 13 - 62}q6 9 12 0`), "#ffffff70", 1.5),
    );
  solid(g, svg("M-27-74Q0-62 27-74C32-48 18-26 44-20L42-6C-6 8-34-30-27-74Z"), green, { texture: scales });
}

const MERMAID = {
  head: humanHead({ skin: "#fbd0b0", hair: "#ffc83a", hairStyle: "long", iris: "#14b8ad", nose: 0.7 }),
  hat: (g) => solid(g, star(-27, -31, 14, { rotate: 12 }), "#ff6f5c"),
  outfit: drawFishTail,
  skin: "#fbd0b0",
  shirt: "#9a62e8",
  trousers: "#1fc2a4",
  shortSleeves: true,
  girth: 0.8,
  limbs: 0.8,
};

/** The mermaid about the origin, waving. */
function mermaid(g, wag = 0) {
  const pose = { ...POSES.wave, rightHand: [58 + wag * 9, -148], leftHand: [-26, -72], wag };
  puppet(g, MERMAID, pose, -4, 78, 156, { layers: ["body", "head", "hat", "leftArm", "rightArm"] });
}

/** A tambourine about the origin, 100 across. */
export function tambourine(g, shake = 0) {
  ["#e2452c", "#2fa8e8", "#ffc62e"].forEach((colour, index) =>
    tube(g, svg(`M${index * 12 - 12} 36q${shake * 10 + 6} 10 ${index * 8 - 8} 24`), colour, 5),
  );
  times(8, (jingle) => solid(g, circle(...polar(0, 0, 44, jingle * 45 + 22 + shake * 4), 8), GOLD, { depth: 2 }));
  solid(g, circle(0, 0, 42), "#b8402a", { depth: 4 });
  solid(g, circle(0, 0, 34), "#ffe9bc", { depth: 5 });
  fill(g, star(0, 0, 27, { points: 10, inner: 0.6, rounding: 0 }), "#e2452c");
  solid(g, circle(0, 0, 11), "#ffc62e", { depth: 2 });
}

/** What the holes hold, by the game's names: how to draw it about the origin, and the multiple that it stands for. */
export const CATCHES = {
  riba_mal: { sign: "riba", value: 2, draw: (g, wag) => at(g, 0, 0, { scale: 0.8 }, () => fish(g, { wag })) },
  riba_big: {
    sign: "riba_bolshaya",
    value: 5,
    draw: (g, wag) => at(g, 0, 0, { scale: 1.35 }, () => fish(g, { colour: "#ff9a24", fins: "#e2352c", wag })),
  },
  kalmar: { sign: "kalmar", value: 10, draw: squid },
  rusalka: { sign: "rusalka", value: 15, draw: mermaid },
};
