// Cache keys: a module is identified by its own text and that of everything it imports.
import { createHash } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { ART_ROOT } from "./paths.mjs";

const RELATIVE_IMPORT = /\b(?:from|import)\s+"(\.[^"]+)"/g;
const modules = new Map();

export function digest(...texts) {
  return createHash("sha256").update(texts.join("\0")).digest("hex").slice(0, 32);
}

function readModule(file) {
  if (!modules.has(file)) {
    const text = fs.readFileSync(file, "utf8");
    const imports = [...text.matchAll(RELATIVE_IMPORT)].map((match) => path.resolve(path.dirname(file), match[1]));
    modules.set(file, { imports, hash: digest(path.relative(ART_ROOT, file), text) });
  }
  return modules.get(file);
}

/** The key of the given modules (paths from the art folder), their imports and the installed packages. */
export function closureKey(...entries) {
  const files = new Set([...entries, "package-lock.json"].map((entry) => path.join(ART_ROOT, entry)));
  for (const file of files) readModule(file).imports.forEach((imported) => files.add(imported));
  return digest(...[...files].map((file) => readModule(file).hash).sort());
}
