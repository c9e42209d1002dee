// Pictures for the bonus pages of the pay table. The game fits each into a box of about 300 x 200.
import { times } from "../motion.mjs";
import { at, clipped, innerShadow } from "../paint.mjs";
import { box } from "../shapes.mjs";
import { GOLD } from "../theme.mjs";
import { rim } from "../widgets.mjs";
import { reelField } from "./cabinet.mjs";
import { REELS } from "./layout.mjs";
import { drawSymbol } from "./symbols.mjs";

const PICTURE = { width: 300, height: 200, density: 1.25 };

/** A framed snapshot. draw(g) paints a scene, of which the area `view` (3:2 fits exactly) is shown. */
export function payPicture(art, name, view, draw) {
  const { width, height } = PICTURE;
  const [x, y, viewWidth, viewHeight] = view;
  const glass = box(2, 2, width - 4, height - 4, 12);
  const drawFramed = (g) => {
    clipped(g, glass, () =>
      at(g, width / 2, height / 2, { scale: Math.max(width / viewWidth, height / viewHeight) }, () =>
        at(g, -x - viewWidth / 2, -y - viewHeight / 2, draw),
      ),
    );
    innerShadow(g, glass, "#00000090", 8, 0, 2);
    rim(g, 0, 0, width, height, { thickness: 5 });
  };
  art.bonus.frame(name, width, height, drawFramed, PICTURE);
}

/** The reels showing three of the symbol `code` among dimmed others. `table` is the one given to symbols(). */
export function payTrigger(art, name, table, code, reels) {
  const [pitchX, pitchY] = [PICTURE.width / REELS.count, PICTURE.height / REELS.rows];
  const view = [0, 0, PICTURE.width, PICTURE.height];
  const triggerRows = [1, null, 0, null, 2];
  payPicture(art, name, view, (g) => {
    reelField(g, view, reels, GOLD);
    times(REELS.count * REELS.rows, (cell) => {
      const [reel, row] = [cell % REELS.count, Math.floor(cell / REELS.count)];
      const triggers = triggerRows[reel] === row;
      const symbol = table[triggers ? code : ((reel * 2 + row) % 6) + 1];
      const place = [4 + (reel + 0.5) * (pitchX - 1.6), 4 + (row + 0.5) * (pitchY - 2.7)];
      at(g, ...place, { opacity: triggers ? 1 : 0.45 }, () => drawSymbol(g, symbol, 0, 0, triggers ? 64 : 52));
    });
  });
}
