// The cabinet and the risk table, with the bear asleep in the grass after his lunch.
import {
  box,
  cabinet,
  circle,
  darken,
  grain,
  grass,
  groundShadow,
  oval,
  riskTable,
  solid,
  stroke,
  svg,
  tube,
} from "../../kit/machine/index.mjs";
import { DAY_BEAR, paw, sole } from "./bear.mjs";
import { withPosts } from "./garden.mjs";
import { LOOK } from "./meadow.mjs";
import { sleeper } from "./sleeper.mjs";

function drawFullBelly(g) {
  const { fur, trousers } = DAY_BEAR;
  const dungarees = () => {
    stroke(g, svg("M84 62L126 50"), darken(trousers, 0.15), 9);
    solid(g, svg("M120 30Q116 70 134 76Q146 90 138 120H230V30Z"), trousers, { depth: 0 });
    solid(g, circle(127, 52, 4), "#ffd23c", { depth: 0 });
    stroke(g, svg("M166 62l22 5l-4 20l-22-5Z"), "#cfe8ff", 1.4, { dash: [2, 3] });
  };
  groundShadow(g, 140, 110, 170);
  solid(g, box(-16, 78, 104, 34, 17), "#8a5428", { texture: () => grain(g, [-16, 78, 104, 34], "#8a5428") });
  solid(g, oval(-4, 95, 13, 16), "#f0c888", { depth: 2 });
  stroke(g, oval(-4, 95, 6, 8), "#c08c48", 1.4);
  tube(g, svg("M196 88L226 62L250 70"), trousers, 30);
  sole(g, 258, 62, 8);
  solid(g, svg("M66 84Q76 58 106 52Q150 22 192 50Q208 64 212 80Q240 82 272 82V113H96Q64 112 66 84Z"), fur, {
    texture: dungarees,
  });
  sole(g, 276, 90, 16);
  tube(g, svg("M96 88Q122 106 142 74"), fur, 22);
  paw(g, 146, 68);
  grass(g, [0, 112, 290, 6], { size: 14 });
}

export default function (art) {
  const look = { ...LOOK, ...sleeper(art, DAY_BEAR, drawFullBelly) };
  cabinet(art, look);
  riskTable(art, { ...look, scenery: withPosts(look.scenery, 512, "#a8682c") });
}
