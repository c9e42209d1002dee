// Arranges a tune for a band: melody, bass, harmony and drums, closed by a final chord unless it loops.

import { lookUp } from "./instruments.mjs";
import { drums, keyOf, part, play, readLine } from "./notation.mjs";

const CHORD_SHAPES = {
  "": [0, 4, 7],
  m: [0, 3, 7],
  6: [0, 4, 7, 9],
  7: [0, 4, 7, 10],
  m7: [0, 3, 7, 10],
  maj7: [0, 4, 7, 11],
};
const BASS = { lowestKey: keyOf("A1"), level: -5 };
const HARMONY = { lowestKey: keyOf("F3"), level: -8 };
const DRUM_LEVEL = -8;
const FINAL_CHORD_SECONDS = 1.5;

/** The keys that one word of a backing figure stands for under a chord. */
function keysUnder(chord, word, lowestKey) {
  const [, rootName, shapeName] = /^([A-G][#b]?)(.*)$/.exec(chord);
  const shape = lookUp(CHORD_SHAPES, shapeName);
  const nearestAbove = (key) => lowestKey + ((key - lowestKey) % 12);
  const root = nearestAbove(keyOf(`${rootName}5`));
  if (word === "X") return shape.map((interval) => nearestAbove(root + interval));
  return [root + lookUp({ 1: 0, 3: shape[1], 5: 7, 8: 12, 10: 12 + shape[1] }, word)];
}

function backing([instrument, figure], { lowestKey, ...placing }, { bars, barSteps, step, finalChord }, finalWord) {
  const notesFor = (chord, word, start, length) =>
    keysUnder(chord, word, lowestKey).map((key) => ({ key, start, length, velocity: 92 }));
  const { words, steps } = readLine(figure);
  if (steps !== barSteps) throw new Error(`the figure "${figure}" does not fill a bar`);
  const notes = bars.flatMap((chords, bar) =>
    words.flatMap(({ word, start, length }) => {
      const chord = chords[Math.floor((start / barSteps) * chords.length)];
      return notesFor(chord, word, (bar * barSteps + start) * step, length * step * 0.85);
    }),
  );
  if (finalChord) notes.push(...notesFor(finalChord, finalWord, bars.length * barSteps * step, FINAL_CHORD_SECONDS));
  return part(instrument, notes, placing);
}

function percussion(beat, { bars, barSteps, step, finalChord }) {
  const rows = {};
  for (const [drum, row] of Object.entries(beat)) {
    if (row.replaceAll(" ", "").length !== 2 * barSteps) throw new Error(`the ${drum} row does not fill a bar`);
    rows[drum] = row.repeat(bars.length);
  }
  if (finalChord) {
    const silence = ".".repeat(2 * barSteps * bars.length);
    rows.tom = `${silence.slice(4)}oxxX`;
    rows.crash = `${silence}x`;
    rows.kick = `${rows.kick ?? silence}X`;
  }
  return drums(rows, { step: step / 2, level: DRUM_LEVEL });
}

function checkBars({ melody, chords }, barSteps) {
  const bars = melody.split("|");
  const odd = bars.find((bar) => readLine(bar).steps !== barSteps);
  if (odd) throw new Error(`the bar "${odd.trim()}" is not ${barSteps} steps long`);
  if (bars.length !== chords.split(" ").length) throw new Error(`the chords "${chords}" do not match their melody`);
}

/** Delays every off-beat eighth by `amount` of a step. */
function swung(layer, amount, step) {
  const bend = (time) => time + amount * step * (1 - Math.abs(((time / step) % 2) - 1));
  const notes = layer.notes.map((note) => {
    const start = bend(note.start);
    return { ...note, start, length: bend(note.start + note.length) - start };
  });
  return { ...layer, notes };
}

/**
 * A piece of music. A step is an eighth note. Each verse is { lead, melody, chords }, where `lead` is one instrument
 * or several in unison. `ending` is [note, chord]; a song without one is a loop.
 */
export function song({ tempo, barSteps = 8, swing = 0, verses, bass, harmony, beat, ending }) {
  const step = 30 / tempo;
  const bars = verses.flatMap(({ chords }) => chords.split(" ").map((bar) => bar.split(",")));
  const form = { bars, barSteps, step, finalChord: ending?.[1] };

  const melodies = () => {
    let restSteps = 0;
    return verses.flatMap((verse, index) => {
      checkBars(verse, barSteps);
      const lastNote = ending && index === verses.length - 1 ? `${ending[0]}:${FINAL_CHORD_SECONDS / step}` : "";
      const line = `r:${restSteps} ${verse.melody} ${lastNote}`;
      restSteps += readLine(verse.melody).steps;
      const [lead, ...doubles] = [verse.lead].flat();
      return [play(lead, line, { step }), ...doubles.map((name) => play(name, line, { step, level: -6, pan: 0.3 }))];
    });
  };
  const band = () => [
    ...melodies(),
    backing(bass, BASS, form, "1"),
    ...harmony.map((player, index) =>
      backing(player, { ...HARMONY, level: HARMONY.level - 2 * index, pan: index % 2 ? 0.45 : -0.45 }, form, "X"),
    ),
    percussion(beat, form),
  ];

  return {
    music: true,
    room: 0.28,
    loop: ending ? undefined : bars.length * barSteps * step,
    layers: () => band().map((layer) => swung(layer, swing, step)),
  };
}
