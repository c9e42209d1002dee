// The medal of the level-up window. The game writes the level on its middle.
import {
  at,
  circle,
  fill,
  glow,
  GOLD,
  goldStar,
  innerShadow,
  lamp,
  polar,
  radial,
  solid,
  stroke,
  THEME,
  times,
} from "../../kit/index.mjs";

const SIZE = 220;
const LAMPS = 18;
const FRAMES = 3;

function medal(g, frame) {
  glow(g, 0, 0, SIZE / 2, "#ffe680", 1);
  solid(g, circle(0, 0, 96), GOLD, { depth: 5, shadow: true });
  fill(g, circle(0, 0, 89), radial(["#ee4048", "#d02036", "#7c0a22"]));
  innerShadow(g, circle(0, 0, 89), "#3c0212", 4, 0, 2);
  times(LAMPS, (index) => {
    const behind = (frame - index + LAMPS) % FRAMES;
    lamp(g, ...polar(0, 0, 79, (index * 360) / LAMPS), 5.5, 1 - behind / FRAMES);
  });
  solid(g, circle(0, 0, 67), radial(["#7fd0ff", THEME.blue, "#123c9a"]), { outline: "#ffcf4a", outlineWidth: 3 });
  goldStar(g, 0, 0, 76, { shadow: true });
  fill(g, circle(0, 2, 34), radial(["#8a4ae0", "#3a1478"]));
  stroke(g, circle(0, 2, 34), "#6b3406", 2);
}

export default function (art) {
  const clip = {
    prefix: "LU_Circle_",
    frames: FRAMES,
    delay: 0.16,
    width: SIZE,
    height: SIZE,
    density: 1.5,
  };
  art
    .sheet("interface_animation")
    .clip("anim_level_up_fishka", clip, (g, _, frame) => at(g, SIZE / 2, SIZE / 2, () => medal(g, frame)));
}
