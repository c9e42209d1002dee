// The bonus game's scene, its cords ("verevka") and what falls from them.
import { at, backdrop, box, clipped, fill, range, subtract, svg, WHOLE_SCREEN } from "../../kit/machine/index.mjs";
import { anvil, banana, declareStars } from "../zandrel/monkey.mjs";
import { gateway, ropeEnd, ropeSegment, SEGMENT } from "./bonus-props.mjs";
import { mushroomCap } from "./cast.mjs";

function drawStreak(g, width, height) {
  [0.6, 1, 0.75].forEach((length, index) =>
    fill(g, box(width / 2 + (index - 1) * 17 - 2, height * (1 - length), 4, height * length, 2), [
      "#ffffff00",
      "#fff6c0e0",
    ]),
  );
}

/** The cap splits, and its halves tumble to either side. */
function drawBrokenCap(g, t) {
  const crackedHalf = svg("M0-50L5-28L-4-18L4-8L0 12H60V-50Z");
  for (const side of [-1, 1]) {
    const flight = { rotate: side * t * 100, opacity: 3 - t * 2.6, scale: 0.85 };
    const half = side > 0 ? crackedHalf : subtract(box(-60, -50, 120, 62), crackedHalf);
    at(g, 130 + side * (4 + t * 66), 36 + t * t * 80, flight, () => clipped(g, half, mushroomCap));
  }
}

export default function (art) {
  const sheet = art.bonus;
  backdrop(art, sheet, "Zandrel_2_Bonus_Fon_1.png", WHOLE_SCREEN, gateway, { scene: "ropes" });
  sheet.frame("Zandrel_2_Bonus_verevka_2.png", SEGMENT.width, SEGMENT.height, ropeSegment);
  sheet.frame("Zandrel_2_Bonus_verevka_1.png", 54, 62, ropeEnd);
  sheet.frame("Zandrel_2_Bonus_banan.png", 90, 90, (g) => banana(g, 45, 45, 76, 20));
  sheet.frame("Zandrel_2_Bonus_lines.png", 50, 130, drawStreak, { density: 1 });
  sheet.frame("Zandrel_2_Bonus_nakovalnya.png", 108, 60, (g) => anvil(g, 54, 30, 102, "#8c98b8"));
  const shards = { frames: range(2, 8), delay: 0.07, width: 260, height: 170, density: 1 };
  sheet.clip("Zandrel_2_Bonus_monkey_nakovalnya_grib", shards, drawBrokenCap);
  declareStars(sheet, "Zandrel_2_Bonus_monkey_nakovalnya_zvezdi", [140, 56], [70, 27]);
}
