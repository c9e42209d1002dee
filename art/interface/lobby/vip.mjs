// The three VIP windows: headers, tier medals, the progress bar, the benefits table and the buttons.
import {
  across,
  alpha,
  box,
  BRONZE,
  buttonFrames,
  circle,
  fill,
  gloss,
  glow,
  GOLD,
  GOLD_TEXT,
  panel,
  plaque,
  PLATINUM,
  polar,
  rays,
  SILVER,
  solid,
  sparkle,
  sparkles,
  star,
  svg,
  text,
  THEME,
  times,
  title,
} from "../../kit/index.mjs";
import { crown, marquee, pointsBadge } from "./ornaments.mjs";

const TIERS = [
  { name: "Bronze", metal: BRONZE, enamel: "#1d8a4a", jewel: "#6dff9a", lettering: ["#ffe9d0", "#f0a860", "#d07a34"] },
  {
    name: "Silver",
    metal: SILVER,
    enamel: "#1f5fd6",
    jewel: "#4fc3ff",
    lettering: ["#ffffff", "#e4ebf3", "#a9b6c8"],
    points: "600",
  },
  { name: "Gold", metal: GOLD, enamel: "#c4142e", jewel: "#ff3b5c", lettering: GOLD_TEXT, points: "7 500" },
  {
    name: "Platinum",
    metal: PLATINUM,
    enamel: "#3a1a8c",
    jewel: "#c77dff",
    lettering: ["#ffffff", "#c8f2ff", "#7cc8f0"],
    points: "55 000",
  },
];

const MEDAL = 108;
const PROGRESS = { width: 540, height: 54 };
const SLICED = { trim: false };
/** For the wide pieces, which would not fit the lobby's sheet at the usual density. */
const WIDE = { density: 1.5 };

/** Each tier's medal has more points and more stars than the last. */
function medal(g, { metal, enamel, jewel }, rank) {
  const middle = MEDAL / 2;
  const burst = star(middle, middle + 0.5, 49, { points: 10 + 2 * rank, inner: 0.84 - 0.02 * rank, rounding: 3 });
  solid(g, burst, metal, { depth: 3, shadow: { blur: 2, y: 1.5 } });
  solid(g, circle(middle, middle, 39), metal, { depth: 2, outlineWidth: 0.7 });
  solid(g, circle(middle, middle, 34), enamel, { texture: () => rays(g, middle, middle, 44, { strength: 0.4 }) });
  crown(g, middle, middle - 6, 52, { metal, jewel });
  times(rank + 1, (index) => {
    const place = polar(middle, middle, 24, 180 + (index - rank / 2) * 27);
    solid(g, star(...place, 6), metal, { depth: 0, outlineWidth: 0.6 });
  });
  sparkle(g, middle - 28, middle - 30, 8 + 2 * rank);
}

function header(g, width, height, words) {
  marquee(g, 34, 18, width - 40, height - 36, { radius: 36 });
  title(g, words, width / 2 + 46, height / 2, { size: 56, width: width - 170 });
  crown(g, 66, height / 2 - 4, 122, { rotate: -12 });
  sparkles(g, [14, 14, 110, 80], { count: 4, size: 14, seed: 3 });
}

function progressFill(g, width, height) {
  const bar = box(6, 6, width - 12, height - 12, height);
  fill(g, bar, ["#b6f56a", "#46b81f", "#23860f", "#54c828"]);
  gloss(g, bar, 0.55);
}

function tierArt(art) {
  const lobby = art.sheet("interface_menu");
  // The shop shows the tier's name too, and it opens over a cabinet.
  const resident = art.sheet("interface");
  TIERS.forEach((tier, rank) => {
    const { name, lettering, points } = tier;
    lobby.frame(`Icon_${name}_Status.png`, MEDAL, MEDAL, (g) => medal(g, tier, rank));
    resident.frame(`Status_${name}_Txt.png`, 180, 33, (g, width) =>
      text(g, name.toUpperCase(), width / 2, 15.5, { size: 32, fill: lettering }),
    );
    if (!points) return;
    lobby.frame(`Txt_character_${name.toLowerCase()}.png`, 14 + 15 * points.length, 30, (g, width) =>
      text(g, points, width / 2, 14, { size: 28, width, fill: lettering }),
    );
  });
  lobby.frame("Icon_Vip_points.png", 32, 32, pointsBadge);
  lobby.frame(
    "Active_status_star.png",
    200,
    200,
    (g) => {
      glow(g, 100, 100, 100, "#ffc030", 1);
      rays(g, 100, 100, 100, { count: 16, strength: 1 });
      sparkles(g, [24, 24, 152, 152], { count: 12, seed: 7 });
    },
    { density: 1 },
  );
}

