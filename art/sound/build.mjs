// Builds every sound: node art/sound/build.mjs [--out build/assets]

import { createHash } from "node:crypto";
import { once } from "node:events";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, statSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { Worker } from "node:worker_threads";
import { recipes } from "./catalogue.mjs";
import { SOUND_BANK } from "./kit/sampler.mjs";

const KIT = new URL("kit/", import.meta.url);
const cache = join(process.env.SLOTS_ART_CACHE || "build/art-cache", "sound");
const out = parseArgs({ options: { out: { type: "string" } } }).values.out ?? "build/assets";

function hashOfTools() {
  const hash = createHash("sha256").update(String(statSync(SOUND_BANK).size));
  for (const file of readdirSync(KIT).sort()) hash.update(readFileSync(new URL(file, KIT)));
  return hash;
}

/** Renders beside `entry` and then renames, so that builds which share the cache never see half an entry. */
async function render(recipe, entry) {
  const folder = mkdtempSync(`${entry}.draft-`);
  try {
    await once(new Worker(new URL("render.mjs", KIT), { workerData: { recipeUrl: recipe.url.href, folder } }), "exit");
    renameSync(folder, entry);
  } catch (error) {
    rmSync(folder, { recursive: true });
    const renderedElsewhere = existsSync(entry);
    if (!renderedElsewhere) throw error;
  }
}

function copyIfChanged(source, target) {
  const bytes = readFileSync(source);
  if (!existsSync(target) || !bytes.equals(readFileSync(target))) writeFileSync(target, bytes);
}

const tools = hashOfTools();
const waiting = [...recipes];
let rendered = 0;

async function build(recipe) {
  const entry = join(cache, tools.copy().update(readFileSync(recipe.url)).digest("hex").slice(0, 24));
  if (!existsSync(entry)) {
    await render(recipe, entry);
    rendered++;
  }
  for (const file of Object.keys(recipe.sounds)) copyIfChanged(join(entry, file), join(out, file));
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

for (const folder of [cache, out]) mkdirSync(folder, { recursive: true });
await Promise.all(Array.from({ length: Math.max(1, cpus().length) }, work));
console.log(`sound: rendered ${rendered} of ${recipes.length} recipes`);
