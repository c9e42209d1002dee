// The bonus game's backdrop, its hives and the bear who raids them.
import { hiveGame } from "./hive-game.mjs";
import { SETTING } from "./meadow.mjs";

export default function (art) {
  hiveGame(art, SETTING);
}