function overviewArt(sheet) {
  const { width, height } = PROGRESS;
  const recess = (g) => plaque(g, 0, 0, 140, 130, { radius: 26, thickness: 3, fill: ["#1c0a3c", "#2c1258"] });
  sheet.frame("Podloga_rubber.png", 140, 130, recess, SLICED);
  sheet.frame("Status_razdelitel.png", 4, 170, (g) =>
    fill(g, box(1, 0, 2, 170), ["#ffd95a00", "#ffd95a", "#ffd95a00"]),
  );
  sheet.frame("Progressbar_bg.png", width, height, (g) => plaque(g, 0, 0, width, height, { radius: 27, thickness: 5 }));
  sheet.frame("Progressbar_progress.png", width, height, progressFill, SLICED);
  sheet.frame("VIP_arrow.png", 46, 44, (g) =>
    solid(g, svg("M4 15H22V4L43 22L22 40V29H4Z"), GOLD, { depth: 2.5, shadow: { blur: 2, y: 1.5 } }),
  );
}

function benefitsArt(sheet) {
  const selector = (g) => {
    const fading = (colour) => [alpha(colour, 0), [0.33, colour], [0.67, colour], alpha(colour, 0)];
    fill(g, box(0, 0, 90, 90), fading("#ff5fc870"));
    for (const x of [0, 87]) fill(g, box(x, 0, 3, 90), fading("#ffe066"));
  };
  sheet.frame("Benefits_rubber_selector.png", 90, 90, selector, SLICED);
  sheet.frame(
    "Benefits_rubber_bg.png",
    16,
    16,
    (g) => fill(g, box(0, 0, 16, 16, 2), ["#14062cc0", "#241040a0"]),
    SLICED,
  );
  sheet.frame("Benefits_rubber_razdelitel.png", 44, 2, (g) =>
    fill(g, box(0, 0.25, 44, 1.5), across(["#ffd95a10", "#ffd95ad0", "#ffd95ad0", "#ffd95a10"])),
  );
}

export default function (art) {
  const sheet = art.sheet("interface_menu");
  sheet.frame("Vip_header.png", 420, 140, (g, width, height) => header(g, width, height, "VIP-КЛУБ"), WIDE);
  sheet.frame("Vip_header_en.png", 420, 140, (g, width, height) => header(g, width, height, "VIP CLUB"), WIDE);
  sheet.frame(
    "shapka_3.png",
    626,
    76,
    (g, width) =>
      panel(g, 2, 4, width - 8, 64, {
        radius: 32,
        thickness: 6,
        fill: ["#3f8cf5", "#1a4fc0", "#122f86"],
        shadow: true,
      }),
    WIDE,
  );
  sheet.frame("VIP_header_txt.png", 470, 44, (g, width) =>
    text(g, "Higher status, bigger rewards!", width / 2 - 12, 19, { size: 31, width: width - 40 }),
  );

  tierArt(art);
  overviewArt(sheet);
  benefitsArt(sheet);

  const buttons = [
    ["VIP_Benefits_btn", "BENEFITS", THEME.green],
    ["VIP_Back_btn", "BACK", THEME.orange],
    ["Info_btn", "INFO", THEME.blue],
  ];
  for (const [name, label, colour] of buttons) {
    const names = { normal: `${name}_normal.png`, pressed: `${name}_active.png` };
    buttonFrames(sheet, names, 230, 72, { colour, label, radius: 34, ...WIDE });
  }
}
