// What grows and stands in the meadow.
import {
  across,
  alpha,
  arch,
  at,
  box,
  circle,
  darken,
  fill,
  groundShadow,
  leaf,
  lerp,
  lighten,
  oval,
  polar,
  radial,
  random,
  solid,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { drips } from "./honey.mjs";

const STRAW = "#f0b840";
const STEM = "#4a9e2a";

function petals(g, count, [inner, outer, width], colour, offset = 0) {
  const petal = oval(0, -(inner + outer) / 2, width, (outer - inner) / 2);
  times(count, (index) =>
    at(g, 0, 0, { rotate: ((index + offset) * 360) / count }, () => {
      stroke(g, petal, alpha(darken(colour, 0.5), 0.7), 2);
      fill(g, petal, [lighten(colour, 0.35), colour, darken(colour, 0.2)]);
    }),
  );
}

export function daisy(g, x, y, radius, colour = "#ffffff") {
  at(g, x, y, { scale: radius / 50, rotate: x }, () => petals(g, 9, [6, 50, 12], colour));
  solid(g, circle(x, y, radius * 0.3), "#ffbe1a", { outlineWidth: 0.6 });
}

export function sunflowerHead(g, x, y, radius) {
  const seeds = () =>
    times(60, (seed, t) => fill(g, circle(...polar(0, 0, Math.sqrt(t) * 21, seed * 137.5), 1.3), "#e8a040"));
  at(g, x, y, { scale: radius / 50 }, () => {
    petals(g, 13, [14, 50, 8], "#ff9c10", 0.5);
    petals(g, 13, [14, 48, 8], "#ffd21e");
    solid(g, circle(0, 0, 22), "#6e3814", { texture: seeds, depth: 5 });
  });
}

/** A sunflower that grows from (x, y), its head `lean` units to the right. */
export function sunflower(g, x, y, height, radius, lean = 0) {
  tube(g, svg(`M${x} ${y}Q${x - lean * 0.3} ${y - height * 0.6} ${x + lean} ${y - height}`), STEM, radius * 0.16);
  times(Math.floor(height / 70), (index) => leaf(g, x, y - 34 - index * 44, radius * 1.15, index % 2 ? 62 : -62, STEM));
  sunflowerHead(g, x + lean, y - height, radius);
}

/** A spire of blossoms that grows from (x, y). */
export function lupin(g, x, y, height, colour, rotate = 0) {
  at(g, x, y, { scale: height / 100, rotate }, () => {
    stroke(g, svg("M0 0V-90"), darken(STEM, 0.2), 2.5);
    for (const degrees of [-65, -30, 35, 70]) leaf(g, 0, -4, 26, degrees, STEM);
    times(9, (_, t) => {
      const tone = lighten(colour, t * 0.4);
      for (const side of [-1, 1, 0])
        fill(g, circle(side * lerp(8, 2, t), -34 - t * 62 + (side ? 0 : 3), lerp(5.4, 2.8, t)), [
          lighten(tone, 0.3),
          darken(tone, 0.25),
        ]);
    });
  });
}

/** One ring of plaited straw; the rows count upwards from the origin. */
function coil(g, half, row, crown = -3) {
  const [top, end] = [-26 - row * 22.5, half - 12];
  const shape = svg(
    `M${-end} ${top}Q0 ${top - crown} ${end} ${top}a12 12 0 0 1 0 25Q0 ${top + 32} ${-end} ${top + 25}a12 12 0 0 1 0-25Z`,
  );
  const bindings = () =>
    times(7, (stitch) =>
      stroke(g, svg(`M${(stitch - 3 + (row % 2) / 2) * half * 0.31} ${top - 2}q4 14 0 30`), "#a8641470", 2),
    );
  solid(g, shape, STRAW, { texture: bindings, depth: 6, outline: "#7a4410" });
}

export const skepTray = (g) => coil(g, 66, 0);

/** A straw hive standing on the origin, 136 wide and 150 high. */
export function skep(g) {
  tube(g, circle(0, -142, 8), darken(STRAW, 0.15), 5);
  [66, 68, 66, 61, 51].forEach((half, row) => coil(g, half, row));
  coil(g, 34, 5, 8);
  solid(g, arch(-19, -42, 38, 42), ["#1e0c04", "#5a2808"], { outline: "#b87420", outlineWidth: 3, depth: 0 });
  drips(g, -28, -118, 56, [7, 20, 11], 8);
}

/** A tree stump whose sawn top is at the origin; its foot is 62 lower. */
export function stump(g, bark = "#8a5226") {
  const ridges = () =>
    times(7, (_, t) =>
      stroke(g, svg(`M${lerp(-46, 46, t)} 4q${t * 6 - 5} 30 ${lerp(-9, 9, t)} 62`), alpha(darken(bark, 0.5), 0.6), 2),
    );
  groundShadow(g, 0, 60, 82);
  solid(g, svg("M-60 0Q-52 36-70 58Q-48 66-36 58Q-16 72 6 62Q28 70 40 59Q54 66 70 58Q52 36 60 0Z"), bark, {
    texture: ridges,
  });
  solid(g, oval(0, 0, 64, 13), "#f0c888", { depth: 2, outline: darken(bark, 0.5) });
  for (const ring of [0.35, 0.7]) stroke(g, oval(0, 0, 64 * ring, 13 * ring), "#c08c48", 1.2);
}

/** A great tree's trunk that stands on (x, y) and runs off the top of the screen; a bough reaches to the right. */
export function greatTrunk(g, x, y, bark, { flip = false } = {}) {
  const next = random(x);
  const ridges = () =>
    times(46, (index) => {
      const ridge = svg(`M${next(-70, 66)} ${next(-640, -30)}q${next(-9, 9)} 40 0 ${next(60, 120)}`);
      stroke(g, ridge, alpha(index % 3 ? darken(bark, 0.5) : lighten(bark, 0.4), 0.45), next(1.5, 3.5));
    });
  const trunk = svg(
    "M-110 0Q-58-24-56-130Q-48-330-74-470L-110-660H-20L0-520L36-660H96Q56-520 52-452Q120-496 290-502Q130-468 50-392Q40-250 56-120Q62-26 118 2Q72 12 44-6Q14 20-22-2Q-60 14-110 0Z",
  );
  groundShadow(g, x, y, 170);
  at(g, x, y, { flip }, () => solid(g, trunk, bark, { texture: ridges, depth: 20 }));
}

/** A picket fence whose feet run from (x, y) to the right. */
export function fence(g, x, y, width, height, colour = "#fff8e8") {
  const pitch = height * 0.42;
  for (const level of [0.3, 0.68])
    solid(g, box(x - 6, y - height * level, width + 12, height * 0.11), darken(colour, 0.14), {
      depth: 0,
      outlineWidth: 0.6,
    });
  times(Math.floor(width / pitch) + 1, (picket) =>
    at(g, x + picket * pitch, y, { scale: height / 100 }, () =>
      fill(g, svg("M-12 0V-84L0-100L12-84V0Z"), across([colour, colour, darken(colour, 0.22)]), {
        shadow: { blur: 3, y: 1 },
      }),
    ),
  );
}

/** A hollow in a trunk, and its tenant, which is drawn about the middle of the sill. */
export function hollow(g, x, y, bark, drawTenant) {
  solid(g, oval(x, y, 34, 48), radial(["#ffc850", "#7a3410", "#1c0c18"]), {
    outline: lighten(bark, 0.25),
    outlineWidth: 4,
    depth: 0,
  });
  at(g, x, y + 46, drawTenant);
}

/** Adds to a scenery the two posts that hold up the risk table's board; their feet are at `ground`. */
export const withPosts = (scenery, ground, colour) => (g) => {
  scenery(g);
  for (const x of [338, 1022]) {
    groundShadow(g, x, ground - 1, 34);
    solid(g, box(x - 11, 400, 22, ground - 400, [0, 0, 6, 6]), colour, { depth: 6 });
  }
};

/** A hot-air balloon, striped like a bee, its envelope centred on (x, y). */
export function balloon(g, x, y, radius) {
  const stripes = () =>
    [-30, 0, 28].forEach((level) => stroke(g, svg(`M-52 ${level}Q0 ${level + 16} 52 ${level}`), "#e8502c", 13));
  at(g, x, y, { scale: radius / 50, rotate: 5 }, () => {
    stroke(g, svg("M-14 58L-9 80M14 58L9 80"), "#7a4a26", 2);
    solid(g, box(-12, 78, 24, 16, [2, 2, 6, 6]), "#b87434", { depth: 2 });
    solid(g, svg("M-14 60C-24 40-50 28-50 0A50 50 0 0 1 50 0C50 28 24 40 14 60Z"), "#ffd83c", { texture: stripes });
  });
}

export function windmill(g, x, y, height) {
  at(g, x, y, { scale: height / 100 }, () => {
    solid(g, svg("M-20 0L-12-62H12L20 0Q0 4-20 0Z"), "#fff4dc", { depth: 5, outlineWidth: 0.6 });
    solid(g, svg("M-16-60Q-12-80 0-82Q12-80 16-60Z"), "#e04a34", { outlineWidth: 0.6 });
    fill(g, arch(-5, -15, 10, 16), "#7a4420");
    times(4, (sail) =>
      at(g, 0, -62, { rotate: 28 + sail * 90 }, () => {
        solid(g, box(0, -48, 11, 38), "#ffffff", { depth: 0, outline: "#8a6038", outlineWidth: 0.6 });
        stroke(g, svg("M0 0V-50M0-22H11M0-35H11"), "#7a4a26", 1.5);
      }),
    );
  });
}
