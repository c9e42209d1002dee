// A machine's lobby icon: a little poster with its name, a plaque for the game's label, and its hero.
import { group } from "../effects.mjs";
import { at, clipped, fill, gloss, innerShadow } from "../paint.mjs";
import { box } from "../shapes.mjs";
import { title } from "../text.mjs";
import { plaque } from "../widgets.mjs";
import { iconFrame } from "./facts.mjs";
import { ornateFrame, trimOf } from "./frames.mjs";
import { around, grown } from "./layout.mjs";

export const ICON = { width: 270, height: 330, density: 1.5 };
/** Where the game centres its label. The poster is centred on it too. */
const LABEL = [ICON.width / 2.2, ICON.height * (1 - 0.6735)];

/** The poster's picture, in the coordinates of `background` and `hero`. The name and the label cover it above y = 0. */
export const POSTER = [-100, -102, 200, 282];
const POSTER_TOP = 26;

/**
 * Declares the icon. The look: name, frame, well and lettering as for cabinet(); background(g), which fills POSTER
 * and is cut off at the frame; hero(g), outlined, which has x -115..115 and y 0..195 and may overlap the frame.
 */
export function lobbyIcon(art, look) {
  art.icons.frame(iconFrame(art.number), ICON.width, ICON.height, (g) => drawPoster(g, look), ICON);
}

/** The icon's picture, for a frame of the size ICON. */
export function drawPoster(g, { name, frame = {}, well, lettering, background, hero }) {
  const opening = box(...grown(POSTER, 1), 8);
  at(g, LABEL[0], POSTER_TOP - POSTER[1], () => {
    clipped(g, opening, () => {
      background(g);
      fill(g, box(POSTER[0], POSTER[1], POSTER[2], 120), ["#14042090", "#14042000"]);
    });
    innerShadow(g, opening, "#000000a0", 10, 0, 2);
    gloss(g, opening, 0.12);
    ornateFrame(g, POSTER, frame, [12, 12]);
    group(g, [-120, -20, 240, 220], { outline: "#2a0f12", outlineWidth: 1.4, shadow: true }, hero);
  });
  plaque(g, ...around(...LABEL, 204, 36), { metal: trimOf(frame), fill: well, radius: 18, shadow: true });
  const style = { size: 54, width: 232, arc: 520, rim: "#fff6d8", rimWidth: 2, ...lettering };
  title(g, name.toUpperCase(), LABEL[0], 52, style);
}
