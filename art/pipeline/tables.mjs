// The two tables that the game loads at start-up: "settings.plist" and "Animations.plist".
import { MACHINES } from "./sheets.mjs";

const unitsOf = (units, machine) => units.filter((unit) => unit.machine?.number === machine?.number);

export function settingsTable(units, machineSounds) {
  const table = { atlas_name: Object.fromEntries(MACHINES.map(({ number }) => [`n_${number}`, number])) };
  for (const machine of MACHINES) {
    const own = unitsOf(units, machine);
    if (own.length === 0) continue;
    const sounds = machineSounds(machine.number);
    const basics = { name: machine.codeName, Sound: { kol: sounds.length, ...sounds } };
    table[machine.number] = Object.assign(basics, ...own.map((unit) => unit.settings));
  }
  return table;
}

function definitions(units) {
  const entry = ({ name, prefix, suffixes, delay }) => [
    name,
    { animation_name: name, animation_prefix: prefix, animation_delay: delay, animation_frame: suffixes.join(",") },
  ];
  return Object.fromEntries(units.flatMap((unit) => unit.animations).map(entry));
}

export function animationTable(units) {
  const table = { Box: definitions(unitsOf(units, null)) };
  for (const machine of MACHINES) {
    const own = definitions(unitsOf(units, machine));
    if (Object.keys(own).length > 0) table[machine.codeName] = own;
  }
  return table;
}
