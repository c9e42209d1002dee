// What the two halves of the bonus game share. Both draw from a machine's `setting`:
//   bear, look             the character, and the look given to cabinet()
//   apiary(g)              the place, in screen coordinates
//   hive(g), tray(g)       a hive standing on the origin, and what is left of it once it has burst
//   stand(g)               what the hive stands on, below the origin
//   barrel                 { colour, hoops }
import { at, times, trimOf, wave } from "../../kit/machine/index.mjs";
import { littleBee } from "./insects.mjs";

/**
 * A child sprite that the game puts at `place` in its parent. Its frames are drawn about the parent's point `origin`,
 * so the parts of one thing join up whatever their sizes. Both points are the game's: y runs upwards.
 */
export function childSprite({ place, anchor = [0.5, 0.5], size: [width, height], origin, density = 1.25 }) {
  const x = anchor[0] * width + origin[0] - place[0];
  const y = (1 - anchor[1]) * height - origin[1] + place[1];
  const registered = (draw) => (g, t) => at(g, x, y, () => draw(g, t));
  const clip = (art, name, options, draw) =>
    art.bonus.clip(name, { width, height, density, ...options }, registered(draw));
  return {
    frame: (art, name, draw) => art.bonus.frame(name, width, height, registered(draw), { density }),
    clip,
    /** A clip with one frame for each pose. */
    poses: (art, name, poses, options, draw) =>
      clip(art, name, { frames: poses.length, ...options }, (g, t) =>
        draw(g, poses[Math.round(t * (poses.length - 1))]),
      ),
  };
}

/** A sprite that holds children, registered in the same way. */
export const parentSprite = (size, origin, density) =>
  childSprite({ place: [0, 0], anchor: [0, 0], size, origin, density });

export const plaqueStyle = ({ look }) => ({ metal: trimOf(look.frame), fill: look.well, shadow: true });

/** Small wasps that circle (x, y), in a seamless loop over t. */
export function angryWasps(g, x, y, radius, t, size = 22) {
  times(3, (index) => {
    const turn = (index + t) / 3;
    const place = [x + wave(turn) * radius, y + wave(turn, 1, 0.25) * radius * 0.34];
    littleBee(g, ...place, size, { colour: "#ff8a14", flip: wave(turn, 1, 0.25) < 0, beat: wave(t, 2, 0.25) });
  });
}
