// The super game: the miner opens one of two chests, and finds a crown or a swarm of bats.
import {
  at,
  emoji,
  glow,
  lerp,
  phase,
  placed,
  polar,
  POSES,
  screenPoint,
  solid,
  sparkles,
  svg,
  wave,
} from "../../kit/machine/index.mjs";
import { BAREHEADED_MINER, CROWNED_MINER, MINER, standing } from "./cast.mjs";
import { crown, helmet } from "./gear.mjs";
import { CHEST, treasureChest, vault } from "./halls.mjs";

const BACKDROP_SCALE = 2.02;
const FIGURE = { width: 240, height: 240, density: 1 };
/** The game throws the crown at a point left of the frame's centre, so that is where he stands. */
const FEET = [FIGURE.width / 2 - 26, FIGURE.height / 2 + 92];
const PREFIX = "quibbet_bonus_quibbet_";
const OPEN_CHEST = { width: 240, height: 330, density: 1 };

const PONDERING = { leftHand: [-34, -70], rightHand: [20, -120] };
const AT_LID = { turn: 0.8, lean: 8, leftHand: [-30, -74], leftFoot: [-22, 0], rightFoot: [24, 0] };
const helmetInHand = {
  who: BAREHEADED_MINER,
  leftHand: [-46, -72],
  leftProp: (g) => at(g, -6, 48, { scale: 0.72 }, helmet),
};
const crownInHand = (g) => at(g, 10, -20, { rotate: -30, scale: 1.18 }, crown);

/** By frame number. The game shows 13 while the crown flies and 14 once it has landed. */
const STILLS = {
  1: { ...PONDERING, look: [0, -1] },
  2: { ...PONDERING, turn: -0.6, tilt: -6, look: [-1, -1] },
  3: { ...PONDERING, turn: 0.7, tilt: 6, look: [1, -1] },
  4: { ...AT_LID, lean: 2, rightHand: [56, -104] },
  5: { ...AT_LID, rightHand: [66, -140] },
  6: { ...AT_LID, rightHand: [62, -160], squash: -0.03, mood: "surprised" },
  7: { ...POSES.cheer, turn: 0.5, jump: 12 },
  8: { ...AT_LID, ...helmetInHand, rightHand: [76, -146], mood: "grin" },
  9: { ...helmetInHand, turn: 0.4, rightHand: [68, -166], rightProp: crownInHand, mood: "happy" },
  10: { ...POSES.scared, turn: 0.6, look: [1, -1] },
  11: { ...POSES.fall, jump: 10 },
  12: { ...POSES.sit, mood: "sad", tilt: 9, turn: 0.3 },
  13: { ...helmetInHand, rightHand: [60, -160], look: [0.3, -1], mood: "surprised" },
  14: { ...helmetInHand, who: CROWNED_MINER, rightHand: [34, -70], mood: "happy" },
};

function declareMiner(art) {
  const draw = (g, _, number) => {
    const { who = MINER, ...pose } = STILLS[number];
    standing(g, who, pose, ...FEET, 170);
    if (who === CROWNED_MINER) sparkles(g, [FEET[0] - 56, 14, 112, 60], { count: 6, size: 14, seed: 3 });
  };
  art.bonus.frames(PREFIX, Object.keys(STILLS).length, FIGURE.width, FIGURE.height, draw, FIGURE);
  art.bonus.animation("quibbet_bonus2_start", PREFIX, [1, 2, 2, 2, 1, 3, 3, 3], 0.2);
  art.bonus.animation("quibbet_bonus2_select", PREFIX, [4, 4, 5, 5, 5, 6], 0.11);
  // The crown leaves the chest after six steps.
  art.bonus.animation("quibbet_bonus2_win_1", PREFIX, [7, 7, 7, 8, 8, 8, 9, 9, 9], 0.1);
  art.bonus.animation("quibbet_bonus2_lose", PREFIX, [10, 10, 11, 11, 12], 0.13);
}

function drawTreasure(g, t) {
  glow(g, 0, 4, 104 * t, "#ffd860");
  treasureChest(g, { open: t });
}

function drawBats(g, t) {
  const cobweb = () => emoji(g, "spider-web", 0, -18, 40, { opacity: phase(t, 0.4, 0.6) });
  treasureChest(g, { open: phase(t, 0, 0.5), contents: cobweb });
  const flight = phase(t, 0.2, 1);
  if (flight === 0) return;
  [-38, 36, 0].forEach((degrees, index) =>
    emoji(g, "bat", ...polar(0, 10, flight * (104 + index * 12), degrees), lerp(30, 70, flight), {
      rotate: degrees / 2,
      opacity: 1 - phase(flight, 0.8, 1),
      scale: [1, 0.85 + 0.15 * wave(t, 3, index / 3)],
      filter: "hue-rotate(260deg) brightness(0.55) contrast(1.4)",
      outline: "#ffe0f0",
      outlineWidth: 1.2,
    }),
  );
}

export default function (art) {
  const sheet = art.bonus;
  const area = placed(screenPoint(0, 0.408), [0.5, 0.45], 678 * BACKDROP_SCALE, 364 * BACKDROP_SCALE);
  sheet.frame(
    "quibbet_bonus_fon_3.jpg",
    678,
    364,
    (g) => at(g, 0, 0, { scale: 1 / BACKDROP_SCALE }, () => at(g, -area[0], -area[1], vault)),
    { density: 1.6 },
  );
  declareMiner(art);
  sheet.frame(
    "quibbet_bonus_chest_1.png",
    CHEST.width,
    CHEST.height,
    (g, width, height) => at(g, width / 2, height / 2, () => treasureChest(g)),
    { density: 1.2 },
  );
  for (const [name, draw] of [
    ["win", drawTreasure],
    ["lose", drawBats],
  ])
    sheet.clip(`quibbet_bonus_chest_${name}`, { frames: 5, delay: 0.14, ...OPEN_CHEST }, (g, t) =>
      at(g, OPEN_CHEST.width / 2, OPEN_CHEST.height / 2, () => draw(g, t)),
    );
  sheet.frame("quibbet_bonus2_crown.png", 76, 60, (g) => at(g, 38, 31, crown));
  // The game turns the arrow upside down.
  sheet.frame("quibbet_bonus_arrow.png", 64, 68, (g) =>
    solid(g, svg("M32 4L60 36H44V64H20V36H4Z"), "#5ce030", { depth: 4, outline: "#ffffff", outlineWidth: 2 }),
  );
}
