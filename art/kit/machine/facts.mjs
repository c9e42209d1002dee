// What the game's code fixes for each machine, and the art must therefore match. Keyed by machine number.
// Fractions are the game's own: measured from the bottom-left corner.

/**
 * windowTop: the reel window's top on the screen, chosen here to clear the panels, labels and figures.
 * message: the message panel, [right of the centre, height], both in screen heights.
 * bets: the bet-per-line labels, fractions of the cabinet picture.
 * oneLine: the messages are wide and low. indicatorSpread: packs the line indicators upwards, off a bet label.
 */
// prettier-ignore
export const CABINETS = {
  1:  { windowTop: 104, message: [0.332, 0.263],  bets: [[0.235, 0.909], [0.763, 0.909]] },
  2:  { windowTop: 116, message: [0.32, 0.265],   bets: [[0.235, 0.882], [0.763, 0.882]] },
  3:  { windowTop: 108, message: [0.316, 0.236],  bets: [[0.2365, 0.896], [0.763, 0.896]] },
  4:  { windowTop: 78,  message: [0, 0.34],       bets: [[0.233, 0.341], [0.766, 0.334]], oneLine: true, indicatorSpread: 0.91 },
  5:  { windowTop: 104, message: [0.293, 0.245],  bets: [[0.233, 0.908], [0.762, 0.908]] },
  6:  { windowTop: 102, message: [0.04, 0.295],   bets: [[0.247, 0.166], [0.753, 0.166]], oneLine: true },
  7:  { windowTop: 104, message: [0, 0.275],      bets: [[0.2371, 0.143], [0.7625, 0.143]], oneLine: true },
  8:  { windowTop: 104, message: [0.32, 0.243],   bets: [[0.235, 0.909], [0.763, 0.909]] },
  9:  { windowTop: 104, message: [0.332, 0.263],  bets: [[0.235, 0.904], [0.763, 0.904]] },
  10: { windowTop: 128, message: [0.295, 0.235],  bets: [[0.254, 0.886], [0.745, 0.886]] },
  11: { windowTop: 104, message: [0, 0.273],      bets: [[0.228, 0.168], [0.7695, 0.1675]], oneLine: true },
  12: { windowTop: 104, message: [0.32, 0.238],   bets: [[0.2345, 0.906], [0.762, 0.906]] },
  13: { windowTop: 104, message: [0.338, 0.262],  bets: [[0.2355, 0.9071], [0.7675, 0.9069]] },
  14: { windowTop: 78,  message: [0, 0.334],      bets: [[0.751, 0.278]], oneLine: true },
  15: { windowTop: 104, message: [0.332, 0.2105], bets: [[0.233, 0.917], [0.76, 0.917]] },
  16: { windowTop: 112, message: [0.28, 0.225],   bets: [[0.2385, 0.935], [0.7605, 0.935]] },
  17: { windowTop: 119, message: [0.19, 0.21],    bets: [[0.2405, 0.884], [0.757, 0.884]] },
};

const USUAL_SYMBOLS = [1, 2, 3, 4, 5, 6, 7, 33, 77];
const UNUSUAL_SYMBOLS = {
  3: [1, 2, 3, 4, 5, 6, 33, 76, 77],
  7: [...USUAL_SYMBOLS, 66],
  11: [...USUAL_SYMBOLS, 76],
  15: [1, 2, 3, 4, 5, 6, 7, 8, 9, 76, 77],
  17: [1, 2, 3, 4, 5, 6, 7, 8, 9, 77],
};

/** The codes on a machine's reels: ordinary ones from the cheapest up, 33 wild, 66 scatter, 76 and 77 bonus. */
export const symbolCodes = (number) => UNUSUAL_SYMBOLS[number] ?? USUAL_SYMBOLS;

// prettier-ignore
const ICON_NAMES = [
  "drellamy", "spindrel", "torvelle", "quibbet", "pellowin", "zandrel_2", "pellowin_2", "bramwick", "drellamy_2",
  "zandrel", "gorvath", "caldrovi", "brisolt", "mopple", "Yelmir", "Quessaly2", "Tavvish",
];

export const iconFrame = (number) => `Box_icon_${ICON_NAMES[number - 1]}.png`;

/**
 * cards: the dealer's card, [left of the centre, height], and firstCard, the first of the player's, in screen heights.
 * pointer: its frame and height. dealer: its frame and top-left corner on the table.
 * holder, step: the offer's text and the step number on the table. offer: the [width, height] that the text needs.
 * overlay: the height of a table that covers only the reel window and shows its texts on the message panel.
 */
