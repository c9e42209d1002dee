// The marquees of running lamps round the windows. A strip's rail lies on the frame's edge, and its length is made for
// one size of frame.
import { at, box, circle, fill, GOLD, lamp, radial, solid, star, times } from "../../kit/index.mjs";

const PHASES = [1, 2, 3];
const SECONDS_PER_PHASE = 0.16;
const SPACING = 31;
const CORNER_RADIUS = 19;
const OPTIONS = { density: 1.5 };

/** The windows anchor the level strips so that only at this height does the rail meet the edge of every frame. */
const LEVEL = { height: 100, rail: 76 };
const UPRIGHT_WIDTH = 40;

/** A rail from (0, 0) to the right, with lamps that leave room for the corner pieces. */
function rail(g, length, phase) {
  const band = (half, paint) => fill(g, box(0, -half, length, 2 * half), paint);
  band(15, "#3a1a06");
  band(14, ["#ffe98a", "#c2740a", "#c2740a", "#ffe98a"]);
  band(10.5, ["#56061a", "#b8162e", "#56061a"]);
  const gaps = Math.round(length / SPACING);
  times(gaps - 1, (index) => lamp(g, ((index + 1) * length) / gaps, 0, 6.5, (index + 4 - phase) % 3 ? 1 : 0.1));
}

function cornerPiece(g, x) {
  solid(g, circle(x, 0, CORNER_RADIUS - 1), radial(["#fffad0", "#ffe066", "#c2740a"]), { depth: 0 });
  solid(g, circle(x, 0, 13), radial(["#ff6a60", "#8c0a22"]), { depth: 0 });
  solid(g, star(x, 0, 11, { points: 4, inner: 0.42 }), GOLD, { depth: 0, outlineWidth: 0.6 });
}

export default function (art) {
  const sheet = art.sheet("interface_animation");
  const run = (name, prefix) => sheet.animation(name, prefix, PHASES, SECONDS_PER_PHASE);
  const runBack = (name, prefix) => sheet.animation(name, prefix, [...PHASES].reverse(), SECONDS_PER_PHASE);

  // A level rail ends at the corners, under the corner pieces of the uprights, which the windows draw after it.
  const level = (prefix, frameWidth) => {
    const length = frameWidth - 3;
    const draw = (g, _, phase) => at(g, CORNER_RADIUS + 1, LEVEL.rail, () => rail(g, length, phase));
    sheet.frames(prefix, PHASES, length + 2 * CORNER_RADIUS + 2, LEVEL.height, draw, OPTIONS);
  };
  const upright = (prefix, frameHeight) => {
    const length = frameHeight - 3;
    const draw = (g, _, phase) =>
      at(g, UPRIGHT_WIDTH / 2, CORNER_RADIUS + 1 + length, { rotate: -90 }, () => {
        rail(g, length, phase);
        [0, length].forEach((x) => cornerPiece(g, x));
      });
    sheet.frames(prefix, PHASES, UPRIGHT_WIDTH, length + 2 * CORNER_RADIUS + 2, draw, OPTIONS);
  };

  level("lamparamka_w821_", 420);
  run("lampa_w_1", "lamparamka_w821_");
  runBack("lampa_w_1d", "lamparamka_w821_");

  level("lamparamka_w1355_", 670);
  run("lampa_w_2", "lamparamka_w1355_");
  runBack("lampa_w_2d", "lamparamka_w1355_");

  level("lamps_wheel_level_", 988);
  run("lamps_1k", "lamps_wheel_level_");

  upright("lamparamka_h1150_", 590);
  run("lampa_h_1", "lamparamka_h1150_");

  upright("lamps_message_upright_", 350);
  run("lampa_h_3", "lamps_message_upright_");

  upright("lamps_wheel_upright_", 720);
  run("lamps_v1kd", "lamps_wheel_upright_");
  runBack("lamps_v1k", "lamps_wheel_upright_");
}
