// The things of the brewery. Each stands on (x, y) unless it says otherwise.
import {
  across,
  arch,
  at,
  box,
  circle,
  clipped,
  fill,
  flame,
  glow,
  GOLD,
  innerShadow,
  IRON,
  mix,
  oval,
  PAPER,
  planks,
  polar,
  polyline,
  random,
  rivet,
  solid,
  steam,
  stroke,
  svg,
  text,
  times,
  tube,
  union,
} from "../../kit/machine/index.mjs";

export const COPPER = across(["#8a3a14", "#ffc494", "#e07c38", "#7a2e10"]);
const ALE = across(["#d87408", "#ffd440", "#f5a414", "#c06006"]);

export const mirrored = (g, draw) => [false, true].forEach((flip) => at(g, 0, 0, { flip }, draw));

/** A head of foam about (x, y), with drips down its front. */
export function foam(g, x, y, width, { bubble = width * 0.17, seed = 1 } = {}) {
  const next = random(seed);
  const count = Math.max(3, Math.round(width / bubble / 1.2));
  const lobes = times(count, (_, t) =>
    circle(x + (t - 0.5) * (width - bubble), y - next(bubble * 0.5), bubble * next(0.85, 1.15)),
  );
  const drips = times(Math.ceil(count / 4), (drip) => {
    const along = x + ((drip + next(0.2, 0.8)) / Math.ceil(count / 4) - 0.5) * (width - bubble);
    return box(along - bubble * 0.4, y, bubble * 0.8, bubble * next(1.4, 2.3), bubble * 0.4);
  });
  solid(g, union(...lobes, ...drips), ["#ffffff", "#fff8e8", "#f4dfb4"], {
    outline: "#8a6030",
    outlineWidth: 0.9,
    depth: bubble * 0.3,
  });
}

export function tankard(g, x, y, height) {
  const facets = () => {
    for (const left of [-22, -6, 10]) fill(g, box(left, -62, 11, 48, 6), ["#ffffff70", "#ffffff18"]);
    fill(g, box(-32, -9, 64, 9), "#fff4d0b0");
  };
  at(g, x, y, { scale: height / 100 }, () => {
    tube(g, svg("M26-64Q52-68 50-42Q50-18 26-20"), "#f4e4bc", 9);
    solid(g, box(-30, -80, 60, 80, [3, 3, 9, 9]), ALE, { texture: facets, depth: 4 });
    foam(g, 0, -81, 62, { bubble: 13 });
  });
}

export function bottle(g, x, y, height, colour = "#2c9a3c") {
  const label = () => {
    fill(g, box(-20, -46, 40, 30), PAPER);
    fill(g, oval(0, -31, 12, 10), "#7a3c9c");
    fill(g, svg("M0-38L6-31L0-24L-6-31Z"), GOLD);
    fill(g, box(-20, -88, 40, 14), GOLD);
    stroke(g, svg("M-11-8V-50Q-10-58-4-66"), "#ffffff80", 3);
  };
  at(g, x, y, { scale: height / 100 }, () => {
    solid(g, box(-5, -100, 10, 12, 2), "#c89050", { depth: 0 });
    solid(g, svg("M-7-92H7V-72Q18-62 18-50V-5Q18 0 13 0H-13Q-18 0-18-5V-50Q-18-62-7-72Z"), colour, {
      texture: label,
      depth: 4,
    });
  });
}

export function crateOfBottles(g, x, y, width) {
  const side = [-50, -44, 100, 44];
  at(g, x, y, { scale: width / 100 }, () => {
    ["#2c9a3c", "#a85414", "#2c9a3c", "#a85414"].forEach((colour, index) =>
      bottle(g, index * 23 - 34.5, -24, 68, colour),
    );
    solid(g, box(...side, 3), "#d89c50", {
      texture: () => planks(g, side, { colour: "#d89c50", size: 14.7 }),
      depth: 3,
    });
    mirrored(g, () => {
      solid(g, box(39, -46, 12, 46, 2), "#a86a30", { depth: 2 });
      for (const level of [-38, -8]) rivet(g, 45, level, 2);
    });
  });
}

export function sausage(g, line, width) {
  tube(g, line, "#c8482c", width);
  stroke(g, line, "#ffb090", width * 0.12, { dash: [width * 0.3, width * 0.8] });
}

