// The gem celebration, the win counter and the spinning coin.
import {
  box,
  coin,
  fill,
  gem,
  glow,
  goldStar,
  group,
  lamp,
  lerp,
  plaque,
  rays,
  rim,
  sparkle,
  star,
  stroke,
  text,
  THEME,
  times,
  title,
  wave,
} from "../kit/index.mjs";

const ICE = ["#ffffff", "#d9f7ff", "#6fd2ff", "#2f9df0"];
const COUNTER = { width: 440, height: 124 };

function brilliantTitle(g, width, height) {
  group(g, [0, 0, width, height], { glow: "#bdf0ff", glowSize: 12 }, (g) => {
    gem(g, width * 0.26, 92, 56, THEME.pink, { rotate: -18 });
    gem(g, width * 0.74, 92, 56, "#3fd47a", { rotate: 18 });
    gem(g, width * 0.5, 80, 84, "#3cc8ff");
  });
  const lettering = { size: 122, width: width - 50, fill: ICE, outline: "#10286e", rim: "#ffffff", rimWidth: 4 };
  text(g, "BRILLIANT", width / 2, 158, { ...lettering, depth: 8, shadow: { blur: 10, y: 6 } });
}

/** The gem rocks about its upright axis while a glint crosses it. */
const tumblingGem = (colour) => (g, t) => {
  gem(g, 32, 30, 27, colour, { scale: [0.8 + 0.2 * wave(t, 1, 0.25), 1] });
  sparkle(g, 32 + 14 * wave(t), 21, 12 + 4 * wave(t, 2), { colour: "#ffffff" });
};

/** White, so that the game can tint it. */
function plainStar(g, width) {
  const middle = width / 2;
  goldStar(g, middle, middle, 62, { paint: ["#ffffff", "#ffffff", "#d8d8d8"], shadow: true });
  stroke(g, star(middle, middle, 48, { inner: 0.52 }), "#ffffff90", 2);
}

function counterFrame(g, width, height) {
  fill(g, box(4, 4, width - 8, height - 8, 28), ["#d83048", "#8c1238"]);
  rim(g, 2, 2, width - 4, height - 4, { radius: 30, thickness: 5 });
  plaque(g, 24, 24, width - 48, height - 48, { radius: 14 });
}

function counterLamps(g, t, frame) {
  const { width, height } = COUNTER;
  // The game hangs this frame a little high.
  const sag = height * 0.02;
  const along = (y) => times(15, (_, share) => [lerp(34, width - 34, share), y]);
  const down = (x) => [46, height - 46].map((y) => [x, y]);
  const ring = [...along(15), ...down(width - 15), ...along(height - 15).reverse(), ...down(15).reverse()];
  ring.forEach(([x, y], index) => lamp(g, x, y + sag, 4.6, (index + frame) % 2 ? 1 : 0.15));
}

export default function (art) {
  const sheet = art.sheet("Interface_Anim_pvr");

  sheet.frame("brilliant_win.png", 660, 290, brilliantTitle, { density: 1.5 });
  sheet.frame(
    "mega_win.png",
    420,
    220,
    (g, width, height) => title(g, "WIN", width / 2, height / 2 + 8, { size: 160, rim: "#fff3b0", rimWidth: 4 }),
    { density: 1.5 },
  );
  sheet.frame(
    "mega_win_light.png",
    480,
    480,
    (g, width) => {
      const middle = width / 2;
      rays(g, middle, middle, middle, { count: 16, strength: 0.95 });
      glow(g, middle, middle, middle * 0.8, "#fff2b8", 0.95);
    },
    { density: 1.5 },
  );
  sheet.frame("brilliant_blik.png", 72, 72, (g) => sparkle(g, 36, 36, 35, { colour: "#d9f7ff" }));
  sheet.frame("Star_anim.png", 140, 140, plainStar);

  const spin = { frames: 12, delay: 0.03, width: 64, height: 64, loop: true };
  sheet.clip("anim_effect_gem_1", { ...spin, prefix: "1_gem_" }, tumblingGem("#3cc8ff"));
  sheet.clip("anim_effect_gem_2", { ...spin, prefix: "2_gem_" }, tumblingGem(THEME.pink));
  sheet.clip("anim_effect_coin_1", { ...spin, frames: 24, prefix: "1_coin_" }, (g, t) =>
    coin(g, 32, 32, 30, { turn: t }),
  );

  sheet.frame("RamkaForMoney_back.png", COUNTER.width, COUNTER.height, counterFrame);
  sheet.clip("RamkaForMoney_anim", { ...COUNTER, frames: 2, delay: 0.2, density: 1.5 }, counterLamps);
  sheet.frame("RamkaForMoney_neon.png", 48, 68, (g) => glow(g, 24, 34, [22, 33], "#c98bff", 0.9));
}
