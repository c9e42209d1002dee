// Finds the recipes and renders them. A recipe is a module with a default export in interface/ or machines/<name>/.
import fs from "node:fs";
import path from "node:path";
import { closureKey, digest } from "./hash.mjs";
import { runJobs } from "./jobs.mjs";
import { ART_ROOT, CACHE_ROOT } from "./paths.mjs";
import { MACHINES } from "./sheets.mjs";
import { readManifest } from "./store.mjs";

const RENDER_JOB = "render-job.mjs";

function recipesIn(folder) {
  if (!fs.existsSync(path.join(ART_ROOT, folder))) return [];
  const isRecipe = (file) => /^export default\b/m.test(fs.readFileSync(path.join(ART_ROOT, file), "utf8"));
  return fs
    .readdirSync(path.join(ART_ROOT, folder), { withFileTypes: true })
    .flatMap((entry) => (entry.isDirectory() ? recipesIn(`${folder}/${entry.name}`) : `${folder}/${entry.name}`))
    .filter((file) => file.endsWith(".mjs") && isRecipe(file))
    .sort();
}

function unitOf(file) {
  const [area, machineFolder] = file.split("/");
  const machine = area === "machines" ? MACHINES.find(({ folder }) => folder === machineFolder) : null;
  if (machine === undefined) throw new Error(`${file}: no machine has the folder "${machineFolder}"`);
  const key = digest(file, closureKey(file, `pipeline/${RENDER_JOB}`));
  return { file, machine, folder: path.join(CACHE_ROOT, "recipes", key) };
}

export const findUnits = () => [...recipesIn("interface"), ...recipesIn("machines")].map(unitOf);

/** The units that the names pick out: "mopple", "mopple/symbols", "panels" and "interface" all work. */
export function selectUnits(units, names) {
  const matches = (unit, name) => `/${unit.file.replace(/\.mjs$/, "")}/`.includes(`/${name.replace(/\.mjs$/, "")}/`);
  const unknown = names.find((name) => !units.some((unit) => matches(unit, name)));
  if (unknown) throw new Error(`no recipe is called "${unknown}"`);
  return units.filter((unit) => names.some((name) => matches(unit, name)));
}

/** Renders the units that the cache lacks and returns them all, each with its manifest's entries. */
export async function renderUnits(units) {
  const task = ({ file, machine, folder }) => ({ label: file, job: RENDER_JOB, input: { file, machine }, folder });
  await runJobs(units.map(task));
  return units.map((unit) => ({ ...unit, ...readManifest(unit.folder) }));
}
