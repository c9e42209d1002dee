// The cabinet and the risk table, with the barman's pupils and the gramophone's horn and notes ("noti").
import {
  at,
  cabinet,
  lerp,
  oval,
  pointIn,
  riskTable,
  solid,
  stageOnCabinet,
  stageOnRiskTable,
  svg,
  union,
  wave,
} from "../../kit/machine/index.mjs";
import { HORN, LOOK, RISK_LOOK } from "./bistro.mjs";
import { PUPILS, pupils } from "./cast.mjs";
import { gramophoneHorn } from "./tableware.mjs";

const NOTE = union(oval(-4, 8, 6, 4.5, -20), svg("M0 8V-13Q11-10 10 0Q7-6 2.4-6V8Z"));

function drawNotes(g, t) {
  ["#fff0a0", "#8ff0e0"].forEach((colour, index) => {
    const [x, y] = [lerp(34, 12, t) + index * 6, 17 + index * t * 30 + wave(t, 1.5, index / 2) * 3];
    at(g, x, y, { rotate: wave(t, 1.5) * 14 }, () => solid(g, NOTE, colour, { depth: 0 }));
  });
}

export default function (art) {
  cabinet(art, LOOK);
  riskTable(art, RISK_LOOK);

  const sheet = art.cabinet;
  sheet.frame("Bramwick_eyes.png", PUPILS.width, PUPILS.height, pupils);
  sheet.frame("Bramwick_grammofon_1.png", HORN.width, HORN.height, (g, width, height) =>
    at(g, ...pointIn([0, 0, width, height], ...HORN.foot), gramophoneHorn),
  );
  // It lasts as long as the three flickers that the game gives it.
  sheet.clip("Bramwick_noti", { frames: 16, delay: 0.15, width: 56, height: 66 }, drawNotes);

  stageOnCabinet(art, "Bramwick_grammofon_1.png", ...HORN.corner);
  stageOnCabinet(art, "Bramwick_noti_1.png", 0.519, 0.16);
  stageOnCabinet(art, "Bramwick_eyes.png", 0.418, 0.179);
  stageOnRiskTable(art, "Bramwick_eyes.png", 0.418, 0.234);
}