// prettier-ignore
export const RISK_TABLES = {
  1:  { cards: [0.384, 0.698], pointer: ["Drellamy_1_DUBLE_RICK", 0.516], dealer: ["Drellamy_1_DUBLE_DEALER", 0.236, 0.495], holder: [0.685, 0.18], offer: [190, 66] },
  2:  { cards: [0.384, 0.628], pointer: ["Spindrel_DUBLE_PICK", 0.47], holder: [0.681, 0.177], offer: [190, 70], step: [0.559, 0.87] },
  3:  { cards: [0.384, 0.602], pointer: ["Torvelle_DUBLE_PICK", 0.452], dealer: ["Torvelle_DUBLE_DEALER", 0.245, 0.399], holder: [0.65, 0.19], offer: [220, 86], step: [0.549, 0.806] },
  4:  { cards: [0.384, 0.615], pointer: ["Quibbet_DUBLE_PICK", 0.458], dealer: ["Quibbet_DUBLE_DEALER", 0.236, 0.41], holder: [0.5, 0.212], offer: [290, 54], step: [0.595, 0.879] },
  5:  { cards: [0.375, 0.64], pointer: ["Pellowin_1_DUBLE_PICK", 0.458], dealer: ["Pellowin_1_DUBLE_DEALER", 0.247, 0.42], holder: [0.688, 0.087], offer: [200, 76], step: [0.558, 0.849] },
  6:  { cards: [0.3855, 0.656], firstCard: 0.192, pointer: ["Zandrel_2_DUBLE_PICK", 0.505], holder: [0.5, 0.31], offer: [290, 54], step: [0.555, 0.865] },
  7:  { cards: [0.39, 0.608], pointer: ["Pellowin_DUBLE_PISK", 0.44], dealer: ["Pellowin_DUBLE_DEALER", 0.236, 0.39], holder: [0.5, 0.228], offer: [380, 56], step: [0.535, 0.822] },
  8:  { cards: [0.39, 0.72], pointer: ["Bramwick_DUBLE_PICK", 0.572], dealer: ["Bramwick_DUBLE_BARMAN", 0.246, 0.57], holder: [0.682, 0.154], offer: [200, 76], step: [0.545, 0.903] },
  9:  { cards: [0.384, 0.698], pointer: ["Drellamy_1_DUBLE_RICK", 0.516], dealer: ["Drellamy_1_DUBLE_DEALER", 0.236, 0.49], holder: [0.685, 0.18], offer: [190, 70] },
  10: { cards: [0.375, 0.682], pointer: ["Zandrel_DUBLE_PICK", 0.52], dealer: ["Zandrel_DUBLE_DEALER", 0.2562, 0.495], holder: [0.618, 0.257], offer: [190, 70], step: [0.544, 0.889] },
  11: { cards: [0.392, 0.658], firstCard: 0.178, pointer: ["Gorvath_DUBLE_PICK", 0.49], holder: [0.5, 0.241], offer: [290, 54] },
  12: { cards: [0.3865, 0.66], pointer: ["Caldrovi_DUBLE_PISK", 0.48], dealer: ["Caldrovi_DUBLE_DEALER", 0.247, 0.435], holder: [0.701, 0.111], offer: [190, 70], step: [0.552, 0.84] },
  13: { cards: [0.375, 0.67], pointer: ["Brisolt_DUBLE_PICK", 0.505], dealer: ["Brisolt_DUBLE_DEALER", 0.238, 0.485], holder: [0.691, 0.184], offer: [190, 70] },
  14: { cards: [0.383, 0.626], pointer: ["Mopple_DUBLE_PISK", 0.48], dealer: ["Mopple_DUBLE_DEALER", 0.247, 0.435], holder: [0.5, 0.2], offer: [290, 54], step: [0.552, 0.835] },
  15: { cards: [0.37, 0.61], pointer: ["Yelmir_DUBLE_Pick", 0.452], dealer: ["Yelmir_DUBLE_Dealer", 0.25, 0.26], holder: [0.685, -0.28], centre: 0.61, overlay: 396 },
  16: { cards: [0.375, 0.57], pointer: ["quessaly_bonus3_pick", 0.415], dealer: ["quessaly_bonus3_dealer", 0.26, 0.4], holder: [0.618, 0.2], offer: [290, 54], step: [0.565, 0.73], ownTitle: true },
  17: { cards: [0.39, 0.63], pointer: ["Tavvish_DUBLE_Rick", 0.452], dealer: ["Tavvish_DUBLE_Dealer", 0.24, 0.32], holder: [0.605, -0.3], centre: 0.59, overlay: 394 },
};

/** The machines that show a result of the risk game as a picture: frame -> its word. */
export const RISK_RESULTS = {
  4: { Quibbet_DUBLE_WIN: "WIN", Quibbet_DUBLE_LOSE: "LOSE", Quibbet_DUBLE_FORWARD: "FORWARD" },
  6: { Zandrel_2_DUBLE_WIN_1: "WIN", Zandrel_2_DUBLE_FORWARD: "FORWARD" },
  14: { Mopple_DUBLE_WIN: "WIN", Mopple_DUBLE_FORWARD: "FORWARD" },
};
