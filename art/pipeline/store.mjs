// The layout of one cache entry: a manifest, finished files under files/, and the pixels of loose frames.
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

export const readManifest = (folder) => JSON.parse(fs.readFileSync(path.join(folder, "manifest.json"), "utf8"));

export function writeManifest(folder, manifest) {
  fs.writeFileSync(path.join(folder, "manifest.json"), JSON.stringify(manifest));
}

export const readFile = (folder, name) => fs.readFileSync(path.join(folder, "files", name));

export function writeFile(folder, name, data) {
  fs.mkdirSync(path.join(folder, "files"), { recursive: true });
  fs.writeFileSync(path.join(folder, "files", name), data);
}

/** Stores a bitmap and returns its id, which is the same for identical bitmaps. */
export function writeBitmap(folder, { width, pixels }) {
  const id = createHash("sha1").update(`${width}:`).update(pixels).digest("hex");
  fs.writeFileSync(path.join(folder, id), zlib.deflateRawSync(pixels, { level: 1 }));
  return id;
}

export function readBitmap(folder, { id, width, height }) {
  return { width, height, pixels: zlib.inflateRawSync(fs.readFileSync(path.join(folder, id))) };
}
