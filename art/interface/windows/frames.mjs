// The windows' frames, their curtains and their header.
import { at, box, fill, glow, panel, rays, ribbon, sparkles } from "../../kit/index.mjs";
import { coinHeap } from "../lobby/ornaments.mjs";
import { curtains } from "./curtains.mjs";

function announcementStage(g, width, height) {
  glow(g, width / 2, 230, [230, 260], "#c06bff", 0.8);
  rays(g, width / 2, 230, 220, { count: 16, strength: 0.3 });
  sparkles(g, [70, 70, width - 140, 260], { count: 14, size: 10, seed: 5 });
  curtains(g, width, height, { drapeWidth: 96, tie: 270, drop: 64, swags: 3 });
}

function wheelStage(g, width, height) {
  const hub = [width / 2, 265];
  glow(g, ...hub, [520, 420], "#d06bff", 0.9);
  rays(g, ...hub, 420, { count: 20, strength: 0.55 });
  sparkles(g, [120, 70, width - 240, 400], { count: 40, size: 13, seed: 3 });
  fill(g, box(0, 420, width, height - 420), ["#14052c00", "#14052c80", "#14052c00"]);
  curtains(g, width, height, { drapeWidth: 210, tie: 400, drop: 72, swags: 6 });
  coinHeap(g, 180, 512, 170, 80, { radius: 17, seed: 2 });
  coinHeap(g, width - 180, 512, 170, 80, { radius: 17, seed: 7 });
}

export default function (art) {
  const sheet = art.sheet("interface_2");
  const nineSlice = { trim: false, density: 1.5 };
  sheet.frame("Okno_bg_type_3_WarningWindow.png", 220, 220, (g, w, h) => panel(g, 0, 0, w, h), nineSlice);
  sheet.frame("circle_ramka_rubber.png", 200, 200, (g, w, h) => panel(g, 0, 0, w, h, { thickness: 10 }), nineSlice);

  // This stage is centred above the window's middle, so an empty margin lets it reach from edge to edge.
  sheet.frame("shtor.png", 400, 640, (g, width) => at(g, 0, 62, () => announcementStage(g, width, 572)), {
    density: 1,
  });
  sheet.frame("shtor_spin.png", 982, 668, wheelStage, { density: 1 });

  sheet.frame("shapka_1.png", 356, 104, (g, width) => ribbon(g, 0, 18, width, 82, { colour: "#ffc93a" }));
}
