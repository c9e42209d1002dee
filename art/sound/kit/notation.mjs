// Turns written notes into layers for the sampler. The notation is described in the README.

import { DRUM_KEYS, PROGRAMS, lookUp } from "./instruments.mjs";

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { "": 0, "#": 1, b: -1 };
const STROKE_VELOCITIES = { X: 118, x: 92, o: 62 };

/** The MIDI key of a note name: "C4" is 60. */
export function keyOf(name) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(name) ?? [];
  if (!letter) throw new Error(`"${name}" is not a note`);
  return 12 * (Number(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental];
}

/** Splits a line into its sounding words, each with its start and length in steps. */
export function readLine(line) {
  const words = [];
  let steps = 0;
  for (const token of line.split(/[\s|]+/).filter(Boolean)) {
    const [word, length = 1] = token.split(":");
    if (word !== "r") words.push({ word, start: steps, length: Number(length) });
    steps += Number(length);
  }
  return { words, steps };
}

/** An instrument playing `notes`: { key, start, length, velocity }, with times in seconds. */
export const part = (instrument, notes, placing) => ({ program: lookUp(PROGRAMS, instrument), notes, ...placing });

/** An instrument playing a written line, `step` seconds to the step. */
export function play(instrument, line, { step = 0.1, transpose = 0, ...placing } = {}) {
  const notes = readLine(line).words.flatMap(({ word, start, length }) =>
    word.split("+").map((name) => ({
      key: keyOf(name) + transpose,
      start: start * step,
      length: length * step * 0.92,
      velocity: start % 2 === 0 ? 104 : 94,
    })),
  );
  return part(instrument, notes, placing);
}

/** The drum kit playing one row of strokes per drum, `step` seconds to the character. */
export function drums(rows, { step = 0.1, ...placing } = {}) {
  const notes = Object.entries(rows).flatMap(([drum, row]) =>
    [...row.replaceAll(" ", "")].flatMap((stroke, index) => {
      if (stroke === ".") return [];
      const velocity = lookUp(STROKE_VELOCITIES, stroke);
      return [{ key: lookUp(DRUM_KEYS, drum), start: index * step, length: step * 0.9, velocity }];
    }),
  );
  return { program: 0, percussion: true, notes, ...placing };
}
