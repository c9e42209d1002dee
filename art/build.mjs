// Builds every picture, font and table of the game.
//   node art/build.mjs --out DIR [--only NAME...] [--budgets]
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { checkBudgets, checkNames } from "./pipeline/checks.mjs";
import { closureKey, digest } from "./pipeline/hash.mjs";
import { runJobs } from "./pipeline/jobs.mjs";
import { CACHE_ROOT, writeIfChanged } from "./pipeline/paths.mjs";
import { plist } from "./pipeline/plist.mjs";
import { LOBBY_SHEET, RESIDENT_SHEETS } from "./pipeline/sheets.mjs";
import { readFile, readManifest } from "./pipeline/store.mjs";
import { animationTable, settingsTable } from "./pipeline/tables.mjs";
import { findUnits, renderUnits, selectUnits } from "./pipeline/units.mjs";
import { machineSounds } from "./sound/catalogue.mjs";

const PACK_JOB = "pack-job.mjs";

async function packSheets(units) {
  const names = new Set([...RESIDENT_SHEETS, LOBBY_SHEET, ...units.flatMap((unit) => unit.machine?.sheets ?? [])]);
  const packerKey = closureKey(`pipeline/${PACK_JOB}`);
  const tasks = [...names].map((sheet) => {
    const sources = units
      .map((unit) => ({ ...unit, frames: unit.frames.filter((frame) => frame.sheet === sheet) }))
      .filter((unit) => unit.frames.length > 0);
    const key = digest(packerKey, sheet, JSON.stringify(sources.map((unit) => unit.frames)));
    return {
      label: `sheet ${sheet} [${sources.map((unit) => unit.file).join(" ")}]`,
      job: PACK_JOB,
      input: { sheet, frames: sources.flatMap(({ frames, folder }) => frames.map((frame) => ({ ...frame, folder }))) },
      folder: path.join(CACHE_ROOT, "sheets", key),
    };
  });
  await runJobs(tasks);
  return tasks.map(({ input, folder }) => ({ name: input.sheet, folder, ...readManifest(folder) }));
}

/** With names, only those recipes are rendered; the others are used if the cache has them and left out if not. */
function unitsToBuild(all, names) {
  if (names.length === 0) return all;
  const selected = selectUnits(all, names);
  const usable = all.filter((unit) => selected.includes(unit) || fs.existsSync(unit.folder));
  const leftOut = all.filter((unit) => !usable.includes(unit)).map((unit) => unit.file);
  if (leftOut.length > 0) console.log(`art: not rendered yet, so left out: ${leftOut.join(" ")}`);
  return usable;
}

async function main() {
  const { values, positionals } = parseArgs({
    options: { out: { type: "string" }, only: { type: "boolean" }, budgets: { type: "boolean" } },
    allowPositionals: true,
  });
  if (!values.out || Boolean(values.only) !== positionals.length > 0) {
    throw new Error("usage: node art/build.mjs --out DIR [--only NAME...] [--budgets]");
  }
  const all = findUnits();
  const units = await renderUnits(unitsToBuild(all, positionals));
  checkNames(units, units.length === all.length);
  const sheets = await packSheets(units);
  const budgets = checkBudgets(units, sheets);
  if (values.budgets) console.log(budgets.join("\n"));

  const write = (name, data) => writeIfChanged(path.join(values.out, name), data);
  for (const { files, folder } of [...units, ...sheets]) files.forEach((name) => write(name, readFile(folder, name)));
  write("settings.plist", plist(settingsTable(units, machineSounds)));
  write("Animations.plist", plist(animationTable(units)));
}

main().catch((error) => {
  console.error(`art build failed:\n${error.message}`);
  process.exitCode = 1;
});
