// Job: packs rendered frames into one sheet, a texture with its property list.
import { pack } from "./packer.mjs";
import { integer, plist, real } from "./plist.mjs";
import { encodePng } from "./png.mjs";
import { readBitmap, writeFile, writeManifest } from "./store.mjs";

const MEASURES = ["width", "height", "left", "top", "sourceWidth", "sourceHeight"];

export function run({ sheet, frames }, folder) {
  const distinct = [...new Map(frames.map((frame) => [frame.id, frame])).values()];
  const { texture, places } = pack(distinct.map((frame) => readBitmap(frame.folder, frame)));
  const placeOf = new Map(distinct.map((frame, index) => [frame.id, places[index]]));
  const describe = (frame) => ({
    x: integer(placeOf.get(frame.id).x),
    y: integer(placeOf.get(frame.id).y),
    ...Object.fromEntries(MEASURES.map((measure) => [measure, integer(frame[measure])])),
    density: real(frame.density),
  });
  const entries = Object.fromEntries(frames.map((frame) => [frame.name, describe(frame)]));
  writeFile(folder, `${sheet}.plist`, plist({ frames: entries }));
  writeFile(folder, `${sheet}.png`, encodePng(texture));
  writeManifest(folder, { files: [`${sheet}.plist`, `${sheet}.png`], pixels: texture.width * texture.height });
}
