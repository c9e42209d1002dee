// The worker thread that renders one recipe into a folder.

import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { workerData } from "node:worker_threads";
import { writeSound } from "./files.mjs";
import { mix } from "./mixer.mjs";
import { perform } from "./sampler.mjs";

function naming(name, work) {
  try {
    return work();
  } catch (cause) {
    throw new Error(`${name}: ${cause.message}`, { cause });
  }
}

const { default: recipe } = await import(workerData.recipeUrl);
const scratch = mkdtempSync(join(tmpdir(), "slots-sound-"));
try {
  const sounds = Object.entries(recipe).map(([name, sound]) => ({
    name,
    sound,
    layers: naming(name, sound.layers).flat(Infinity),
  }));
  const performances = perform(
    sounds.flatMap(({ layers }) => layers.filter((layer) => layer.notes)),
    scratch,
  );
  for (const { name, sound, layers } of sounds) {
    naming(name, () => writeSound(join(workerData.folder, name), mix(sound, layers, performances), scratch));
  }
} finally {
  rmSync(scratch, { recursive: true });
}
