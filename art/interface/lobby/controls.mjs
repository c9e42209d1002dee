// The lobby's bottom bar with the jackpot sign and the store and VIP buttons, and the carousel's arrows.
import {
  at,
  box,
  button,
  clipped,
  fill,
  gem,
  glow,
  GOLD,
  group,
  plaque,
  polygon,
  rays,
  SILVER,
  solid,
  sparkle,
  sparkles,
  stroke,
  svg,
  THEME,
  times,
  title,
} from "../../kit/index.mjs";
import { coinHeap, crown, marquee, treasureChest, VELVET } from "./ornaments.mjs";

/** The game centres the bar a tenth of the window above its bottom edge, so frames this high just reach that edge. */
const BAR_HEIGHT = 156;
const BAR_TOP = 40;

function barStrip(g, width) {
  const band = (top, height, paint) => fill(g, box(-1, top, width + 2, height), paint);
  band(BAR_TOP - 1, BAR_HEIGHT, "#1c0934");
  band(BAR_TOP, 7, GOLD);
  band(BAR_TOP + 8, BAR_HEIGHT - BAR_TOP - 8, ["#7439b8", "#44207c", "#1f0b40"]);
  band(BAR_TOP + 12, 1, "#ffd95a70");
  band(BAR_HEIGHT - 8, 1, "#ffd95a70");
}

/** The piece to the right of the store: light and a golden wing spread from its left end. */
function barPiece(g, width, height) {
  barStrip(g, width);
  clipped(g, box(0, BAR_TOP + 8, width, height), () => rays(g, 0, height, width * 0.9, { count: 36, strength: 0.22 }));
  const feather = svg("M0 0Q26-16 84-12Q64 10 0 12Z");
  times(4, (index) =>
    at(g, 4, 132 - index * 17, { rotate: -index * 15, scale: 0.72 + index * 0.09 }, () =>
      solid(g, feather, GOLD, { depth: 3, shadow: true }),
    ),
  );
}

function store(g, width, height, state) {
  const middle = width / 2;
  const niche = svg(
    `M6 ${height + 8}V72Q6 36 44 32Q${middle} 4 ${width - 44} 32Q${width - 6} 36 ${width - 6} 72V${height + 8}Z`,
  );
  const light = () => {
    rays(g, middle, 90, 190, { count: 20, strength: 0.55 });
    glow(g, middle, 70, [150, 70], "#ffd24a", 0.7);
  };
  solid(g, niche, VELVET, { texture: light });
  stroke(g, niche, "#3a1a06", 9);
  stroke(g, niche, GOLD, 6.5);
  for (const side of [-1, 1]) coinHeap(g, middle + side * 78, 98, 112, 50, { radius: 14, seed: side });
  treasureChest(g, middle, 92, 100);
  gem(g, middle - 72, 68, 16, "#3cc8ff", { rotate: -18 });
  gem(g, middle + 74, 70, 15, "#ff4f9a", { rotate: 16 });
  const content = () => title(g, "STORE", 0, -1, { size: 54, fill: ["#ffffff", "#fff3b0"], outline: "#12470a" });
  button(g, 22, 80, width - 44, 80, { colour: THEME.green, radius: 38, state, content });
  sparkles(g, [50, 24, width - 100, 50], { count: 5, size: 13, seed: 4 });
}

function jackpot(g, width, height) {
  marquee(g, 8, 6, width - 16, 104, { radius: 34 });
  title(g, "JACKPOT", width / 2, 56, { size: 56, width: width - 64 });
  // The figure is written 0.15 of the height above the bottom edge.
  plaque(g, 38, height * 0.85 - 21, width - 76, 41, { radius: 20, thickness: 4.5 });
  for (const side of [-1, 1]) coinHeap(g, width / 2 + side * (width / 2 - 34), height - 5, 58, 40, { seed: side });
  sparkle(g, width - 44, 36, 13);
}

/** It keeps to the right of its frame, to clear the time bonus in a narrow window. */
function vipButton(g, width) {
  const shield = svg("M0-40Q24-32 46-36Q52 26 0 54Q-52 26-46-36Q-24-32 0-40Z");
  at(g, width - 54, 78, () => {
    solid(g, shield, GOLD, { shadow: true, depth: 4 });
    at(g, 0, 1, { scale: 0.85 }, () =>
      solid(g, shield, "#1f5fd6", { texture: () => rays(g, 0, 0, 70, { colour: "#9fe4ff" }) }),
    );
    title(g, "VIP", 0, 1, { size: 42 });
    crown(g, 0, -50, 66);
    sparkle(g, 32, -26, 11);
  });
}

function arrow(g, width, height, paint, edge) {
  const corners = [
    [10, 8],
    [40, 8],
    [width - 4, height / 2],
    [40, height - 8],
    [10, height - 8],
    [36, height / 2],
  ];
  const shape = polygon(corners, 8);
  stroke(g, shape, "#2a1004", 10, { shadow: true });
  stroke(g, shape, edge, 7);
  solid(g, shape, paint, { depth: 7 });
}

export default function (art) {
  art.image("Panel_Down_menu_1px.png", 1, BAR_HEIGHT, barStrip);

  const sheet = art.sheet("interface_menu");
  const mirrored = (g, width, height) => at(g, width, 0, { flip: true }, () => barPiece(g, width, height));
  // At the filler's density, so that the two meet without a step.
  const likeFiller = { density: 1, trim: false };
  sheet.frame("Panel_Down_menu_Right.png", 360, BAR_HEIGHT, barPiece, likeFiller);
  sheet.frame("Panel_Down_menu_Left.png", 360, BAR_HEIGHT, mirrored, likeFiller);

  sheet.frame("Store_norm.png", 320, 176, (g, width, height) => store(g, width, height, "normal"));
  sheet.frame("Store_act.png", 320, 176, (g, width, height) => store(g, width, height, "pressed"));
  sheet.frame("Jackpot.png", 324, 140, jackpot);
  sheet.frame("BTN_menu_VIP.png", 148, 140, vipButton);

  sheet.frame("Arrow.png", 78, 116, (g, width, height) => arrow(g, width, height, THEME.green, GOLD));
  sheet.frame("Arrow_disable.png", 78, 116, (g, width, height) =>
    group(g, [0, 0, width, height], { opacity: 0.6 }, (faded) => arrow(faded, width, height, THEME.grey, SILVER)),
  );
}
