// Where things live, and how files are written so that several builds can share one cache.
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ART_ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
export const CACHE_ROOT = path.resolve(process.env.SLOTS_ART_CACHE || path.join(ART_ROOT, "../build/art-cache"));

/** Writes a file so that no reader ever sees half of it. */
export function writeAtomically(file, data) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const draft = `${file}.${process.pid}.tmp`;
  fs.writeFileSync(draft, data);
  fs.renameSync(draft, file);
}

/** Leaves a file that already holds the data untouched, so that its date stays meaningful. */
export function writeIfChanged(file, data) {
  const bytes = typeof data === "string" ? Buffer.from(data) : data;
  if (!fs.existsSync(file) || !fs.readFileSync(file).equals(bytes)) writeAtomically(file, bytes);
}

/** Lets `fill` write into a fresh folder, then publishes it whole under the name `folder`. */
export async function publishFolder(folder, fill) {
  const draft = `${folder}.${process.pid}.tmp`;
  fs.mkdirSync(draft, { recursive: true });
  try {
    await fill(draft);
    fs.renameSync(draft, folder);
  } catch (error) {
    fs.rmSync(draft, { recursive: true, force: true });
    const anotherBuildWasFaster = fs.existsSync(folder);
    if (!anotherBuildWasFaster) throw error;
  }
}
