// Plays note layers on the General MIDI bank. Loading the bank is the slow step, so all the layers of a recipe are
// laid end to end in one MIDI file, rendered in one run and cut apart again.

import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { RATE, fadeEdges, samplesIn } from "./signal.mjs";

export const SOUND_BANK = process.env.SLOTS_SOUND_BANK ?? "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

const RING_SECONDS = 1.5;
const GAP_SECONDS = 0.1;
const TIMEOUT_MS = 180_000;
const TICKS_PER_SECOND = 1000; // Half of this to the beat, at MIDI's default two beats a second.
const PERCUSSION_CHANNEL = 9;
const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM] = [0x80, 0x90, 0xb0, 0xc0];
const ALL_SOUND_OFF = 120;
const END_OF_TRACK = [0xff, 0x2f, 0];
const SETTINGS = [
  "synth.dynamic-sample-loading=1",
  "synth.lock-memory=0",
  "synth.reverb.active=0",
  "synth.chorus.active=0",
];

function variableLength(value) {
  const bytes = [value & 0x7f];
  while ((value >>= 7)) bytes.unshift(0x80 | (value & 0x7f));
  return bytes;
}

function midiFile(events) {
  const track = [];
  let previous = 0;
  for (const [time, ...message] of [...events].sort((a, b) => a[0] - b[0])) {
    const tick = Math.round(time * TICKS_PER_SECOND);
    track.push(...variableLength(tick - previous), ...message);
    previous = tick;
  }
  const header = Buffer.from("MThd\0\0\0\x06\0\0\0\x01??MTrk????", "latin1");
  header.writeUInt16BE(TICKS_PER_SECOND / 2, 12);
  header.writeUInt32BE(track.length, 18);
  return Buffer.concat([header, Buffer.from(track)]);
}

/** Gives each layer a slot of time. Layers of one instrument follow each other, so its samples are loaded once. */
function schedule(layers) {
  const events = [];
  const slots = [];
  let clock = GAP_SECONDS;
  let program = 0;
  for (const layer of [...layers].sort((a, b) => a.program - b.program)) {
    const channel = layer.percussion ? PERCUSSION_CHANNEL : 0;
    if (layer.program !== program) events.push([clock - GAP_SECONDS / 2, PROGRAM, (program = layer.program)]);
    const delay = Math.min(...layer.notes.map((note) => note.start));
    const seconds = Math.max(...layer.notes.map((note) => note.start + note.length)) - delay + RING_SECONDS;
    for (const { key, start, length, velocity } of layer.notes) {
      events.push([clock + start - delay, NOTE_ON | channel, key, velocity]);
      events.push([clock + start - delay + length, NOTE_OFF | channel, key, 0]);
    }
    events.push([clock + seconds, CONTROL | channel, ALL_SOUND_OFF, 0]);
    slots.push({ layer, start: clock, seconds, delay });
    clock += seconds + GAP_SECONDS;
  }
  return { events: [...events, [clock, ...END_OF_TRACK]], slots };
}

/** Returns a map from each layer to its { signal, delay }, the delay being the rest before its first note. */
export function perform(layers, scratch) {
  const { events, slots } = schedule(layers);
  const [score, recording] = [join(scratch, "score.mid"), join(scratch, "score.raw")];
  writeFileSync(score, midiFile(events));
  const output = ["-r", String(RATE), "-T", "raw", "-O", "float", "-F", recording];
  const options = ["-niq", ...SETTINGS.flatMap((setting) => ["-o", setting]), ...output];
  execFileSync("fluidsynth", [...options, SOUND_BANK, score], { stdio: "pipe", timeout: TIMEOUT_MS });

  const bytes = readFileSync(recording);
  const stereo = new Float32Array(bytes.buffer, bytes.byteOffset, bytes.length / 4);
  return new Map(
    slots.map(({ layer, start, seconds, delay }) => {
      const first = samplesIn(start);
      const mono = new Float32Array(samplesIn(seconds)).map(
        (_, i) => stereo[2 * (first + i)] + stereo[2 * (first + i) + 1],
      );
      return [layer, { signal: fadeEdges(mono, 0.0005, RING_SECONDS / 2), delay }];
    }),
  );
}
