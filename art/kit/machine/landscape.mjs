// The open air: sky, land, water and plants. Paint from the far distance forwards. Areas are [x, y, width, height].
import { alpha, darken, lighten, mix } from "../colour.mjs";
import { glow, sparkle } from "../light.mjs";
import { lerp, random, times, wave } from "../motion.mjs";
import { at, clipped, fill, innerShadow, radial, slanted, solid, stroke } from "../paint.mjs";
import { box, circle, oval, polar, polygon, svg, union } from "../shapes.mjs";

export const SKIES = {
  day: ["#2f8fe8", "#7ccbfa", "#dff6ff"],
  sunset: ["#3b2a86", "#b8479a", "#ff8a5a", "#ffd98a"],
  night: ["#080c30", "#1b2468", "#47459a"],
};

/** `colours` is a list of stops, such as SKIES.day. Options: stars and clouds (counts), cloudColour. */
export function sky(g, area, colours, { stars = 0, clouds = 0, cloudColour, seed = 1 } = {}) {
  const [x, y, width, height] = area;
  const next = random(seed);
  fill(g, box(...area), colours);
  times(stars, (index) => {
    const place = [x + next(width), y + next() ** 1.5 * height * 0.8];
    if (index % 7 === 0) sparkle(g, ...place, next(4, 8), { colour: "#cfe0ff" });
    else fill(g, circle(...place, next(0.6, 1.5)), alpha("#fff", next(0.4, 1)));
  });
  times(clouds, (index) => {
    const place = [x + ((index + next(0.2, 0.8)) / clouds) * width, y + height * next(0.2, 0.65)];
    cloud(g, ...place, next(130, 240), { colour: cloudColour, seed: next() });
  });
}

/** A fair-weather cloud whose flat base is centred on (x, y). */
export function cloud(g, x, y, width, { colour = "#ffffff", seed = 1 } = {}) {
  const next = random(seed);
  const lobes = [
    [-4, 21],
    [17, 16],
    [-24, 13],
  ].map(([along, radius]) => circle(along, -radius - 2, radius * next(0.88, 1.05)));
  const shape = union(box(-50, -17, 100, 17, 8.5), ...lobes);
  at(g, x, y, { scale: width / 100 }, () => {
    fill(g, shape, [lighten(colour, 0.4), colour, mix(colour, "#7a9ae0", 0.25)]);
    innerShadow(g, shape, alpha(mix(colour, "#5a70c8", 0.5), 0.6), 6, -1, -4);
  });
}

/** The sun, or with a pale colour the full moon. */
export function sun(g, x, y, radius, colour = "#ffe680") {
  glow(g, x, y, radius * 5, colour, 0.75);
  fill(g, circle(x, y, radius), radial(["#ffffff", lighten(colour, 0.6), lighten(colour, 0.15)]));
}

/** Rolling ground that fills an area, its skyline swinging through the top `rise` units. */
export function hills(g, [x, y, width, height], colour, { rise = 50, humps = 2.5, seed = 1 } = {}) {
  const next = random(seed);
  const [first, second] = [next(), next()];
  const level = (t) => y + rise * (0.5 + 0.35 * wave(t, humps, first) + 0.15 * wave(t, humps * 2.3, second));
  const skyline = times(90, (_, t) => [x - 12 + t * (width + 24), level(t)]);
  const land = polygon([...skyline, [x + width + 12, y + height], [x - 12, y + height]]);
  fill(g, land, [lighten(colour, 0.14), colour, darken(colour, 0.3)]);
  innerShadow(g, land, alpha(lighten(colour, 0.6), 0.6), 6, 0, 4);
}

/** A range of peaks that fills an area. Options: peaks, snow (a colour or false). */
export function mountains(g, [x, y, width, height], colour, { peaks = 5, snow = "#ffffff", seed = 1 } = {}) {
  const next = random(seed);
  const summits = times(peaks, (_, t) => [x + (t + next(-0.05, 0.05)) * width, y + next(0.4) * height]);
  for (const [peakX, peakY] of summits.sort((a, b) => a[1] - b[1])) {
    const tall = y + height - peakY;
    const ridge = (reach, rough) =>
      times(7, (step, t) => [peakX + reach * t + (step && next(-rough, rough)), peakY + tall * t]);
    const half = Math.max(tall * 0.9, (width / peaks) * 0.8);
    const [left, right, spine] = [ridge(-half, tall * 0.05), ridge(half, tall * 0.05), ridge(half * 0.15, tall * 0.07)];
    const body = polygon([...[...left].reverse(), ...right], 3);
    fill(g, body, [lighten(colour, 0.12), colour, lighten(colour, 0.25)]);
    clipped(g, body, () => {
      const hem = times(17, (step, t) => [
        peakX + (t - 0.5) * half * 1.3,
        peakY + tall * (step % 2 ? next(0.32, 0.44) : next(0.2, 0.28)),
      ]);
      if (snow) fill(g, polygon([[peakX - half, peakY - 4], ...hem, [peakX + half, peakY - 4]], 3), snow);
      fill(g, polygon([...spine, [peakX + half * 1.3, peakY + tall], [peakX + half, peakY - 4]]), [
        "#1a1c6058",
        "#1a1c6020",
      ]);
    });
  }
}

/** Open water with ripples that grow towards the viewer. */
export function water(g, area, colour = "#1f9ad8", { seed = 1 } = {}) {
  const [x, y, width, height] = area;
  const next = random(seed);
  fill(g, box(...area), [
    [0, lighten(colour, 0.45)],
    [0.2, colour],
    [1, darken(colour, 0.4)],
  ]);
  clipped(g, box(...area), () =>
    times(Math.ceil((width * height) / 1300), (index) => {
      const depth = next() ** 1.5;
      const half = lerp(8, 44, depth) * next(0.6, 1.3);
      const ripple = svg(`M${-half} 0Q0 ${-half * 0.2} ${half} 0Q0 ${-half * 0.02} ${-half} 0Z`);
      const tone = index % 3 ? alpha(lighten(colour, 0.8), next(0.2, 0.6)) : alpha(darken(colour, 0.5), 0.35);
      at(g, x + next(width), y + depth * height, () => fill(g, ripple, tone));
    }),
  );
}

