// Mixes a sound's layers and masters the result. Every layer is first brought to one loudness, so that its `level`
// means the same whichever instrument or noise it is.

import {
  RATE,
  addInto,
  fadeEdges,
  fromDecibels,
  limit,
  loudness,
  peak,
  reverberate,
  samplesIn,
  wrapAround,
} from "./signal.mjs";

const EFFECT = { target: -17, window: 0.15, sides: [0] };
const MUSIC = { target: -19, window: 2, sides: [-1, 1] };
const CEILING = fromDecibels(-2.5);
const ONSET = fromDecibels(-36);
const SILENCE = fromDecibels(-54);
const ROOM_SECONDS = 1;

/** The loudness in dB that a sound is mastered to, and the stretch in seconds that it is measured over. */
export function standardOf(sound) {
  const standard = sound.music ? MUSIC : EFFECT;
  return { ...standard, target: standard.target + (sound.level ?? 0) };
}

function trackOf(layer, performances, window) {
  const { signal, delay } = layer.notes ? performances.get(layer) : { signal: layer.synthesise(), delay: 0 };
  if (!(peak(signal) > 1e-5)) throw new Error("a layer is silent; are its notes within the instrument's range?");
  const gain = fromDecibels((layer.level ?? 0) - loudness(signal, window));
  return { signal, gain, offset: samplesIn(delay + (layer.at ?? 0)), pan: layer.pan ?? 0 };
}

function mixSide(tracks, side, room) {
  const length = Math.max(...tracks.map(({ signal, offset }) => offset + signal.length));
  const mixed = new Float32Array(length + samplesIn(ROOM_SECONDS));
  for (const { signal, offset, gain, pan } of tracks) addInto(mixed, signal, offset, gain * Math.sqrt(1 + side * pan));
  return reverberate(mixed, room, 19 * side);
}

function trim(channels, seconds = Infinity) {
  const [first] = channels;
  const highest = peak(first);
  const start = first.findIndex((sample) => Math.abs(sample) > highest * ONSET);
  const audible = first.findLastIndex((sample) => Math.abs(sample) > highest * SILENCE) - start;
  const length = Math.min(audible, samplesIn(seconds));
  const fade = Math.min(0.5, length / RATE / 4);
  return channels.map((channel) => fadeEdges(channel.subarray(start, start + length), 0.0005, fade));
}

/** Returns the finished channels of a sound. */
export function mix(sound, layers, performances) {
  const { target, window, sides } = standardOf(sound);
  const tracks = layers.map((layer) => trackOf(layer, performances, window));
  const mixed = sides.map((side) => mixSide(tracks, side, sound.room));
  const channels = sound.loop
    ? mixed.map((side) => wrapAround(side, samplesIn(sound.loop)))
    : trim(mixed, sound.seconds);
  const gain = fromDecibels(target - Math.max(...channels.map((channel) => loudness(channel, window))));
  return channels.map((channel) =>
    limit(
      channel.map((sample) => sample * gain),
      CEILING,
    ),
  );
}
