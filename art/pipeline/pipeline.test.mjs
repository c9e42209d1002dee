// The parts of the pipeline whose faults would spoil pictures or let a broken recipe through unnoticed.
import { createCanvas, loadImage } from "@napi-rs/canvas";
import assert from "node:assert/strict";
import { test } from "node:test";
import { random, times } from "../kit/motion.mjs";
import { crop } from "./bitmap.mjs";
import { pack } from "./packer.mjs";
import { checkBudgets, checkNames } from "./checks.mjs";
import { encodePng } from "./png.mjs";
import { MACHINES } from "./sheets.mjs";

function noise(width, height, next) {
  const pixels = Buffer.from(times(width * height * 4, (index) => (index % 4 === 3 ? 255 : next(256))));
  return { width, height, pixels };
}

test("packed bitmaps come back whole, with their edges extruded", () => {
  const next = random("pack");
  const bitmaps = times(60, () => noise(Math.ceil(next(40)), Math.ceil(next(40)), next));
  const { texture, places } = pack(bitmaps);
  bitmaps.forEach(({ width, height, pixels }, index) => {
    const { x, y } = places[index];
    const part = (left, top, partWidth) => crop(texture, { left, top, width: partWidth, height }).pixels;
    assert.deepEqual(part(x, y, width), pixels);
    assert.deepEqual(part(x - 1, y, 1), part(x, y, 1));
    assert.deepEqual(part(x + width, y, 1), part(x + width - 1, y, 1));
  });
});

test("a sheet that has no frames yet packs into one pixel", () => {
  const { width, height } = pack([]).texture;
  assert.deepEqual([width, height], [1, 1]);
});

test("frames that no texture can hold are refused", () => {
  assert.throws(() => pack([{ width: 4096, height: 10 }]), /overflow/);
  assert.throws(() => pack(times(2, () => ({ width: 3000, height: 3000 }))), /overflow/);
});

test("a PNG decodes to within two levels of every colour", async () => {
  const bitmap = noise(37, 23, random("png"));
  const g = createCanvas(bitmap.width, bitmap.height).getContext("2d");
  g.drawImage(await loadImage(encodePng(bitmap)), 0, 0);
  const { data } = g.getImageData(0, 0, bitmap.width, bitmap.height);
  assert.ok(Math.max(...data.map((value, index) => Math.abs(value - bitmap.pixels[index]))) <= 2);
});

function unit(file, number, sheet, names, more) {
  const frames = names.map((name) => ({ sheet, name, width: 1, height: 1 }));
  const nothingElse = { files: [], animations: [], settings: {}, fontPixels: 0 };
  return { file, machine: MACHINES[number - 1] ?? null, frames, ...nothingElse, ...more };
}

test("names are checked among the sheets that are loaded together", () => {
  const shared = unit("shared", 0, "interface", ["coin_1.png"]);
  const lobby = unit("lobby", 0, "interface_menu", ["arrow_1.png"]);
  const tavvish = unit("tavvish", 17, "Tavvish", ["Lines.png", "keg_1.png"]);
  const playing = (prefix) => ({ animations: [{ name: "spin", prefix, suffixes: [1] }] });
  const cases = [
    [["Lines.png", "arrow_1.png"], playing("coin_"), null],
    [["coin_1.png"], {}, /mopple: the frame "coin_1.png" is also in shared/],
    [[], playing("keg_"), /mopple: the frame "keg_1.png" is missing/],
    [[], playing("arrow_"), /mopple: the frame "arrow_1.png" is missing/],
    [[], { settings: { symbol: { 1: "pie.png" } } }, /mopple: the frame "pie.png" is missing/],
  ];
  for (const [names, more, problem] of cases) {
    const check = () => checkNames([shared, lobby, tavvish, unit("mopple", 14, "Mopple_1", names, more)], true);
    if (problem) assert.throws(check, problem);
    else assert.doesNotThrow(check);
  }
});

test("a machine's two sheets share one budget", () => {
  const sheets = ["Mopple_1", "Mopple_2"].map((name) => ({ name, pixels: 6e6 }));
  assert.throws(() => checkBudgets([unit("ovens", 14, "Mopple_2", ["oven.png"])], sheets), /mopple.*ovens/);
});
