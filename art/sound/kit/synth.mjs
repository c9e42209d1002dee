// Oscillators and filtered noise, for the sounds that no instrument makes. A contour is a number, or a list of values
// spread evenly over the sound; an envelope maps the sound's progress (0 to 1) to a gain.

import { RATE, fadeEdges, samplesIn } from "./signal.mjs";

const TURN = 2 * Math.PI;

export const struck = (progress) => Math.exp(-5 * progress) * (1 - progress);
export const swelling = (progress) => Math.sin(Math.PI * progress) ** 2;
export const held = (progress) => Math.min(1, 12 * progress, 4 * (1 - progress));

/** A repeatable stream of numbers from 0 to 1. */
export function randomStream(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

function valueAt(contour, progress) {
  if (!Array.isArray(contour)) return contour;
  const position = progress * (contour.length - 1);
  const index = Math.floor(position);
  return contour[index] * (contour[index + 1] / contour[index]) ** (position - index);
}

/** A band-pass filter whose centre may move from sample to sample. */
function bandPass(sharpness) {
  let [low, band] = [0, 0];
  return (input, hertz) => {
    const g = Math.tan((Math.PI * hertz) / RATE);
    const output = (band + g * (input - low)) / (1 + g * (g + 1 / sharpness));
    band = 2 * output - band;
    low += 2 * g * output;
    return output;
  };
}

/** `flutter` is [times a second, depth]: a trembling of the volume. */
function synthesised(seconds, { envelope = struck, flutter = [0, 0], ...placing }, makeSource) {
  const synthesise = () => {
    const source = makeSource();
    const signal = new Float32Array(samplesIn(seconds)).map((_, i, { length }) => {
      const tremble = 1 - flutter[1] * Math.sin((Math.PI * flutter[0] * i) / RATE) ** 2;
      return source(i / length, i / RATE) * envelope(i / length) * tremble;
    });
    return fadeEdges(signal, 0.0007, 0.003);
  };
  return { synthesise, ...placing };
}

export function noise(seconds, hertz, { sharpness = 1, ...options } = {}) {
  return synthesised(seconds, options, () => {
    const random = randomStream(samplesIn(seconds + (options.at ?? 0)));
    const [first, second] = [bandPass(sharpness), bandPass(sharpness)];
    return (progress) => {
      const centre = valueAt(hertz, progress);
      return second(first(2 * random() - 1, centre), centre);
    };
  });
}

/** A sine, or with a `throat` contour a buzz shaped like a voice. `vibrato` is [times a second, depth]. */
export function tone(seconds, hertz, { vibrato = [0, 0], throat, ...options } = {}) {
  return synthesised(seconds, options, () => {
    const filter = bandPass(3);
    let phase = 0;
    return (progress, time) => {
      phase = (phase + (valueAt(hertz, progress) * (1 + vibrato[1] * Math.sin(TURN * vibrato[0] * time))) / RATE) % 1;
      return throat ? filter(2 * phase - 1, valueAt(throat, progress)) : Math.sin(TURN * phase);
    };
  });
}
