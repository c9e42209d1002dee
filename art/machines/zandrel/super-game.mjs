// The super game: two chests on a deck in the treetops.
import {
  around,
  at,
  backdrop,
  box,
  clipped,
  POSES,
  SCREEN,
  screenPoint,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { CHESTS, DECK, treetops } from "./bonus-props.mjs";
import { ZANDREL } from "./cast.mjs";
import { actor } from "./monkey.mjs";

/** The game centres the heading's picture here; it is tall enough to bring the whole scene with it. */
const SCENE = around(...screenPoint(0, 0.65), SCREEN.width, 1000);
const CHEST = { width: 240, height: 250, level: screenPoint(0, 0.4)[1] };
const CHEST_FRAMES = { vopros: CHESTS.closed, total_bet: CHESTS.won, loss: CHESTS.lost };
const STAGE = { width: 200, height: 240, feet: [100, 232], tall: 190 };

const DESPAIR = [
  { ...POSES.scared, turn: 0.6, jump: 14 },
  { ...POSES.scared, turn: 0.6, lean: -12 },
  { ...POSES.sit, ...POSES.sad, y: 42 },
];

export default function (art) {
  const drawScene = (g) => clipped(g, box(...WHOLE_SCREEN), treetops);
  backdrop(art, art.bonus, "Zandrel_Superbonus_Find_A_Prize.png", SCENE, drawScene, { scene: "super" });
  for (const [name, draw] of Object.entries(CHEST_FRAMES)) {
    const drawChest = (g) => at(g, CHEST.width / 2, CHEST.height / 2 + DECK - CHEST.level, draw);
    art.bonus.frame(`Zandrel_Superbonus_${name}.png`, CHEST.width, CHEST.height, drawChest, { density: 1.3 });
  }
  const monkey = actor(art.bonus, ZANDREL, STAGE);
  monkey.frame("Zandrel_Superbonus_anim_1", { ...POSES.point, leftHand: [-26, -70] });
  monkey.frame("Zandrel_Superbonus_anim_2", {
    ...POSES.cheer,
    leftHand: [-70, -160],
    rightHand: [70, -160],
    turn: 0.3,
  });
  monkey.clip("Zandrel_Bonus_Super-Lose", DESPAIR, { order: [1, 2, 1, 2, 2, 3], delay: 0.14 });
}
