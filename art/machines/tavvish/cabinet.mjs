// The cabinet, and the risk table that covers its reels.
import { box, cabinet, cabinetLayout, fill, groundShadow, hump, riskTable, times } from "../../kit/machine/index.mjs";
import { hopGarland, LOOK } from "./cellar.mjs";
import { stewPan, tankard } from "./wares.mjs";

/** Drinks and a bite to eat, left along the table's lower edge. */
function drawRefreshments(g, { board: [x, y, width, height] }) {
  const edge = y + height - 6;
  groundShadow(g, x + width - 70, edge, 66);
  stewPan(g, x + width - 96, edge, 58);
  tankard(g, x + width - 44, edge, 54);
  hopGarland(
    g,
    times(7, (_, t) => [x + 20 + t * 190, edge - 16 - hump(t) * 4]),
    0.7,
  );
}

export default function (art) {
  const riskForeground = (g, layout) => {
    drawRefreshments(g, layout);
    // The table's top edge runs across the cabinet's bet plaques, which show through these notches.
    for (const bet of cabinetLayout(art.number).bets) fill(g, box(...bet, 9), "#000", { blend: "destination-out" });
  };
  cabinet(art, LOOK);
  riskTable(art, { ...LOOK, frame: { ...LOOK.frame, decorate: undefined }, riskForeground });
}
