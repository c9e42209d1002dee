// The fever game of both Pellowin machines: where its parts lie, and the frames that the game asks for.
//
// A board describes one machine's game. Its places are those of the game's FeverLayout, in screen heights.
//   ring { bottomLeft, topRight, pitch }, reels { across, height, width, symbolSize }, legend { across, height }
//   attempts: the two places of the attempts left
//   background, exit, title, drums, mark: each { frame, draw } and, where the game fixes them, a size and a place
//   symbols: for each symbol from the cheapest up, { symbol, cellFrame, reelFrame }
//   drawCell(g, symbol), drawAttempts(g, count), drawPay(g, multiplier), drawRingCell(g, draw, lit)
// The background and the drums are drawn in screen coordinates, everything else about the origin.
import {
  around,
  at,
  backdrop,
  box,
  clipped,
  drawSymbol,
  fill,
  innerShadow,
  payPicture,
  SCREEN,
  screenPoint,
  times,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";

export const EXIT = -1;
// prettier-ignore
const RING = [
  EXIT, 4, 1, 3, 0, 2, 5,
  EXIT, 0, 1, 3, 2, 0,
  EXIT, 4, 1, 0, 2, 1, 6,
  EXIT, 0, 1, 3, 2, 0,
];
const PAYS = [2, 5, 10, 20, 50, 70, 100];
const [LAST_COLUMN, TOP_ROW] = [7, 6];

/** Any higher, and the next symbol on a reel would peep in. */
const WINDOW_HEIGHT = 176;

const CELL_FRAME = [118, 98];
const ATTEMPTS_FRAME = [96, 96];
const PAY_FRAME = [92, 38];
/** The game hangs a pay's frame this many of its heights below the legend's height, to the frame's middle. */
const PAY_DROP = 0.75;

function gridPlace(cell) {
  if (cell < 7) return [cell, TOP_ROW];
  if (cell < 13) return [LAST_COLUMN, 13 - cell];
  return cell < 20 ? [20 - cell, 0] : [0, cell - 20];
}

/** The ring's cells, clockwise from the top-left corner: { symbol, centre }. */
export function ringCells({ ring: { bottomLeft, topRight, pitch } }) {
  const along = (axis, index, last) => (index === last ? topRight[axis] : bottomLeft[axis] + index * pitch[axis]);
  return RING.map((symbol, cell) => {
    const [column, row] = gridPlace(cell);
    return { symbol, centre: screenPoint(along(0, column, LAST_COLUMN), along(1, row, TOP_ROW)) };
  });
}

/** The areas of the whole ring and of the panel that it surrounds. */
export function ringAreas({ ring: { bottomLeft, topRight, pitch } }) {
  const [[left, bottom], [right, top]] = [screenPoint(...bottomLeft), screenPoint(...topRight)];
  const [width, height] = pitch.map((share) => share * SCREEN.height);
  const spanning = (cells) =>
    around((left + right) / 2, (top + bottom) / 2, right - left + cells * width, bottom - top + cells * height);
  return { outer: spanning(1), inner: spanning(-1) };
}

export const reelWindows = ({ reels }) =>
  reels.across.map((across) => around(...screenPoint(across, reels.height), reels.width, WINDOW_HEIGHT));

/** The legend from left to right: { symbol, multiplier, x, payY }. */
export const legendEntries = ({ legend, symbols }) =>
  legend.across.map((across, index) => {
    const [x, y] = screenPoint(across, legend.height);
    return {
      symbol: symbols.at(-1 - index).symbol,
      multiplier: PAYS.at(-1 - index),
      x,
      payY: y + PAY_DROP * PAY_FRAME[1],
    };
  });

const glassOf = (window) => box(...window, 10);
const shadeWindow = (g, window) => innerShadow(g, glassOf(window), "#1a0418c0", 12, 0, 3);

export function centredFrame(art, name, size, draw) {
  art.bonus.frame(name, ...size, (g, width, height) => at(g, width / 2, height / 2, draw));
}

/** Declares all the frames of a board's game. */
export function feverGame(art, board) {
  const { background, drums, exit, mark, title } = board;
  const { symbolSize } = board.reels;
  backdrop(art, art.bonus, background.frame, WHOLE_SCREEN, (g) => {
    background.draw(g);
    for (const window of reelWindows(board)) {
      fill(g, glassOf(window), "#000", { blend: "destination-out" });
      shadeWindow(g, window);
    }
  });
  backdrop(art, art.bonus, drums.frame, around(...screenPoint(...drums.place), ...drums.size), drums.draw);

  centredFrame(art, exit.frame, CELL_FRAME, exit.draw);
  centredFrame(art, mark.frame, mark.size, mark.draw);
  centredFrame(art, title.frame, title.size, title.draw);
  board.symbols.forEach(({ symbol, cellFrame, reelFrame }, index) => {
    centredFrame(art, cellFrame, CELL_FRAME, (g) => board.drawCell(g, symbol));
    centredFrame(art, reelFrame, [symbolSize, symbolSize], (g) => drawSymbol(g, symbol, 0, 0, symbolSize));
    centredFrame(art, `Pellowin_bonus_x${PAYS[index]}.png`, PAY_FRAME, (g) => board.drawPay(g, PAYS[index]));
  });
  times(3, (index) =>
    centredFrame(art, `Pellowin_bonus_${index + 1}.png`, ATTEMPTS_FRAME, (g) => board.drawAttempts(g, index + 1)),
  );
}

/** The game, less its title, with the light on `litCell` and these symbols on the reels. */
function drawGame(g, board, litCell, results) {
  board.background.draw(g);
  reelWindows(board).forEach((window, reel) => {
    const centre = screenPoint(board.reels.across[reel], board.reels.height);
    clipped(g, glassOf(window), board.drums.draw);
    drawSymbol(g, board.symbols[results[reel]].symbol, ...centre, board.reels.symbolSize);
    shadeWindow(g, window);
  });
  ringCells(board).forEach(({ symbol, centre }, cell) => {
    const draw = () => (symbol === EXIT ? board.exit.draw(g) : board.drawCell(g, board.symbols[symbol].symbol));
    at(g, ...centre, () => board.drawRingCell(g, draw, cell === litCell));
  });

  for (const place of board.attempts) at(g, ...screenPoint(...place), () => board.drawAttempts(g, 1));
  for (const { multiplier, x, payY } of legendEntries(board)) at(g, x, payY, () => board.drawPay(g, multiplier));
}

/** The pay table's pictures of the ring with its reels, and of the light on an exit. */
export function feverPayPictures(art, prefix, board) {
  const [MATCHING_CELL, EXIT_CELL] = [3, 0];
  const results = [0, RING[MATCHING_CELL], 4];
  payPicture(art, `${prefix}Pay_Table_2.png`, [173, 76, 1020, 680], (g) => {
    drawGame(g, board, MATCHING_CELL, results);
    at(g, ...screenPoint(...board.title.place), board.title.draw);
  });
  payPicture(art, `${prefix}Pay_Table_3.png`, [208, 76, 303, 202], (g) => drawGame(g, board, EXIT_CELL, results));
}