export function stewPan(g, x, y, width) {
  at(g, x, y, { scale: width / 100 }, () => {
    steam(g, 0, -62, 40, 0.2);
    mirrored(g, () => tube(g, svg("M38-42Q53-44 48-30H38"), "#f0b428", 4));
    solid(g, oval(0, -52, 41, 9), "#5a200c", { depth: 0 });
    sausage(g, svg("M-22-46Q-32-62-22-74"), 13);
    sausage(g, svg("M22-46Q28-60 18-68"), 13);
    sausage(g, svg("M-2-44Q-6-62 4-78"), 13);
    solid(g, svg("M-41-52Q0-38 41-52L38-12Q36 0 0 0Q-36 0-38-12Z"), COPPER, { depth: 3 });
    tube(g, svg("M-41-52Q0-38 41-52"), "#f0a060", 4);
  });
}

/** A hop cone that hangs from (x, y). */
export function hopCone(g, x, y, length, degrees = 0) {
  const bract = svg("M0-20Q19-14 15 4Q11 16 0 22Q-11 16-15 4Q-19-14 0-20Z");
  const rows = [
    [80, [0]],
    [64, [-12, 12]],
    [47, [-21, 21, 0]],
    [30, [-26, 26, -9, 9]],
    [16, [-16, 16, 0]],
  ];
  at(g, x, y, { scale: length / 100, rotate: degrees }, () =>
    rows.forEach(([level, places], row) =>
      places.forEach((along) =>
        at(g, along, level, { rotate: -along * 0.8 }, () => {
          stroke(g, bract, "#24500c", 3);
          fill(g, bract, [mix("#6aa820", "#3c8418", row / 4), "#d0ee68"]);
        }),
      ),
    ),
  );
}

/** A pot-bellied stove whose fire flickers over t. `pipe` is the length of its flue. */
export function stove(g, x, y, height, { t = 0, pipe = 20 } = {}) {
  const iron = across(["#22202e", "#7c7c98", "#46445c", "#1a1824"]);
  const door = arch(-19, -62, 38, 38);
  at(g, x, y, { scale: height / 100 }, () => {
    solid(g, box(-11, -88 - pipe, 22, pipe + 4), iron, { depth: 0 });
    times(Math.floor(pipe / 46), (joint) => solid(g, box(-13, -130 - joint * 46, 26, 5, 2), COPPER, { depth: 0 }));
    mirrored(g, () => tube(g, svg("M20-18Q32-14 30-2H35"), "#46445c", 6));
    solid(g, svg("M-24-82Q-52-46-26-14H26Q52-46 24-82Z"), iron);
    for (const level of [-88, -18]) solid(g, box(-30, level, 60, 8, 4), COPPER, { depth: 1 });
    fill(g, door, ["#5a0c08", "#e04010"]);
    clipped(g, door, () => flame(g, 0, -20, 42, t));
    stroke(g, svg("M-7-60V-24M7-60V-24"), "#22202e", 2.2);
    stroke(g, door, GOLD, 3.5);
    glow(g, 0, -40, 44, "#ff9a30", 0.5, "screen");
  });
}

/** A candle in a dish, flickering over t. */
export function candle(g, x, y, height, t = 0) {
  at(g, x, y, { scale: height / 100 }, () => {
    tube(g, circle(30, -13, 7), "#f0b428", 3);
    solid(g, svg("M-28-10H28Q22 0 10 0H-10Q-22 0-28-10Z"), GOLD, { depth: 2 });
    solid(g, box(-10, -58, 20, 49, 3), "#f8e4b0");
    solid(g, svg("M-12-60H12V-44Q9-38 6-44V-50H0V-36Q-3-31-6-36V-50H-12Z"), "#fffaea", {
      outline: "#b89860",
      outlineWidth: 0.6,
      depth: 1,
    });
    flame(g, 0, -61, 34, t);
  });
}

/** The head of a great cask that lies on its side, centred on (x, y). */
export function caskHead(g, x, y, radius, mark) {
  const head = circle(0, 0, 82);
  at(g, x, y, { scale: radius / 100 }, () => {
    solid(g, circle(0, 0, 100), "#6e3c1c", { shadow: { blur: 14, y: 6 } });
    times(24, (stave) =>
      stroke(g, polyline([polar(0, 0, 82, stave * 15), polar(0, 0, 100, stave * 15)]), "#2a140a", 1.4),
    );
    stroke(g, circle(0, 0, 97), IRON, 7);
    clipped(g, head, () => planks(g, [-82, -82, 164, 164], { colour: "#b87838", size: 27.4, vertical: true }));
    text(g, mark, 0, -14, { size: 50, fill: "#4a220c", outline: false, opacity: 0.75 });
    innerShadow(g, head, "#1a0804e0", 14, 3, 6);
    solid(g, circle(0, 44, 11), GOLD, { shadow: true });
    tube(g, svg("M0 44V66M-11 33H11"), "#f0b428", 7);
  });
}
