// Things that many scenes need: tubes and ropes, fire, smoke, barrels and chests.
import { alpha, darken, lighten } from "../colour.mjs";
import { glow } from "../light.mjs";
import { hump, random, times, wave } from "../motion.mjs";
import { across, at, fill, radial, solid, stroke } from "../paint.mjs";
import { box, circle, curve, oval, polygon, svg } from "../shapes.mjs";
import { GOLD, IRON } from "../theme.mjs";
import { coin } from "../treasure.mjs";

/** A line as a round, lit tube: a limb, a tail, a pipe, a branch. */
export function tube(g, line, colour, width, { outline = darken(colour, 0.6), outlineWidth = 1.2 } = {}) {
  if (outline) stroke(g, line, outline, width + 2 * outlineWidth);
  stroke(g, line, darken(colour, 0.22), width);
  times(4, (_, t) => {
    const shift = -width * (0.05 + 0.13 * t);
    const tone = t === 0 ? darken(colour, 0.08) : lighten(colour, (t - 0.33) * 0.3);
    at(g, shift, shift, () => stroke(g, line, tone, width * (0.84 - 0.6 * t)));
  });
}

/** A twisted rope along straight stretches between points; use many points for a curve. */
export function rope(g, points, width = 8, colour = "#d2a45c") {
  const strand = oval(0, 0, width * 0.72, width * 0.34, 48);
  points.slice(1).forEach(([toX, toY], index) => {
    const [x, y] = points[index];
    const length = Math.hypot(toX - x, toY - y);
    const turns = Math.max(1, Math.round(length / (width * 0.75)));
    at(g, x, y, { rotate: (Math.atan2(toY - y, toX - x) * 180) / Math.PI }, () =>
      times(turns, (turn) =>
        at(g, (turn * length) / turns, 0, () => {
          stroke(g, strand, darken(colour, 0.55), width * 0.2);
          fill(g, strand, [lighten(colour, 0.35), colour, darken(colour, 0.3)]);
        }),
      ),
    );
  });
}

export function rivet(g, x, y, radius = 4, colour = "#c9ced8") {
  fill(g, circle(x, y + radius * 0.3, radius * 1.15), "#00000070");
  fill(
    g,
    circle(x, y, radius),
    radial([lighten(colour, 0.8), colour, darken(colour, 0.5)], { x: 0.35, y: 0.3, reach: 0.75 }),
  );
}

/** A flame standing on (x, y); it flickers in a seamless loop as t runs from 0 to 1. */
export function flame(g, x, y, height, t = 0) {
  const tongue = (offset, size, paint, beat) => {
    const [sway, tip] = [wave(t, 1, beat) * 12, -100 - wave(t, 2, beat) * 9];
    const outline = svg(`M0 0C-42 0-38-42-18-62Q${sway - 6}-78 ${sway} ${tip}C${sway + 10}-74 34-56 34-30Q34 0 0 0Z`);
    at(g, offset, 0, { scale: size, rotate: offset * 0.6 }, () => fill(g, outline, paint));
  };
  at(g, x, y, { scale: height / 100 }, () => {
    glow(g, 0, -40, 62, "#ff9a2a", 0.6);
    const outer = ["#f2381a", "#ff8a1c"];
    tongue(-15, 0.68, outer, 0.3);
    tongue(15, 0.74, outer, 0.65);
    tongue(0, 1, outer, 0);
    tongue(0, 0.7, ["#ffa91f", "#ffe14a"], 0.15);
    tongue(0, 0.38, ["#fff3a0", "#ffffff"], 0.4);
  });
}

/** A billow of smoke, dust or cloud. */
export function puff(g, x, y, radius, { colour = "#ffffff", opacity = 1, seed = 1 } = {}) {
  const next = random(seed);
  const shading = radial([lighten(colour, 0.25), colour, darken(colour, 0.16)], { x: 0.38, y: 0.3, reach: 0.7 });
  at(g, x, y, { scale: radius, opacity }, () => {
    times(6, (index) =>
      fill(g, circle(wave(index / 6) * 0.55, wave(index / 6, 1, 0.75) * 0.42, next(0.36, 0.5)), shading),
    );
    fill(g, circle(0, 0, 0.52), shading);
  });
}

