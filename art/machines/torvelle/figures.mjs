// The tinkerer and his cat ("kot"), who appear at the reels, at the risk table and in both bonus games.
import { at, emoji, groundShadow, POSES, puppet, stageOnCabinet, stageOnRiskTable } from "../../kit/machine/index.mjs";
import { playingCat, TINKERER } from "./cast.mjs";
import { cog, spanner } from "./tools.mjs";

const TINKERER_FRAME = { width: 130, height: 142, density: 1.5 };
const PREFIX = "Torvelle_bonus_anim_Alik_";
/** The game shows the frame of this number while he rests. */
const RESTING_FRAME = 9;

const holdSpanner = (g) => at(g, 0, -16, { rotate: 90, scale: 0.6 }, spanner);
const RESTING = { leftHand: [-29, -70], rightHand: [52, -84], rightGrip: 20, rightProp: holdSpanner };

const tossedCog = (height) => ({
  leftHand: [-56, -92],
  look: [-1, -height / 90],
  leftProp: (g) => cog(g, -6, -16 - height, 14, { rotate: height }),
});
const idea = (size) => ({
  leftHand: [-56, -150],
  mood: "surprised",
  look: [-1, -1],
  leftProp: (g) => emoji(g, "light-bulb", -4, -28, size, { glow: "#ffe066", glowSize: 6 }),
});
const scratching = (level) => ({ leftHand: [-46, level], tilt: 9, mood: "sad", look: [1, -1] });
const peering = (turn) => ({ turn, lean: turn * 5, mood: "sly" });
const waving = (x) => ({ leftHand: [x, -150], tilt: 5, mood: "grin" });
const twirling = (rightGrip) => ({ rightHand: [58, -112], rightGrip, turn: 0.6, mood: "content" });

/** Each lists its drawn poses and the order in which they play; then he rests again. */
const ANIMATIONS = {
  1: { poses: [0, 40, 70].map(tossedCog), order: [0, 1, 2, 1, 0, 1, 2, 1, 0] },
  2: { poses: [scratching(-130), idea(26), idea(42)], order: [0, 0, 0, 1, 2, 2, 2, 2, 1] },
  3: { poses: [-112, -160, -174].map(scratching), order: [0, 1, 2, 1, 2, 1, 2, 0] },
  4: { poses: [-0.9, -0.4, 0.4, 0.9].map(peering), order: [1, 0, 0, 0, 1, 2, 3, 3, 3, 2] },
  5: { poses: [-52, -64, -76].map(waving), order: [0, 1, 2, 1, 0, 1, 2, 1, 0] },
  6: { poses: [30, 120, 210, 300].map(twirling), order: [0, 1, 2, 3, 0, 1, 2, 3, 0] },
  WIN: {
    poses: [
      { ...POSES.crouch, mood: "happy" },
      POSES.cheer,
      { ...POSES.cheer, jump: 12, leftFoot: [-28, -8], rightFoot: [28, -8] },
    ],
    order: [0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 1],
  },
};

function declareTinkerer(sheet) {
  const declare = (suffix, pose) => {
    const draw = (g) => {
      groundShadow(g, 65, 136, 32);
      puppet(g, TINKERER, { ...RESTING, ...pose }, 65, 137, 118);
    };
    sheet.frame(`${PREFIX}${suffix}.png`, TINKERER_FRAME.width, TINKERER_FRAME.height, draw, TINKERER_FRAME);
    return suffix;
  };
  declare(RESTING_FRAME, {});
  for (const [name, { poses, order }] of Object.entries(ANIMATIONS)) {
    const suffixes = poses.map((pose, index) => declare(`${name}_${index + 1}`, pose));
    sheet.animation(
      `Torvelle_anim_alik_${name}`,
      PREFIX,
      [...order.map((step) => suffixes[step]), RESTING_FRAME],
      0.125,
    );
  }
}

export default function (art) {
  declareTinkerer(art.cabinet);
  art.cabinet.clip(
    "Torvelle_anim_kot",
    { frames: 10, delay: 0.14, loop: true, width: 110, height: 120, density: 1.5 },
    (g, t) => {
      groundShadow(g, 50, 113, 44);
      at(g, 44, 114, { scale: 0.56 }, () => playingCat(g, t));
    },
  );
  stageOnCabinet(art, "Torvelle_anim_kot_1.png", 0.231, 0.208);
  stageOnCabinet(art, `${PREFIX}${RESTING_FRAME}.png`, 0.339, 0.235);
  stageOnRiskTable(art, "Torvelle_anim_kot_1.png", 0.203, 0.2);
  stageOnRiskTable(art, `${PREFIX}${RESTING_FRAME}.png`, 0.336, 0.235);
}
