// The rules that a set of rendered recipes must keep. Each broken one is reported with the recipe's name.
import { LOBBY_SHEET, MACHINES, RESIDENT_SHEETS } from "./sheets.mjs";

/** What is loaded at once, the resident sheets with a machine or the lobby, stays under 128 MB. */
const PIXEL_BUDGETS = { machine: 9e6, resident: 22e6, lobby: 5e6 };
/** Resident frames that a machine may draw anew. While it is open, its own picture hides the resident one. */
const REPLACEABLE_FRAMES = ["Double_rubashka.png", "Double_joker.png"];

function duplicates(kind, claims) {
  const owners = new Map();
  return claims.flatMap(({ name, file }) => {
    const owner = owners.get(name);
    owners.set(name, file);
    return owner ? `${file}: the ${kind} "${name}" is also in ${owner}` : [];
  });
}

const claims = (units, list) => units.flatMap((unit) => list(unit).map(({ name }) => ({ name, file: unit.file })));
const framesIn = (units, sheets) => claims(units, (unit) => unit.frames.filter(({ sheet }) => sheets.includes(sheet)));

function framesNeededBy({ animations, settings }) {
  const texts = (value) => (typeof value === "object" ? Object.values(value).flatMap(texts) : [String(value)]);
  return [
    ...animations.flatMap(({ prefix, suffixes }) => suffixes.map((suffix) => `${prefix}${suffix}.png`)),
    ...texts(settings).filter((text) => text.endsWith(".png")),
  ];
}

/** Checks what is loaded together: the resident sheets with either one machine or (machine null) the lobby. */
function problemsOfScreen(units, machine, complete) {
  const own = units.filter((unit) => unit.machine?.number === machine?.number);
  const frames = framesIn(units, [...RESIDENT_SHEETS, ...(machine?.sheets ?? [LOBBY_SHEET])]);
  const animations = claims([...new Set([...units.filter((unit) => !unit.machine), ...own])], (u) => u.animations);
  const present = new Set(frames.map(({ name }) => name));
  const missing = own.flatMap((unit) =>
    framesNeededBy(unit)
      .filter((name) => complete && !present.has(name))
      .map((name) => `${unit.file}: the frame "${name}" is missing`),
  );
  const unique = frames.filter(({ name }) => !REPLACEABLE_FRAMES.includes(name));
  return [...duplicates("frame", unique), ...duplicates("animation", animations), ...missing];
}

function throwIfAny(problems) {
  if (problems.length > 0) throw new Error([...new Set(problems)].join("\n"));
}

/** Missing frames are only looked for when the set is complete. */
export function checkNames(units, complete) {
  const files = claims(units, (unit) => unit.files.map((name) => ({ name })));
  throwIfAny([
    ...duplicates("file", files),
    ...[null, ...MACHINES].flatMap((machine) => problemsOfScreen(units, machine, complete)),
  ]);
}

/** sheets: { name, pixels }. Returns a line on each budget that is in use. */
export function checkBudgets(units, sheets) {
  const fontPixels = units.reduce((sum, unit) => sum + unit.fontPixels, 0);
  const groups = [
    { label: "resident interface", names: RESIDENT_SHEETS, limit: PIXEL_BUDGETS.resident, extra: fontPixels },
    { label: "lobby", names: [LOBBY_SHEET], limit: PIXEL_BUDGETS.lobby },
    ...MACHINES.map(({ folder, sheets: names }) => ({ label: folder, names, limit: PIXEL_BUDGETS.machine })),
  ];
  const millions = (pixels) => (pixels / 1e6).toFixed(2);
  const problems = [];
  const lines = groups.flatMap(({ label, names, limit, extra = 0 }) => {
    const used = sheets.reduce((sum, { name, pixels }) => sum + (names.includes(name) ? pixels : 0), extra);
    const line = `${label}: ${millions(used)} of ${millions(limit)} million pixels`;
    if (used > limit) {
      const shares = units.flatMap(({ file, frames }) => {
        const share = frames.reduce((sum, f) => sum + (names.includes(f.sheet) ? f.width * f.height : 0), 0);
        return share > 0 ? `${file} ${millions(share)}` : [];
      });
      problems.push(`over budget, ${line} (${shares.join(", ")})`);
    }
    return used > 0 ? line : [];
  });
  throwIfAny(problems);
  return lines;
}
