// The super game.
import { barrelGame } from "../drellamy/barrel-game.mjs";
import { SETTING } from "./lakeside.mjs";

export default function (art) {
  barrelGame(art, SETTING);
}
