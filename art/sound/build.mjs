// Builds every sound: node art/sound/build.mjs [--out build/assets]

import { once } from "node:events";
import { existsSync, readFileSync, statSync } from "node:fs";
import { cpus } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { Worker } from "node:worker_threads";
import { closureKey, digest } from "../pipeline/hash.mjs";
import { ART_ROOT, CACHE_ROOT, publishFolder, writeIfChanged } from "../pipeline/paths.mjs";
import { recipes } from "./catalogue.mjs";
import { SOUND_BANK } from "./kit/sampler.mjs";

const RENDERER = "sound/kit/render.mjs";

const out = parseArgs({ options: { out: { type: "string" } } }).values.out ?? join(ART_ROOT, "../build/assets");
const waiting = [...recipes];
let rendered = 0;

function render(recipe, folder) {
  return once(new Worker(join(ART_ROOT, RENDERER), { workerData: { recipeUrl: recipe.url.href, folder } }), "exit");
}

async function build(recipe) {
  const key = digest(closureKey(RENDERER, `sound/${recipe.name}`), statSync(SOUND_BANK).size);
  const entry = join(CACHE_ROOT, "sound", key);
  if (!existsSync(entry)) {
    await publishFolder(entry, (draft) => render(recipe, draft));
    rendered++;
  }
  for (const file of Object.keys(recipe.sounds)) writeIfChanged(join(out, file), readFileSync(join(entry, file)));
}

async function work() {
  while (waiting.length > 0) {
    const recipe = waiting.shift();
    await build(recipe).catch((error) => {
      console.error(`sound recipe ${recipe.name}: ${error.message}`);
      process.exitCode = 1;
    });
  }
}

await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, work));
console.log(`sound: rendered ${rendered} of ${recipes.length} recipes`);
