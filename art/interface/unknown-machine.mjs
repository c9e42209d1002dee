// The lobby icon of a machine that has none of its own.
import { box, drawPoster, emoji, fill, ICON, POSTER, rays, THEME } from "../kit/machine/index.mjs";

const POSTER_LOOK = {
  name: "Slots",
  frame: { material: "marquee" },
  background(g) {
    fill(g, box(...POSTER), THEME.panel);
    rays(g, 0, 90, 190);
  },
  hero: (g) => emoji(g, "slot-machine", 0, 92, 150),
};

export default function (art) {
  art.sheet("SymbolBox").frame("machine.png", ICON.width, ICON.height, (g) => drawPoster(g, POSTER_LOOK), ICON);
}
