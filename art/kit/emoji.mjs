// Shaded pictures of objects, animals and faces, by their names in the Fluent Emoji set.
import { group } from "./effects.mjs";
import { emojiCanvas } from "./emoji-store.mjs";
import { at, pixelScale } from "./paint.mjs";

/**
 * Draws an emoji centred on (x, y), the longer side of its visible part being `size`.
 * Options: anchor ([0.5, 1] stands it on y), rotate, scale and flip as for at(), and every effect of group().
 */
export function emoji(g, name, x, y, size, options = {}) {
  const { anchor = [0.5, 0.5], rotate, scale, flip, ...effects } = options;
  if (size <= 0) return;
  at(g, x, y, { rotate, scale, flip }, () => {
    const picture = emojiCanvas(name, size * pixelScale(g));
    const unit = size / Math.max(picture.width, picture.height);
    const [width, height] = [picture.width * unit, picture.height * unit];
    const area = [-anchor[0] * width, -anchor[1] * height, width, height];
    const draw = (target) => target.drawImage(picture, ...area);
    if (Object.keys(effects).length > 0) group(g, area, effects, draw);
    else draw(g);
  });
}
