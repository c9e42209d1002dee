// The cabinet, with the agent taking down a message at his desk, and the risk table.
import {
  at,
  backdrop,
  box,
  cabinet,
  CABINET_AREA,
  emoji,
  lerp,
  oval,
  pointIn,
  puppet,
  riskTable,
  rivet,
  solid,
  steam,
  stroke,
  svg,
  times,
  tube,
} from "../../kit/machine/index.mjs";
import { AGENT, headphones } from "./cast.mjs";
import { dossier } from "./gadgets.mjs";
import { desk, DESK_TOP, listeningPost, LOOK } from "./hideout.mjs";

const CUP_X = 392;
const LISTENER = {
  ...AGENT,
  hat(g, pose) {
    AGENT.hat(g, pose);
    headphones(g);
  },
};
const LISTENING = { lean: 16, tilt: -12, turn: 0.7, look: [0.8, 0.8], rightHand: [66, -92] };

const drawListener = (g, layers) => puppet(g, LISTENER, LISTENING, 526, 678, 150, { layers });

function drawDeskScene(g) {
  solid(g, box(462, 556, 84, 84, [26, 26, 0, 0]), "#9a2430", { shadow: true });
  times(6, (stud) => rivet(g, 476 + (stud % 2) * 20, 578 + Math.floor(stud / 2) * 18, 2, "#ffd866"));
  drawListener(g, ["rightArm", "body"]);
  desk(g, 350, 812);
  listeningPost(g, 668);
  stroke(g, svg("M576 572Q590 612 612 600"), "#14161e", 2);
  solid(g, svg("M528 631L534 622H584L592 631Z"), "#fffaf0", { depth: 0, outlineWidth: 0.6 });
  emoji(g, "teacup-without-handle", CUP_X, DESK_TOP + 1, 36, { anchor: [0.5, 1] });
  at(g, 438, DESK_TOP - 17, { scale: 0.5, rotate: 3 }, () => dossier(g));
}

function drawWritingHand(g) {
  tube(g, svg("M510 620L540 619"), AGENT.shirt, 12);
  tube(g, svg("M543 602L555 626"), "#ffc821", 3.4);
  solid(g, oval(547, 618, 8.5, 7.5), AGENT.skin, { depth: 2 });
}

/** The upper arm hides the end of the forearm, which slides. */
const drawUpperArm = (g) => tube(g, svg("M521 598Q503 616 512 620H524"), AGENT.shirt, 13.5);

/** A figure that is drawn in screen coordinates, with its corner at the game's fractions of the cabinet. */
function figure(art, name, [across, up], size, z, draw) {
  const area = [...pointIn(CABINET_AREA, across, up), ...size];
  backdrop(art, art.cabinet, name, area, draw, { scene: "cabinet", z, density: 2 });
}

function declareSteam(art) {
  const [left, top] = pointIn(CABINET_AREA, 0.195, 0.182);
  art.cabinet.clip("Caldrovi_anim_par", { frames: 8, delay: 0.14, width: 160, height: 60, density: 1 }, (g, t) =>
    steam(g, CUP_X - left, DESK_TOP - 28 - top, lerp(20, 50, t), t, { count: 2 }),
  );
}

function drawRiskDesk(g) {
  desk(g, 520, 846);
  listeningPost(g, 640);
  emoji(g, "teacup-without-handle", 808, DESK_TOP + 1, 36, { anchor: [0.5, 1] });
}

export default function (art) {
  cabinet(art, { ...LOOK, foreground: drawDeskScene });
  figure(art, "Caldrovi_hand.png", [0.362, 0.119], [70, 48], 1, drawWritingHand);
  figure(art, "Caldrovi_head.png", [0.368, 0.229], [100, 86], 2, (g) => drawListener(g, ["head", "hat"]));
  figure(art, "Caldrovi_zaplatka.png", [0.324, 0.168], [100, 78], 3, drawUpperArm);
  declareSteam(art);
  riskTable(art, { ...LOOK, riskForeground: drawRiskDesk });
}
