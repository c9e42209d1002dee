// Measures the built sounds, in $SLOTS_ASSETS or build/assets, for the faults that a listener would notice.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { ART_ROOT } from "../pipeline/paths.mjs";
import { machineSounds, recipes } from "./catalogue.mjs";
import { standardOf } from "./kit/mixer.mjs";
import { RATE, loudness, peak, samplesIn } from "./kit/signal.mjs";

const ASSETS = process.env.SLOTS_ASSETS || join(ART_ROOT, "../build/assets");
const WAV_HEADER_BYTES = 44;
const LOOPED_BY_THE_GAME = [
  "Lobby_melody.mp3",
  "Pellowin_2_bonus_spins.wav",
  "Pellowin_bonus_spins.wav",
  "Slots_spin.wav",
  "Tavvish_Bonus_melody.mp3",
  "Torvelle_bonus_key_miganie.wav",
  "gorvath_bonus_bone_spin.wav",
  "spindrel_polzet_po_verevke.wav",
  "yelmir_Bonus_melody.mp3",
];

function readChannels(name) {
  const path = join(ASSETS, name);
  const wav = name.endsWith(".wav")
    ? readFileSync(path)
    : execFileSync("lame", ["--quiet", "--decode", path, "-"], { maxBuffer: Infinity });
  assert.deepEqual([wav.readUInt32LE(24), wav.readUInt16LE(34)], [RATE, 16], `${name}: rate and depth`);
  const count = wav.readUInt16LE(22);
  const length = (wav.length - WAV_HEADER_BYTES) / 2 / count;
  return Array.from({ length: count }, (_, side) =>
    new Float32Array(length).map((_, i) => wav.readInt16LE(WAV_HEADER_BYTES + 2 * (i * count + side)) / 32768),
  );
}

/** The MIDI key that carries the most energy. */
function strongestKey(signal) {
  const energyAt = (key) => {
    const angle = (2 * Math.PI * 440 * 2 ** ((key - 69) / 12)) / RATE;
    const along = (wave) => signal.reduce((sum, sample, i) => sum + sample * wave(angle * i), 0);
    return Math.hypot(along(Math.sin), along(Math.cos));
  };
  const energies = Array.from({ length: 110 }, (_, key) => energyAt(key));
  return energies.indexOf(Math.max(...energies));
}

const built = recipes.flatMap(({ sounds }) =>
  Object.entries(sounds).map(([name, sound]) => ({ name, sound, channels: readChannels(name) })),
);
const named = (wanted) => built.find(({ name }) => name === wanted);
const assertNone = (sounds, isFaulty) =>
  assert.deepEqual(
    sounds.filter(isFaulty).map(({ name }) => name),
    [],
  );

test("every machine has sounds, and no two sounds share a name or their content", () => {
  for (let machine = 1; machine <= 17; machine++)
    assert.notEqual(machineSounds(machine).length, 0, `machine ${machine}`);
  assert.equal(new Set(built.map(({ name }) => name.toLowerCase())).size, built.length);
  assert.equal(new Set(built.map(({ channels }) => channels[0].subarray(0, RATE / 2).join())).size, built.length);
});

test("sounds keep their headroom and are level with each other", () => {
  assertNone(built, ({ channels }) => channels.some((channel) => peak(channel) > 0.9));
  assertNone(built, ({ sound, channels }) => {
    const { target, window } = standardOf(sound);
    return Math.abs(Math.max(...channels.map((channel) => loudness(channel, window))) - target) > 2;
  });
});

test("sounds start at once, and those that end do so without a click", () => {
  assertNone(built, ({ channels: [first] }) => peak(first.subarray(0, samplesIn(0.02))) < 0.01 * peak(first));
  assertNone(
    built,
    ({ sound, channels }) => !sound.loop && channels.some((channel) => peak(channel.subarray(-16)) > 0.003),
  );
});

test("loops keep their exact length and join without a step", () => {
  const loops = LOOPED_BY_THE_GAME.map(named);
  assertNone(loops, ({ sound, channels }) => channels[0].length !== samplesIn(sound.loop));
  const steepest = (signal) => peak(signal.subarray(1).map((sample, i) => sample - signal[i]));
  const jumps = (channel) => Math.abs(channel[0] - channel.at(-1)) > 0.005 + steepest(channel.subarray(-200));
  assertNone(loops, ({ channels }) => channels.some(jumps));
});

test("a melody lasts through a bonus game", () => {
  const melodies = built.filter(({ sound }) => sound.music && !sound.loop);
  assertNone(melodies, ({ channels: [{ length }] }) => length < 15 * RATE || length > 25 * RATE);
});

test("the line wins and the hops over the barrels rise in pitch", () => {
  for (const [prefix, count, settled] of [
    ["Slots_line_win", 9, 0.35],
    ["gorvath_bonus_", 6, 0.08],
  ]) {
    const keys = Array.from({ length: count }, (_, index) => {
      const [signal] = named(`${prefix}${index + 1}.wav`).channels;
      return strongestKey(signal.subarray(samplesIn(settled), samplesIn(settled + 0.15)));
    });
    assert.ok(
      keys.every((key, index) => index === 0 || key > keys[index - 1]),
      `${prefix}: ${keys}`,
    );
  }
});
