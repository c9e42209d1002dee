// What the captain hoards: crystals, a map, and chests that hold gold or a skeleton.
import {
  across,
  at,
  blob,
  box,
  chest,
  coin,
  gem,
  glow,
  GOLD,
  hump,
  lerp,
  phase,
  random,
  solid,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { mirrored, skull } from "./cast.mjs";

/** In the order of the game's colours. `icon` is the number in the name of its picture on the tally. */
export const CRYSTALS = [
  { name: "green", colour: "#2fd050", icon: 4 },
  { name: "blue", colour: "#2f8cff", icon: 6 },
  { name: "red", colour: "#f52a44", icon: 7 },
  { name: "white", colour: "#dfeaf8", icon: 5 },
];

const CHEST = { colour: "#b43c24" };

function hoard(g) {
  solid(g, svg("M-45 4Q-30-22-4-24Q28-22 45 4Z"), GOLD, { depth: 3 });
  const next = random("hoard");
  times(16, (_, t) => coin(g, (t - 0.5) * 76, -hump(t) * next(2, 22), 7, { turn: next(0.3), rotate: next(180) }));
  gem(g, -24, -12, 10, CRYSTALS[2].colour, { rotate: -20 });
  gem(g, 25, -8, 8, CRYSTALS[0].colour, { rotate: 18 });
}

/** A chest standing on (x, y), which opens on gold as `open` runs from 0 to 1. */
export function treasureChest(g, x, y, width, open = 0) {
  const contents = () => at(g, 0, 0, { scale: [1, phase(open, 0.1, 0.9)] }, hoard);
  chest(g, x, y, width, { ...CHEST, open, contents });
}

/** The same chest with a skeleton in it, who sits up as `rise` runs from 0 to 1. */
export function hauntedChest(g, x, y, width, { open = 1, rise = 1, jaw = 0.6 } = {}) {
  const skeleton = () => {
    glow(g, 0, -16, [46, 26], "#60ff90", rise);
    at(g, 0, 8, { scale: lerp(0.3, 1, rise) }, () => {
      mirrored(g, () => {
        tube(g, svg("M8-16L30-12L42-32"), "#f4eedc", 4);
        tube(g, svg("M42-32L36-42M42-32L43-44M42-32L49-40"), "#f4eedc", 2.2);
        tube(g, svg("M0-18Q14-20 16-10M0-10Q12-12 14-3"), "#f4eedc", 3);
      });
      skull(g, 0, -48, 22, { jaw, eyes: "#ff3020", rotate: (jaw - 0.5) * 14 });
    });
  };
  chest(g, x, y, width, { ...CHEST, open, contents: skeleton });
}

export function treasureMap(g) {
  const chart = () => {
    solid(
      g,
      blob([
        [-30, 4],
        [-20, -22],
        [4, -16],
        [26, -24],
        [33, 4],
        [14, 24],
        [-16, 24],
      ]),
      "#7cc05a",
      { depth: 3 },
    );
    stroke(g, svg("M-24 12Q-10-16-2 4T14-4"), "#5a2c14", 2.4, { dash: [3, 5] });
    stroke(g, svg("M12-18L28-2M28-18L12-2"), "#e01c1c", 5.5);
  };
  at(g, 0, 0, { rotate: -8 }, () => {
    solid(g, svg("M-42-36L-12-33L-8-27L-4-34L42-37V36L14 33L9 28L5 35L-42 37Z"), "#f6d48c", { texture: chart });
    for (const left of [-50, 37])
      solid(g, box(left, -42, 13, 84, 6), across(["#c8903c", "#ffeab8", "#b87c30"]), { depth: 2 });
  });
}
