// Draws what recipes produce into one picture: a contact sheet of their frames, or one of their staged scenes.
//   node art/preview.mjs NAME... --out FILE.png [--match REGEX] [--zoom FACTOR] [--scene SCENE]
import { createCanvas, ImageData, loadImage } from "@napi-rs/canvas";
import { parseArgs } from "node:util";
import { FONTS } from "./kit/text.mjs";
import { writeAtomically } from "./pipeline/paths.mjs";
import { readBitmap, readFile } from "./pipeline/store.mjs";
import { findUnits, renderUnits, selectUnits } from "./pipeline/units.mjs";

const SCREEN = { width: 1366, height: 768, narrowWidth: 1024, topPanel: 62, bottomPanel: 112 };
const CONTACT = { width: 1800, gap: 8, caption: 16, narrowest: 110, largest: 880 };

/** A frame as { name, width, height } in design units, with its untrimmed `image`. */
function pictureOfFrame(folder, frame) {
  const { width, height, pixels } = readBitmap(folder, frame);
  const image = createCanvas(frame.sourceWidth, frame.sourceHeight);
  image
    .getContext("2d")
    .putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), frame.left, frame.top);
  return { name: frame.name, image, width: image.width / frame.density, height: image.height / frame.density };
}

async function picturesOf({ folder, frames, files }, pattern) {
  const pictures = frames.filter(({ name }) => pattern.test(name)).map((frame) => pictureOfFrame(folder, frame));
  for (const name of files.filter((file) => file.endsWith(".png") && pattern.test(file))) {
    const image = await loadImage(readFile(folder, name));
    pictures.push({ name, image, width: image.width, height: image.height });
  }
  return pictures;
}

function newCanvas(width, height) {
  const g = createCanvas(width, Math.ceil(height)).getContext("2d");
  g.imageSmoothingQuality = "high";
  g.fillStyle = "#2f3440";
  g.fillRect(0, 0, width, height + 1);
  return g;
}

function contactSheet(pictures, zoom) {
  const { gap, caption } = CONTACT;
  let [x, y, rowHeight] = [gap, gap, 0];
  const cells = pictures.map((picture) => {
    const scale = Math.min(zoom, (CONTACT.largest * zoom) / picture.width, (CONTACT.width - 2 * gap) / picture.width);
    const [width, height] = [picture.width * scale, picture.height * scale];
    const room = Math.max(width, CONTACT.narrowest);
    if (x + room > CONTACT.width) [x, y, rowHeight] = [gap, y + rowHeight + caption + gap, 0];
    const cell = { picture, x, y, width, height, room };
    x += room + gap;
    rowHeight = Math.max(rowHeight, height);
    return cell;
  });
  const g = newCanvas(CONTACT.width, y + rowHeight + caption + gap);
  g.font = `11px ${FONTS.plain}`;
  for (const cell of cells) {
    g.fillStyle = "#4b5263";
    g.fillRect(cell.x, cell.y, cell.width, cell.height);
    g.drawImage(cell.picture.image, cell.x, cell.y, cell.width, cell.height);
    g.fillStyle = "#dde3ee";
    g.fillText(cell.picture.name.replace(/\.png$/, ""), cell.x, cell.y + cell.height + 12, cell.room);
  }
  return g.canvas;
}

/** A scene on a wide screen, with the panels blocked out and the edges of a 4:3 screen marked. */
function composedScene(pictures, staged, scene) {
  const g = newCanvas(SCREEN.width, SCREEN.height);
  for (const { frame, x, y, anchor, scale } of staged.sort((a, b) => a.z - b.z)) {
    const picture = pictures.find(({ name }) => name === frame);
    if (!picture) continue;
    const [width, height] = [picture.width * scale, picture.height * scale];
    g.drawImage(picture.image, x - anchor[0] * width, y - anchor[1] * height, width, height);
  }
  g.fillStyle = "#3a1a63e6";
  g.fillRect(0, 0, SCREEN.width, SCREEN.topPanel);
  // A bonus game lies over the bottom panel.
  if (["cabinet", "risk"].includes(scene))
    g.fillRect(0, SCREEN.height - SCREEN.bottomPanel, SCREEN.width, SCREEN.bottomPanel);
  g.strokeStyle = "#ffffff60";
  g.strokeRect((SCREEN.width - SCREEN.narrowWidth) / 2, -1, SCREEN.narrowWidth, SCREEN.height + 2);
  return g.canvas;
}

async function main() {
  const text = { type: "string" };
  const options = { out: text, match: text, zoom: text, scene: text };
  const { values, positionals } = parseArgs({ options, allowPositionals: true });
  if (!values.out || positionals.length === 0) {
    throw new Error("usage: node art/preview.mjs NAME... --out FILE.png [--match REGEX] [--zoom N] [--scene SCENE]");
  }
  const units = await renderUnits(selectUnits(findUnits(), positionals));
  const pattern = new RegExp(values.match ?? "", "i");
  const pictures = (await Promise.all(units.map((unit) => picturesOf(unit, pattern)))).flat();
  const staged = units.flatMap((unit) => unit.staged).filter(({ scene }) => scene === values.scene);
  if (values.scene && staged.length === 0) throw new Error(`nothing is staged in the scene "${values.scene}"`);
  const canvas = values.scene
    ? composedScene(pictures, staged, values.scene)
    : contactSheet(pictures, Number(values.zoom ?? 1));
  writeAtomically(values.out, canvas.toBuffer("image/png"));
}

main().catch((error) => {
  console.error(error.message);
  process.exitCode = 1;
});
