// The super game: two doors ("dver"), with gold behind one and a spider ("pauk") behind the other.
import {
  backdrop,
  ease,
  lerp,
  MOVES,
  placed,
  POSES,
  range,
  SCREEN,
  screenPoint,
  stroke,
  svg,
} from "../../kit/machine/index.mjs";
import { actor } from "../zandrel/monkey.mjs";
import { cobweb, door, DOOR, hoard, questionMark, sanctum } from "./bonus-props.mjs";
import { SILVER_MONKEY, spider } from "./cast.mjs";

const SCENE = placed(screenPoint(0, 0.408), [0.5, 0.45], SCREEN.width, 720);
/** The game turns the monkey about 0.298 of its frame's width; the rest is room to reach a door. */
const STAGE = { width: 290, height: 260, feet: [86, 250], tall: 184, density: 1.2 };
const AT_DOOR = { shift: 84, turn: 0.8 };

const PEERING = [
  {},
  { turn: 0.5, lean: 3, wag: 0.5 },
  { turn: 1, lean: 8, rightHand: [46, -166], leftHand: [-26, -70], wag: 1 },
];
const KNOCKING = [
  { ...MOVES.walk(0.25), shift: 42 },
  { ...AT_DOOR, lean: 6, rightHand: [58, -134] },
  { ...AT_DOOR, lean: 12, rightHand: [86, -122] },
  { ...AT_DOOR, ...POSES.hold, mood: "surprised" },
];

function drawSpider(g, t) {
  const level = lerp(50, 130, ease.back(t));
  stroke(g, svg(`M75 8V${level}`), "#dce4ff", 1.6);
  spider(g, 75, level, lerp(80, 136, t), t * 2);
}

export default function (art) {
  const sheet = art.bonus;
  backdrop(art, sheet, "Zandrel_2_Superbonus_Fon.png", SCENE, sanctum, { scene: "super" });

  const doorClip = (name, frames, delay, draw, order) =>
    sheet.clip(`Zandrel_2_Superbonus_${name}`, { ...DOOR, frames, order, delay, density: 1 }, draw);
  doorClip("dver", range(0, 3), 0.1, (g, t) => door(g, t * 0.85));
  doorClip("dver_gold", 4, 0.1, (g, t) => door(g, 1, () => hoard(g, t)));
  doorClip("dver_pautina", 2, 0.2, (g, t) => door(g, 1, () => cobweb(g, t)), [1, 2, 2, 2]);
  sheet.frames("Zandrel_2_Superbonus_vopros_", 2, 140, 140, (g, lit) => questionMark(g, 70, 70, lit), { density: 1.3 });
  sheet.clip(
    "Zandrel_2_Superbonus_pauk",
    { frames: 6, delay: 0.09, width: 150, height: 230, density: 1.2 },
    drawSpider,
  );

  const monkey = actor(sheet, SILVER_MONKEY, STAGE);
  monkey.clip("Zandrel_2_Superbonus_monkey_povorot", PEERING, { order: [1, 2, 3, 3, 3, 3, 2, 1], delay: 0.12 });
  monkey.clip("Zandrel_2_Superbonus_monkey_knock", KNOCKING, { order: [1, 2, 3, 2, 3, 2, 3, 4], delay: 0.08 });
  monkey.frame("Zandrel_2_Superbonus_monkey_eyes", {
    ...AT_DOOR,
    shift: 60,
    turn: 0.4,
    leftHand: [-70, -160],
    rightHand: [70, -160],
    mood: "grin",
  });
  monkey.frame("Zandrel_2_Superbonus_monkey_defeat", {
    ...POSES.scared,
    leftHand: [-44, -126],
    rightHand: [44, -126],
    turn: 0.6,
    shift: 30,
  });
}
