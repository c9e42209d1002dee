// Job: runs one recipe and draws all that it declares into a cache entry.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { renderFont } from "./bitmap-font.mjs";
import { crop, visibleBox } from "./bitmap.mjs";
import { ART_ROOT } from "./paths.mjs";
import { encodePng } from "./png.mjs";
import { rasterise } from "./raster.mjs";
import { declare } from "./recipe.mjs";
import { writeBitmap, writeFile, writeManifest } from "./store.mjs";

async function renderFrame(folder, frame) {
  const source = await rasterise(frame);
  const visible = visibleBox(source, 1);
  if (!visible && !frame.blank) throw new Error(`the frame "${frame.name}" is blank`);
  const whole = { left: 0, top: 0, width: source.width, height: source.height };
  const box = frame.trim ? (visible ?? { ...whole, width: 1, height: 1 }) : whole;
  const { sheet, name, density } = frame;
  const id = writeBitmap(folder, crop(source, box));
  return { sheet, name, id, ...box, sourceWidth: source.width, sourceHeight: source.height, density };
}

export async function run({ file, machine }, folder) {
  const { default: recipe } = await import(pathToFileURL(path.join(ART_ROOT, file)));
  const { frames, images, fonts, animations, settings, staged } = declare(recipe, machine);
  const manifest = { frames: [], files: [], fontPixels: 0, animations, settings, staged };
  const addFile = (name, data) => {
    writeFile(folder, name, data);
    manifest.files.push(name);
  };
  for (const frame of frames) manifest.frames.push(await renderFrame(folder, frame));
  for (const image of images) addFile(image.name, encodePng(await rasterise(image)));
  for (const font of fonts) {
    const { description, texture } = await renderFont(font);
    addFile(`${font.name}.fnt`, description);
    addFile(`${font.name}.png`, encodePng(texture));
    manifest.fontPixels += texture.width * texture.height;
  }
  writeManifest(folder, manifest);
}
