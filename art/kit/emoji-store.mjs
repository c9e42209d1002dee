// Rasterises pictures of the emoji set. The set is one 100 MB file, so an index of it and every raster are cached.
import { createCanvas, ImageData } from "@napi-rs/canvas";
import { Resvg } from "@resvg/resvg-js";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import zlib from "node:zlib";
import { crop, visibleBox } from "../pipeline/bitmap.mjs";
import { CACHE_ROOT, writeAtomically } from "../pipeline/paths.mjs";

const SET_FILE = createRequire(import.meta.url).resolve("@iconify-json/fluent-emoji/icons.json");
const SET_CACHE = path.join(CACHE_ROOT, `emoji-${fs.statSync(SET_FILE).size}`);
const VIEW = 32;
const HEADER_BYTES = 4;

function cached(name, make) {
  const file = path.join(SET_CACHE, name);
  if (!fs.existsSync(file)) writeAtomically(file, make());
  return fs.readFileSync(file);
}

/** Name -> [offset, length] of each entry, which the file holds at an indent of two tabs. */
function buildIndex() {
  const bytes = fs.readFileSync(SET_FILE);
  const entries = {};
  for (let start = bytes.indexOf('\n\t\t"'); start >= 0;) {
    const open = bytes.indexOf("{", start);
    const close = bytes.indexOf("\n\t\t}", open) + 4;
    entries[bytes.toString("utf8", start, open).split('"')[1]] = [open, close - open];
    start = bytes.indexOf('\n\t\t"', close);
  }
  return JSON.stringify(entries);
}

let index;
const entries = () => (index ??= JSON.parse(cached("index.json", buildIndex)));

export const emojiNames = () => Object.keys(entries());

function bodyOf(name) {
  if (!entries()[name]) {
    const near = emojiNames().filter((known) => name.split("-").some((word) => known.split("-").includes(word)));
    throw new Error(`there is no emoji "${name}"; similar names: ${near.slice(0, 20).join(", ") || "none"}`);
  }
  const [offset, length] = entries()[name];
  const bytes = Buffer.alloc(length);
  const file = fs.openSync(SET_FILE);
  fs.readSync(file, bytes, 0, length, offset);
  fs.closeSync(file);
  const { body, parent, hFlip } = JSON.parse(bytes);
  const picture = body ?? bodyOf(parent);
  return hFlip ? `<g transform="translate(${VIEW} 0) scale(-1 1)">${picture}</g>` : picture;
}

function rasterise(name, side) {
  const source = `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}" viewBox="0 0 ${VIEW} ${VIEW}">`;
  const { pixels } = new Resvg(`${source}${bodyOf(name)}</svg>`, { font: { loadSystemFonts: false } }).render();
  const whole = { width: side, height: side, pixels };
  const visible = crop(whole, visibleBox(whole, 1, 8));
  const straight = Uint8ClampedArray.from(visible.pixels);
  for (let i = 0; i < straight.length; i++) {
    if (i % 4 < 3) straight[i] = (straight[i] * 255) / (straight[i | 3] || 255);
  }
  const header = Buffer.alloc(HEADER_BYTES);
  header.writeUInt32BE(visible.width);
  return Buffer.concat([header, zlib.deflateRawSync(straight, { level: 1 })]);
}

const canvases = new Map();

/** The visible part of an emoji, from a raster with at least `pixels` a side (up to 768). */
export function emojiCanvas(name, pixels) {
  const side = [96, 192, 384].find((candidate) => candidate * 0.88 >= pixels) ?? 768;
  const key = `${name}@${side}`;
  if (!canvases.has(key)) {
    const stored = cached(key, () => rasterise(name, side));
    const data = new Uint8ClampedArray(zlib.inflateRawSync(stored.subarray(HEADER_BYTES)));
    const width = stored.readUInt32BE();
    const canvas = createCanvas(width, data.length / 4 / width);
    canvas.getContext("2d").putImageData(new ImageData(data, width, canvas.height), 0, 0);
    canvases.set(key, canvas);
  }
  return canvases.get(key);
}
