// The bonus game's backdrop, its hives and the bear who raids them.
import { hiveGame } from "../drellamy/hive-game.mjs";
import { SETTING } from "./lakeside.mjs";

export default function (art) {
  hiveGame(art, SETTING);
}
