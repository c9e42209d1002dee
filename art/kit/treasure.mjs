// Coins, gems and stars, drawn the same wherever they appear.
import { darken, lighten } from "./colour.mjs";
import { times } from "./motion.mjs";
import { at, fill, innerShadow, slanted, solid, stroke } from "./paint.mjs";
import { box, circle, oval, polar, polygon, star } from "./shapes.mjs";
import { GOLD } from "./theme.mjs";

/** A gold coin. `turn` (0..1) spins it half a turn about its upright axis. */
export function coin(g, x, y, radius, { turn = 0, rotate = 0 } = {}) {
  const squash = Math.max(0.04, Math.abs(Math.cos(turn * Math.PI)));
  const edge = Math.sin(turn * Math.PI) * 9 * (turn < 0.5 ? 1 : -1);
  at(g, x, y, { scale: radius / 50, rotate }, () => {
    const rim = ["#f7c23e", "#b8690a", "#8a4a06"];
    solid(g, oval(edge, 0, 48 * squash, 48), rim, { depth: 0, outline: "#7a3e04" });
    fill(g, box(-Math.abs(edge), -48, 2 * Math.abs(edge), 96), rim);
    at(g, -edge, 0, { scale: [squash, 1] }, () => {
      solid(g, circle(0, 0, 48), slanted(["#fffbd0", "#ffd43e", "#e08e10"]), { depth: 4, outline: "#8a4a06" });
      fill(g, circle(0, 0, 37), slanted(["#e8960f", "#ffc62e", "#ffe375"]));
      innerShadow(g, circle(0, 0, 37), "#8a4a06b0", 3, 1, 2);
      const emboss = { depth: 3, outline: "#b86c08", outlineWidth: 1.5 };
      solid(g, star(0, 2, 30), slanted(["#fffde6", "#ffe066", "#f5a915"]), emboss);
    });
  });
}

/** A cut gem seen from the side, `radius` being half its width. */
export function gem(g, x, y, radius, colour = "#3cc8ff", { rotate = 0, scale = 1 } = {}) {
  const table = [-28, 0, 28].map((along) => [along, -36]);
  const girdle = [-50, -20, 20, 50].map((along) => [along, -10]);
  const tip = [0, 44];
  const facets = [
    [[girdle[0], table[0], girdle[1]], lighten(colour, 0.45)],
    [[table[0], table[1], girdle[1]], lighten(colour, 0.8)],
    [[girdle[1], table[1], girdle[2]], lighten(colour, 0.4)],
    [[table[1], table[2], girdle[2]], lighten(colour, 0.62)],
    [[girdle[2], table[2], girdle[3]], colour],
    [[girdle[0], girdle[1], tip], colour],
    [[girdle[1], girdle[2], tip], lighten(colour, 0.25)],
    [[girdle[2], girdle[3], tip], darken(colour, 0.3)],
  ];
  at(g, x, y, { rotate, scale }, () => {
    g.scale(radius / 50, radius / 50);
    stroke(g, polygon([girdle[0], table[0], table[2], girdle[3], tip]), darken(colour, 0.6), 5);
    for (const [points, tone] of facets) {
      fill(g, polygon(points), [lighten(tone, 0.15), darken(tone, 0.1)]);
      stroke(g, polygon(points), "#ffffff60", 1);
    }
  });
}

/** A faceted five-pointed star. */
export function goldStar(g, x, y, radius, { paint = GOLD, rotate = 0, shadow } = {}) {
  const shape = star(0, 0, radius, { inner: 0.52, rounding: radius * 0.14 });
  const facet = (index) => [[0, 0], polar(0, 0, radius, index * 72), polar(0, 0, radius * 0.52, index * 72 + 36)];
  const texture = () => times(5, (index) => fill(g, polygon(facet(index)), "#7a30002e"));
  at(g, x, y, { rotate }, () =>
    solid(g, shape, paint, { texture, shadow, depth: radius * 0.1, outline: "#6b3406", outlineWidth: radius * 0.05 }),
  );
}
