// The super game.
import { barrelGame } from "./barrel-game.mjs";
import { SETTING } from "./meadow.mjs";

export default function (art) {
  barrelGame(art, SETTING);
}
