// The velvet curtains of the windows.
import {
  across,
  at,
  box,
  circle,
  clipped,
  fill,
  GOLD,
  lerp,
  polygon,
  solid,
  stroke,
  svg,
  times,
} from "../../kit/index.mjs";

const VELVET = ["#5c0618", "#b5142c", "#ee4048", "#a8102a", "#4e0416"];

/** A left-hand curtain that hangs from (0, 0) and is tied back at the height `tie`. */
function drape(g, width, height, tie) {
  const folds = Math.round(width / 24);
  const [waist, hem] = [width * 0.2, width * 0.36];
  const edge = (share) => ({ top: width * share, waist: waist * share, hem: hem * share });
  const down = (e) => `L${e.top} 0C${e.top} ${tie * 0.55} ${lerp(e.waist, e.top, 0.5)} ${tie * 0.9} ${e.waist} ${tie}
    Q${e.hem} ${lerp(tie, height, 0.35)} ${e.hem} ${height}`;
  const cloth = (share) => svg(`M0 0${down(edge(share))}L0 ${height}Z`);

  fill(g, cloth(1), VELVET[0], { shadow: { blur: 16, x: 6, y: 4, colour: "#0a0118" } });
  for (let fold = folds; fold > 0; fold--) {
    const crease = (share) => svg(`M${down(edge(share)).slice(1)}`);
    fill(g, cloth(fold / folds), ["#c4182f", "#a8102a", "#7c0a22"]);
    clipped(g, cloth(fold / folds), () => {
      stroke(g, crease((fold - 0.45) / folds), ["#ff6a60", "#f0454a80", "#e03a4460"], 7, { blur: 3 });
      stroke(g, crease(fold / folds), "#3c0212", 5, { blur: 2.5 });
    });
  }
  stroke(g, svg(`M${down(edge(1)).slice(1)}`), "#ffcf4a", 2.5);
  at(g, 0, tie, { rotate: -12 }, () => solid(g, box(-6, -4, waist + 12, 12, 6), GOLD, { shadow: true }));
  tassel(g, waist + 4, tie + 2);
  times(Math.ceil(hem / 5), (index) =>
    solid(g, box(index * 5, height - 16, 5, 15, 2.5), GOLD, { depth: 0, outlineWidth: 0.4 }),
  );
  solid(g, box(0, height - 20, hem + 3, 7, 3), GOLD);
}

function tassel(g, x, y) {
  const skirt = [
    [x - 3, y + 16],
    [x + 3, y + 16],
    [x + 8, y + 40],
    [x - 8, y + 40],
  ];
  stroke(g, svg(`M${x} ${y - 6}v20`), "#e8a51c", 2.5);
  solid(g, polygon(skirt, 2), GOLD);
  solid(g, circle(x, y + 14, 5), GOLD);
}

/** A row of swags along the top edge. */
function valance(g, width, drop, swags) {
  const span = width / swags;
  times(swags, (index) =>
    at(g, index * span, 0, () => {
      const sag = (share) =>
        `M-4 ${drop * 0.35 * share}Q${span / 2} ${drop * 1.65 * share} ${span + 4} ${drop * 0.35 * share}`;
      const swag = svg(`${sag(1)}V0H-4Z`);
      fill(g, swag, across(VELVET), { shadow: { blur: 8, y: 5 } });
      for (const share of [0.4, 0.6, 0.8]) stroke(g, svg(sag(share)), "#4e041690", 3, { blur: 1.5 });
      stroke(g, svg(sag(1)), "#ffcf4a", 3);
    }),
  );
}

/** Curtains round a stage of this size. Options: drapeWidth, tie (its height), drop (of the valance), swags. */
export function curtains(g, width, height, { drapeWidth, tie, drop, swags }) {
  drape(g, drapeWidth, height, tie);
  at(g, width, 0, { flip: true }, () => drape(g, drapeWidth, height, tie));
  valance(g, width, drop, swags);
}
