// A machine's table for the risk game, with its tags and result pictures.
import { alpha, darken, lighten } from "../colour.mjs";
import { sparkle } from "../light.mjs";
import { times } from "../motion.mjs";
import { at, clipped, fill, innerShadow, radial, solid, stroke } from "../paint.mjs";
import { box, polygon, polyline } from "../shapes.mjs";
import { text, title } from "../text.mjs";
import { GOLD_TEXT, THEME } from "../theme.mjs";
import { button, plaque } from "../widgets.mjs";
import { RISK_RESULTS, RISK_TABLES } from "./facts.mjs";
import { ornateFrame, trimOf } from "./frames.mjs";
import { around, backdrop, grown, pointIn, riskTableArea, SCREEN, screenPoint } from "./layout.mjs";

const CARD_PLACE = [130, 180];
const CARD_PITCH = 0.185;
const BOARD_WIDTH = 764;
const TAG = { width: 104, height: 32 };
const RESULT_LETTERING = {
  WIN: GOLD_TEXT,
  LOSE: ["#ffd0c8", "#ff5040", "#c01818"],
  FORWARD: ["#ffffff", "#9fe4ff", "#38a8f0"],
};

/** The areas and points of a machine's risk table on the screen. */
export function riskLayout(number) {
  const { cards, firstCard = 0.182, pointer, holder, offer, step, overlay } = RISK_TABLES[number];
  const table = riskTableArea(number);
  const dealerCard = screenPoint(-cards[0], cards[1]);
  const tagLevel = screenPoint(0, pointer[1])[1];
  const heading = step ? pointIn(table, ...step) : [SCREEN.centre, dealerCard[1] - 140];
  const [top, bottom] = overlay ? [table[1] + 14, table[1] + table[3] - 14] : [heading[1] + 8, tagLevel + 30];
  return {
    table,
    board: [SCREEN.centre - 3 - BOARD_WIDTH / 2, top, BOARD_WIDTH, bottom - top],
    dealerCard,
    playerCards: times(4, (card) => screenPoint(card * CARD_PITCH - firstCard, cards[1])),
    tagLevel,
    heading,
    offer: offer && around(...pointIn(table, ...holder), ...offer),
  };
}

function drawCloth(g, board, colour) {
  const [x, y, width, height] = board;
  const cloth = box(...grown(board, 2), 8);
  fill(g, cloth, radial([lighten(colour, 0.16), colour, darken(colour, 0.45)], { reach: 0.6 }));
  clipped(g, cloth, () =>
    times(Math.ceil((width + height) / 34), (index) => {
      const [start, end] = [x + index * 34 - height, x + index * 34];
      for (const ends of [
        [start, end],
        [end, start],
      ])
        stroke(
          g,
          polyline([
            [ends[0], y],
            [ends[1], y + height],
          ]),
          "#ffffff0d",
          1.5,
        );
    }),
  );
  innerShadow(g, cloth, "#000000b0", 16, 0, 4);
}

function drawCardPlace(g, [x, y], colour) {
  const place = box(...around(x, y, ...CARD_PLACE), 13);
  fill(g, place, alpha(darken(colour, 0.7), 0.55));
  stroke(g, place, alpha(lighten(colour, 0.6), 0.5), 1.5);
}

function drawHeading(g, { heading: [x, y] }, { step, ownTitle }, plaques) {
  if (!step) {
    plaque(g, ...around(x, y, 230, 46), plaques);
    return title(g, "RISK GAME", x, y - 1, { size: 30 });
  }
  const reach = ownTitle ? 198 : 178;
  plaque(g, x - reach, y - 23, reach + 42, 46, plaques);
  if (!ownTitle) title(g, "RISK STEP", x - 92, y - 1, { size: 28 });
}

const drawTag = (g, x, y, width, label, colour, metal) =>
  button(g, ...around(x, y, width, TAG.height), { label, colour, metal, size: 18, radius: 14 });

function declareTags(art, layout, { dealerLabel, metal }) {
  const { pointer, dealer } = RISK_TABLES[art.number];
  art.cabinet.frame(`${pointer[0]}.png`, TAG.width, 56, (g, width, height) => {
    solid(
      g,
      polygon(
        [
          [width / 2, 0],
          [width / 2 + 16, 17],
          [width / 2 - 16, 17],
        ],
        2,
      ),
      metal,
      { depth: 2 },
    );
    drawTag(g, width / 2, height / 2 + 2, width, "PLAYER", THEME.green, metal);
  });
  art.stage("risk", `${pointer[0]}.png`, layout.playerCards[1][0], layout.tagLevel);
  if (!dealer) return;
  // The game places the frame by its corner, so it is sized to bring the tag under the dealer's card.
  const [left, top] = pointIn(layout.table, dealer[1], dealer[2]);
  const [x, y] = [layout.dealerCard[0] - left, Math.max(TAG.height / 2, layout.tagLevel + 2 - top)];
  const draw = (g) => drawTag(g, x, y, Math.min(TAG.width, 2 * x), dealerLabel, THEME.red, metal);
  art.cabinet.frame(`${dealer[0]}.png`, Math.ceil(2 * x), Math.ceil(y + TAG.height / 2), draw);
  art.stage("risk", `${dealer[0]}.png`, left, top, { anchor: [0, 0] });
}

function declareResults(art) {
  for (const [name, word] of Object.entries(RISK_RESULTS[art.number] ?? {})) {
    art.cabinet.frame(`${name}.png`, 250, 52, (g, width, height) =>
      at(g, width / 2, height / 2, () => {
        text(g, word, 0, -1, { size: 38, fill: RESULT_LETTERING[word] });
        if (word === "WIN")
          for (const side of [-1, 1])
            [
              [58, -5, 16],
              [84, 7, 10],
            ].forEach(([x, y, size]) => sparkle(g, side * x, y, size));
      }),
    );
  }
}

/**
 * Declares "Double_BG.png", the dealer's tag, the pointer and any result pictures. The look: scenery(g), frame and
 * well as for cabinet(); cloth (a colour); dealerLabel; riskForeground(g, layout). The tables of machines 15 and 17
 * are only a board over the reel window, so they take no scenery.
 */
export function riskTable(
  art,
  { scenery, frame = {}, well, cloth = "#1f7a45", dealerLabel = "DEALER", riskForeground },
) {
  const facts = RISK_TABLES[art.number];
  const layout = riskLayout(art.number);
  const metal = trimOf(frame);
  const plaques = { metal, fill: well, shadow: true, radius: 16, thickness: 4.5 };
  const draw = (g) => {
    if (!facts.overlay) {
      fill(g, box(...grown(layout.table, 1)), "#000");
      scenery(g);
    }
    drawCloth(g, layout.board, cloth);
    ornateFrame(g, layout.board, frame, [20, 14]);
    for (const card of [layout.dealerCard, ...layout.playerCards]) drawCardPlace(g, card, cloth);
    drawHeading(g, layout, facts, plaques);
    if (layout.offer) plaque(g, ...layout.offer, plaques);
    if (!facts.dealer) drawTag(g, layout.dealerCard[0], layout.tagLevel + 2, TAG.width, dealerLabel, THEME.red, metal);
    riskForeground?.(g, layout);
  };
  backdrop(art, art.cabinet, "Double_BG.png", layout.table, draw, { scene: "risk" });
  declareTags(art, layout, { dealerLabel, metal });
  declareResults(art);
}
