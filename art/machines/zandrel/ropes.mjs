// The bonus game's scene, its ropes ("verevka") and what falls from them.
import { at, backdrop, ease, lerp, polar, puff, solid, star, times, WHOLE_SCREEN } from "../../kit/machine/index.mjs";
import { brick, coconut, ropeEnd, ropeGrove, ropeSegment, SEGMENT } from "./bonus-props.mjs";
import { anvil, banana, declareStars } from "./monkey.mjs";

const WEIGHTS = { nakovalnya: (g, x, y) => anvil(g, x, y, 98), kirpich: brick, cocos: coconut };

function drawDust(g, t) {
  times(7, (index) => {
    const [along, up] = polar(0, 0, lerp(18, 54, ease.out(t)), index * 51);
    puff(g, 88 + along, 66 + up * 0.7, lerp(30, 15, t), { colour: "#f4e4c4", opacity: 1.3 - t, seed: index });
  });
  at(g, 88, 66, { scale: 1 - t * 1.6, opacity: 1 - t * 1.6 }, () =>
    solid(g, star(0, 0, 52, { points: 9, inner: 0.55 }), "#ffe04a", { depth: 0 }),
  );
}

export default function (art) {
  const sheet = art.bonus;
  backdrop(art, sheet, "Zandrel_Bonus_fon.png", WHOLE_SCREEN, ropeGrove, { scene: "ropes" });
  sheet.frame("Zandrel_Bonus_verevka_1.png", SEGMENT.width, SEGMENT.height, ropeSegment);
  sheet.frame("Zandrel_Bonus_verevka_2.png", 50, 60, ropeEnd);
  sheet.frame("Zandrel_Bonus_banan.png", 90, 90, (g) => banana(g, 45, 45, 76, -30));
  for (const [name, draw] of Object.entries(WEIGHTS))
    sheet.frame(`Zandrel_Bonus_${name}.png`, 104, 58, (g) => draw(g, 52, 29));
  sheet.clip("Zandrel_Bonus_anim_dust", { frames: 6, delay: 0.08, width: 176, height: 132, density: 1 }, drawDust);
  // The game centres the stars where his head was before he sat down.
  declareStars(sheet, "Zandrel_Bonus_anim_starz", [140, 170], [70, 132]);
}