/** Wisps that rise from (x, y), in a seamless loop over t. */
export function steam(g, x, y, height, t = 0, { colour = "#ffffff", count = 3 } = {}) {
  times(count, (index) => {
    const offset = (index - (count - 1) / 2) * height * 0.3;
    const points = times(7, (_, up) => [x + offset + wave(up - t, 1, index * 0.3) * height * 0.08, y - up * height]);
    const fading = [alpha(colour, 0), alpha(colour, 0.75), alpha(colour, 0.1)];
    stroke(g, curve(points), fading, height * 0.09, { blur: height * 0.02 });
  });
}

/** A barrel standing on (x, y), 0.8 as wide as it is high. */
export function barrel(g, x, y, height, { colour = "#b06e30", hoops = IRON } = {}) {
  const texture = () => {
    for (const bulge of [-26, -9, 9, 26]) {
      stroke(g, svg(`M${bulge * 0.75}-92Q${bulge * 1.3}-48 ${bulge * 0.75} 2`), darken(colour, 0.5), 1.2);
    }
    for (const level of [-76, -26])
      stroke(g, svg(`M-44 ${level}Q0 ${level + 13} 44 ${level}`), hoops, 8, { shadow: { blur: 2, y: 1 } });
  };
  at(g, x, y, { scale: height / 100 }, () => {
    const staves = across([darken(colour, 0.2), lighten(colour, 0.2), colour, darken(colour, 0.35)]);
    solid(g, svg("M-31-91Q-49-48-31-7Q0 6 31-7Q49-48 31-91Z"), staves, { texture });
    solid(g, oval(0, -91, 31, 8), lighten(colour, 0.2), { depth: 0 });
    fill(g, oval(0, -90.5, 26, 5.5), [darken(colour, 0.5), darken(colour, 0.1)]);
  });
}

/** A chest standing on (x, y). `open` runs from 0 to 1; `contents(g)` replaces the gold, drawn about its mouth. */
export function chest(g, x, y, width, { open = 0, colour = "#9a5626", metal = GOLD, contents } = {}) {
  const banded = (top, height) => () => {
    times(3, (row) => fill(g, box(-50, top + ((row + 1) * height) / 4, 100, 1), darken(colour, 0.5)));
    for (const left of [-50, -28, 20, 42]) fill(g, box(left, top, 8, height), metal, { shadow: { blur: 2, y: 0 } });
  };
  const gold = () => {
    glow(g, 0, -8, 52, "#ffe066", open);
    times(11, (index, t) => coin(g, (t - 0.5) * 76, -hump(t) * 9 + (index % 2) * 5, 9, { turn: (index % 3) * 0.1 }));
  };
  const lid = Math.cos(open * Math.PI * 0.9);
  at(g, x, y, { scale: width / 100 }, () => {
    if (lid < 0) {
      const inside = polygon(
        [
          [-46, -46],
          [-50, -46 + lid * 42],
          [50, -46 + lid * 42],
          [46, -46],
        ],
        8,
      );
      solid(g, inside, darken(colour, 0.5));
      stroke(g, inside, metal, 4);
    }
    if (open > 0) {
      fill(g, box(-46, -46 - Math.min(8, open * 30), 92, 12, 3), "#1e0c06");
      at(g, 0, -46, contents ?? gold);
    }
    solid(g, box(-48, -46, 96, 46, [2, 2, 6, 6]), colour, { texture: banded(-46, 46), depth: 5 });
    if (lid >= 0) {
      const [height, foot] = [8 + 24 * lid, -46 - open * 44];
      solid(g, box(-50, foot - height, 100, height, [18, 18, 2, 2]), colour, {
        texture: banded(foot - height, height),
        depth: 5,
      });
    }
    solid(g, box(-9, -50, 18, 21, [3, 3, 9, 9]), metal, { depth: 2 });
    fill(g, svg("M-2-40a3 3 0 1 1 4 0l1 6h-6Z"), "#3a1a06");
  });
}
