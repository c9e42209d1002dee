// Operations on mono signals: Float32Arrays of samples at RATE.

export const RATE = 44100;

export const samplesIn = (seconds) => Math.round(seconds * RATE);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);
export const toDecibels = (gain) => 20 * Math.log10(gain);

export function peak(signal) {
  let highest = 0;
  for (let i = 0; i < signal.length; i++) highest = Math.max(highest, Math.abs(signal[i]));
  return highest;
}

/** The level in dB of the loudest stretch of `seconds`, with the deep bass discounted as the ear does. */
export function loudness(signal, seconds) {
  const window = samplesIn(seconds);
  const bassFollowing = (2 * Math.PI * 120) / RATE;
  const energy = new Float64Array(signal.length);
  let [bass, sum, highest] = [0, 0, 0];
  for (let i = 0; i < signal.length; i++) {
    bass += bassFollowing * (signal[i] - bass);
    energy[i] = (signal[i] - bass) ** 2;
    sum += energy[i] - (i >= window ? energy[i - window] : 0);
    highest = Math.max(highest, sum);
  }
  return toDecibels(Math.sqrt(highest / window));
}

export function addInto(target, signal, offset, gain) {
  const count = Math.min(signal.length, target.length - offset);
  for (let i = 0; i < count; i++) target[offset + i] += signal[i] * gain;
}

/** Folds whatever rings on beyond `length` back over the start, so that the signal repeats without a seam. */
export function wrapAround(signal, length) {
  const loop = new Float32Array(length);
  for (let start = 0; start < signal.length; start += length) addInto(loop, signal.subarray(start), 0, 1);
  return loop;
}

export function fadeEdges(signal, inSeconds, outSeconds) {
  const [rise, fall] = [samplesIn(inSeconds), samplesIn(outSeconds)];
  return signal.map((sample, i) => sample * Math.min(1, i / rise, (signal.length - 1 - i) / fall));
}

/** Ducks the signal smoothly round every peak that would pass `ceiling`. */
export function limit(signal, ceiling) {
  const [attack, release] = [1 / samplesIn(0.004), 1 / samplesIn(0.08)];
  const gain = signal.map((sample) => Math.min(1, ceiling / Math.abs(sample)));
  for (let i = gain.length - 2; i >= 0; i--) gain[i] = Math.min(gain[i], gain[i + 1] + attack);
  for (let i = 1; i < gain.length; i++) gain[i] = Math.min(gain[i], gain[i - 1] + release);
  return signal.map((sample, i) => sample * gain[i]);
}

const ECHO_DELAYS = [1123, 1277, 1429, 1559, 1693, 1831];
const DIFFUSER_DELAYS = [557, 347, 113];

/** Adds a small room. Channels given different `detune` values (in samples) spread apart in stereo. */
export function reverberate(signal, amount, detune) {
  const room = new Float32Array(signal.length);
  for (const delay of ECHO_DELAYS) {
    const line = new Float32Array(delay + detune);
    let dulled = 0;
    for (let i = 0; i < signal.length; i++) {
      const slot = i % line.length;
      room[i] += line[slot];
      dulled += 0.6 * (line[slot] - dulled);
      line[slot] = signal[i] + 0.8 * dulled;
    }
  }
  for (const delay of DIFFUSER_DELAYS) {
    const line = new Float32Array(delay + detune);
    for (let i = 0; i < room.length; i++) {
      const slot = i % line.length;
      const delayed = line[slot];
      line[slot] = room[i] + 0.5 * delayed;
      room[i] = delayed - 0.5 * line[slot];
    }
  }
  return signal.map((sample, i) => sample + (room[i] * amount) / 4);
}
