// The thought bubble in which a figure of several machines announces a result of the risk game ("oblako": cloud).
import { circle, GOLD_TEXT, oval, polar, solid, text, times, union } from "../kit/index.mjs";

const CLOUD = { outline: "#3a2c5a", outlineWidth: 1.8 };
const PAPER_WHITE = ["#ffffff", "#f4f6ff", "#d8e0fa"];
const WORDS = {
  "YOU WIN": GOLD_TEXT,
  LOSS: ["#ffb0a0", "#f03828", "#b81414"],
  FORWARD: ["#d8f6ff", "#48bcff", "#1c7ce0"],
};

function drawCloud(g, width, height) {
  const lobes = times(9, (lobe) => {
    const [x, y] = polar(0, 0, 1, lobe * 40 + 8);
    return circle(width / 2 + x * 51, height / 2 + y * 17, 18);
  });
  solid(g, union(oval(width / 2, height / 2, 54, 22), ...lobes), PAPER_WHITE, { ...CLOUD, depth: 4 });
}

export default function (art) {
  const sheet = art.sheet("interface_2");
  const bead = (g, size) => solid(g, circle(size / 2, size / 2, size / 2 - 3), PAPER_WHITE, { ...CLOUD, depth: 2 });
  sheet.frame("Zandrel_DUBLE_oblako3.png", 18, 18, bead);
  sheet.frame("Zandrel_DUBLE_oblako2.png", 26, 26, bead);
  sheet.frame("Zandrel_DUBLE_oblako1.png", 146, 78, drawCloud);
  for (const [word, fill] of Object.entries(WORDS)) {
    sheet.frame(`Zandrel_DUBLE_oblako_${word}.png`, 124, 40, (g, width, height) =>
      text(g, word, width / 2, height / 2 - 1, { size: 30, width, fill }),
    );
  }
}
