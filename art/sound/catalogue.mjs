// Lists the sound recipes. A machine's recipe is the file in machines/ whose name starts with its number.

import { readdirSync } from "node:fs";

/** Machine 9 plays the bonus game of machine 1, sounds included. */
const BORROWED_FROM = { 9: 1 };

async function load(name) {
  const url = new URL(name, import.meta.url);
  try {
    return { name, url, sounds: (await import(url)).default };
  } catch (cause) {
    throw new Error(`sound recipe ${name}: ${cause.message}`, { cause });
  }
}

const recipesIn = (folder) =>
  readdirSync(new URL(folder, import.meta.url))
    .filter((file) => file.endsWith(".mjs"))
    .sort()
    .map((file) => folder + file);

/** Every recipe as { name, url, sounds }, with `sounds` keyed by file name. */
export const recipes = await Promise.all(["common/", "machines/"].flatMap(recipesIn).map(load));

/** The file names of a machine's own sounds, melodies first. */
export function machineSounds(number) {
  const prefix = `machines/${String(BORROWED_FROM[number] ?? number).padStart(2, "0")}-`;
  return recipes.filter(({ name }) => name.startsWith(prefix)).flatMap(({ sounds }) => Object.keys(sounds));
}
