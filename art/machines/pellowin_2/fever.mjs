// The frames of the fever game.
import { feverGame } from "../pellowin/fever-kit.mjs";
import { BOARD } from "./fever-board.mjs";

export default function (art) {
  feverGame(art, BOARD);
}