/** A leaf that grows from (x, y), `degrees` clockwise from straight up. */
export function leaf(g, x, y, length, degrees, colour = "#4fae2e") {
  at(g, x, y, { rotate: degrees, scale: length / 100 }, () => {
    const blade = svg("M0 0C-38-20-30-72 0-100C30-72 38-20 0 0Z");
    stroke(g, blade, alpha(darken(colour, 0.6), 0.8), 5);
    fill(g, blade, [lighten(colour, 0.22), colour, darken(colour, 0.25)]);
    fill(g, svg("M0 0L0-100C30-72 38-20 0 0Z"), alpha(darken(colour, 0.5), 0.25));
    stroke(g, svg("M0-4V-82"), alpha(lighten(colour, 0.5), 0.6), 3);
  });
}

/** A mass of leaves about (x, y): a bush, a crown, a canopy. `sway` (degrees) rustles it. */
export function foliage(g, x, y, radiusX, radiusY, { colour = "#3f9e2c", leafSize = 26, sway = 0, seed = 1 } = {}) {
  const next = random(seed);
  fill(g, oval(x, y, radiusX - leafSize * 0.4, radiusY - leafSize * 0.4), darken(colour, 0.55));
  times(Math.ceil((radiusX * radiusY * 13) / leafSize ** 2), (index, t) => {
    const [turn, reach] = [index * 0.381966 + next(0.04), Math.sqrt(1 - t * 0.98)];
    const [dx, dy] = [wave(turn) * reach, -wave(turn, 1, 0.25) * reach];
    const light = -dy * 0.22 - dx * 0.1 + t * 0.14 + next(-0.08, 0.08) - 0.06;
    const tone = light > 0 ? mix(colour, "#e8ff7a", light) : darken(colour, -light * 1.4);
    const middle = [x + dx * (radiusX - leafSize * 0.4), y + dy * (radiusY - leafSize * 0.4)];
    const degrees = turn * 360 + next(-1, 1) * lerp(30, 110, t) + sway * next(0.3, 1.2);
    leaf(g, ...polar(...middle, -leafSize / 2, degrees), leafSize * next(0.85, 1.2), degrees, tone);
  });
}

/** A broad-leaved tree standing on (x, y). */
export function tree(g, x, y, height, { colour = "#3f9e2c", bark = "#7a4a26", seed = 1 } = {}) {
  const trunk = svg("M-13 0Q-5-6-5-26Q-6-40-20-56L-14-59L-1-45L10-62L16-58Q5-42 5-26Q5-6 14 0Q0 3-13 0Z");
  at(g, x, y, { scale: height / 100 }, () => solid(g, trunk, bark, { depth: 3, outlineWidth: 0.3 }));
  [
    [0, 0.8, 0.3],
    [-0.24, 0.63, 0.22],
    [0.24, 0.64, 0.23],
  ].forEach(([along, up, size], index) => {
    const leaves = { colour, leafSize: Math.max(10, height * 0.07), seed: seed + index };
    foliage(g, x + along * height, y - up * height, size * height, size * height * 0.74, leaves);
  });
}

/** A fir standing on (x, y). Options: colour, snow (a colour). */
export function fir(g, x, y, height, { colour = "#1f7a48", snow } = {}) {
  const tier = svg("M0-36Q-10-14-30-2Q-22 2-16-2Q-9 5 0 0Q9 5 16-2Q22 2 30-2Q10-14 0-36Z");
  at(g, x, y, { scale: height / 100 }, () => {
    fill(g, box(-3.5, -14, 7, 14), darken(mix(colour, "#6a3c1c", 0.6), 0.2));
    times(4, (_, t) =>
      at(g, 0, -10 - t * 62, { scale: [1 - t * 0.55, 1 - t * 0.22] }, () => {
        fill(g, tier, slanted([lighten(colour, 0.22), colour, darken(colour, 0.4)]), {
          shadow: { blur: 2, y: 1.5, colour: "#00100c60" },
        });
        if (snow) clipped(g, tier, () => fill(g, svg("M-32-40H32V-10Q18-4 12-10Q2-3-6-10Q-16-3-32-8Z"), snow));
      }),
    );
  });
}

/** Tufts of grass scattered over an area; `flowers` is a list of colours. */
export function grass(g, [x, y, width, height], { colour = "#58b830", size = 18, flowers = [], seed = 1 } = {}) {
  const next = random(seed);
  const tuft = svg("M-3 0Q-4-5-8-8Q-3-7-1.5-3Q-2-8 0-12Q2-8 1.5-3Q4-7 8-8Q4-5 3 0Z");
  times(Math.ceil((width * Math.max(height, 30)) / 600), (index, depth) =>
    at(g, x + next(width), y + depth * height, { scale: (size / 12) * lerp(0.6, 1.2, depth) * next(0.7, 1.1) }, () => {
      fill(g, tuft, [lighten(colour, next(0.3)), darken(colour, next(0.2, 0.4))]);
      if (flowers.length === 0 || index % 6 > 0) return;
      const petals = next.pick(flowers);
      times(5, (petal) => fill(g, circle(wave(petal / 5) * 2.3, -11 + wave(petal / 5, 1, 0.25) * 2.3, 1.7), petals));
      fill(g, circle(0, -11, 1.4), "#ffc821");
    }),
  );
}
