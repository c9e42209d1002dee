// The bonus game: its backdrop ("fon"), the devil ("chert"), the barrels ("bochka") and what comes out of them.
import {
  around,
  at,
  backdrop,
  ease,
  group,
  oval,
  phase,
  puff,
  ribbon,
  SCREEN,
  solid,
  svg,
  times,
  wave,
  WHOLE_SCREEN,
} from "../../kit/machine/index.mjs";
import { flyingDevil } from "./cast.mjs";
import { lossSign, mysteryBarrel, prizeOnStand, PRIZES, storeRoom } from "./store-room.mjs";

const CLOSED = { width: 112, height: 134 };
const BURSTING = { frames: 9, delay: 0.08, width: 200, height: 230, density: 1.5 };
const CONTENT = { width: 136, height: 150 };

/** The barrel swells and shakes, its lid flies off on a jet of foam, and it falls to staves. */
function drawBursting(g, t) {
  const [swell, burst] = [phase(t, 0, 0.4), phase(t, 0.4, 1)];
  if (burst === 0)
    return at(g, 0, 0, { rotate: wave(t, 4, 0.25) * 4, scale: [1 + swell * 0.14, 1 - swell * 0.05] }, () =>
      mysteryBarrel(g, 0, 0),
    );
  at(g, 0, 0, { opacity: 2.4 - 2.3 * burst }, () => {
    const stave = svg("M-7 0Q-12-56-7-112H7Q12-56 7 0Z");
    for (const side of [-1, 1, -0.5, 0.5])
      at(g, side * 30, -4, { rotate: side * burst * 34, scale: [1, 1 - burst * 0.25] }, () =>
        solid(g, stave, "#c47c34", { depth: 3 }),
      );
    times(6, (index) =>
      puff(g, wave(index * 0.4) * 34 * burst, -44 - index * (14 + burst * 10), 32 - index * 2, {
        colour: "#fff6dc",
        seed: index,
      }),
    );
    at(g, burst * 22, -130 - ease.out(burst) * 70, { rotate: burst * 70 }, () =>
      solid(g, oval(0, 0, 36, 10), "#d89850"),
    );
  });
}

export default function (art) {
  const sheet = art.bonus;
  const standing = (name, { width, height }, draw) =>
    sheet.frame(`${name}.png`, width, height, (g) => at(g, width / 2, height - 1, draw));

  backdrop(art, sheet, "Tavvish_bonus_fon.png", WHOLE_SCREEN, (g) => {
    // The game enlarges the backdrop a little about the middle of its bottom edge, but not what stands on it.
    const foot = [SCREEN.centre, SCREEN.height];
    storeRoom(g);
    at(g, ...foot, { scale: 1 / 1.009 }, () => at(g, -foot[0], -foot[1], storeRoom));
    ribbon(g, ...around(SCREEN.centre, 696, 360, 70), { label: "PICK A BARREL!" });
  });
  // He keeps to the top of his frame, so that he hovers clear of the barrels.
  sheet.frame("Tavvish_bonus_Demon_chert.png", 220, 290, (g) =>
    group(g, [0, 0, 220, 290], { outline: "#2a0810", outlineWidth: 1.5 }, (layer) => flyingDevil(layer, 110, 192, 164)),
  );
  standing("Tavvish_bochka", CLOSED, (g) => mysteryBarrel(g, 0, 0));
  sheet.clip("Tavvish_bonus_anim_bochka", BURSTING, (g, t) =>
    at(g, BURSTING.width / 2, BURSTING.height - 1, () => drawBursting(g, t)),
  );
  for (const [name, prize] of Object.entries(PRIZES)) standing(name, CONTENT, (g) => prizeOnStand(g, prize));
  standing("Tavvish_Lose", CONTENT, lossSign);
}
