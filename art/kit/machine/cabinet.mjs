// A machine's cabinet. One description yields its pictures and the numbers that the game places them by.
import { alpha, darken, lighten } from "../colour.mjs";
import { times } from "../motion.mjs";
import { across, fill, innerShadow } from "../paint.mjs";
import { box } from "../shapes.mjs";
import { text, textWidth, title } from "../text.mjs";
import { THEME } from "../theme.mjs";
import { plaque } from "../widgets.mjs";
import { ornateFrame, trimOf } from "./frames.mjs";
import { backdrop, CABINET_AREA, cabinetLayout, centreOf, grown, pointIn, REELS, SCREEN } from "./layout.mjs";
import { paylines } from "./paylines.mjs";

/** The frame's band: wide enough at the sides to carry the line indicators. */
const FRAME_BAND = [58, 16];
const FIELD_OVERLAP = 4;
const FIELD_ANCHOR = [0.5, 0.45];
const DESIGN_WIDTH = 1024;
const CREST_HEIGHT = 34;

/** Five drums side by side. reels: { colour, shade (at the top and bottom), texture(g, area) }. */
export function reelField(g, area, { colour = "#fff8e4", shade = darken(colour, 0.3), texture } = {}, trim) {
  const [x, y, width, height] = area;
  const pitch = width / REELS.count;
  fill(g, box(...grown(area, FIELD_OVERLAP)), [
    [0, shade],
    [0.26, colour],
    [0.5, lighten(colour, 0.12)],
    [0.74, colour],
    [1, shade],
  ]);
  texture?.(g, area);
  const edges = across([
    [0, alpha(shade, 0.7)],
    [0.14, alpha(shade, 0)],
    [0.86, alpha(shade, 0)],
    [1, alpha(shade, 0.7)],
  ]);
  times(REELS.count, (reel) => fill(g, box(x + reel * pitch, y, pitch, height), edges));
  times(REELS.count - 1, (gap) => {
    const divider = box(
      x + (gap + 1) * pitch - pitch * 0.014,
      y - FIELD_OVERLAP,
      pitch * 0.028,
      height + 2 * FIELD_OVERLAP,
    );
    fill(g, divider, across(trim), { shadow: { blur: 2, y: 0 } });
  });
}

/** Clears the reel window and shades its edge, so that the symbols roll away under the frame. */
function cutWindow(g, window) {
  const opening = box(...window, 8);
  fill(g, opening, "#000", { blend: "destination-out" });
  innerShadow(g, opening, "#1a0808b0", 10, 0, 3);
}

function drawCrest(g, name, [, top], look, lettering) {
  const width = textWidth(name, 28) + 64;
  const y = top - CREST_HEIGHT / 2 - 4;
  plaque(g, SCREEN.centre - width / 2, y - CREST_HEIGHT / 2, width, CREST_HEIGHT, { ...look, radius: 17 });
  title(g, name, SCREEN.centre, y - 1, { size: 28, ...lettering });
}

function drawPlaques(g, { message, bets }, look) {
  plaque(g, ...message, { ...look, radius: 16, thickness: 4.5 });
  for (const bet of bets) {
    plaque(g, ...bet, { ...look, radius: 9, thickness: 3 });
    const [x, y] = centreOf(bet);
    const aboveIndicators = y < SCREEN.height / 2;
    if (!aboveIndicators) text(g, "BET PER LINE", x, y + 29, { size: 14, fill: THEME.cream });
  }
}

/**
 * Declares the cabinet picture, the reel field, the paylines and their settings. The look:
 *   name                  the machine's display name
 *   scenery(g)            the place, opaque, in screen coordinates; the frame and the plaques go on top
 *   frame                 a style for ornateFrame()
 *   reels                 a style for reelField()
 *   indicators            "round", "square", "hexagon", "diamond" or "flower"
 *   well                  the dark fill of the plaques
 *   lettering             options of title() for the name
 *   crest                 false leaves out the name above the window, which is there wherever it fits
 *   foreground(g, layout) drawn last; the layout has the areas window, message and bets. The game leaves out whatever
 *                         lies more than 26 units inside the window
 *   picture               the cabinet picture's frame name, for a machine whose code asks for it by name
 */
export function cabinet(art, look) {
  const { name, scenery, frame = {}, reels, indicators = "round", well, foreground } = look;
  const { picture = `${art.codeName}_cabinet.png` } = look;
  const layout = cabinetLayout(art.number);
  const { window } = layout;
  const { crest = window[1] - CREST_HEIGHT - 4 >= SCREEN.top } = look;
  const trim = trimOf(frame);
  const plaques = { metal: trim, fill: well, shadow: true };

  const drawCabinet = (g) => {
    fill(g, box(...grown(CABINET_AREA, 1)), "#000");
    scenery(g);
    ornateFrame(g, window, { ...frame, decorate: undefined }, FRAME_BAND);
    cutWindow(g, window);
    frame.decorate?.(g, grown(window, ...FRAME_BAND));
    if (crest) drawCrest(g, name.toUpperCase(), window, plaques, look.lettering);
    drawPlaques(g, layout, plaques);
    foreground?.(g, layout);
  };
  backdrop(art, art.cabinet, picture, CABINET_AREA, drawCabinet, { scene: "cabinet", z: -10 });

  const field = `${art.codeName}_reel_field.png`;
  const fieldArea = grown(window, FIELD_OVERLAP).map(Math.round);
  const fieldPoint = pointIn(fieldArea, ...FIELD_ANCHOR);
  backdrop(art, art.cabinet, field, fieldArea, (g) => reelField(g, window, reels, trim), { scene: "cabinet", z: -12 });
  paylines(art, window, fieldPoint, { shape: indicators, trim });

  const heightFraction = (y) => (1 - y / SCREEN.height).toFixed(5);
  const reelOffset = (reel) => [`pos_s${reel + 1}_X`, (((reel - 2) * REELS.width) / DESIGN_WIDTH).toFixed(5)];
  art.settings({
    name_slots: name,
    name_fon: picture,
    name_fon_pole: field,
    Fon_pole_down_pos_Y: heightFraction(fieldPoint[1]),
    // The cells of a reel start one and a half rows below the window.
    Symbol_down_pos_Y: heightFraction(window[1] + window[3] + 1.5 * REELS.rowHeight),
    ...Object.fromEntries(times(REELS.count, reelOffset)),
  });
}
