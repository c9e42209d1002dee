// Numbers for animation and for scattering things. t always runs from 0 to 1.

export const TAU = Math.PI * 2;
export const radians = (degrees) => (degrees * Math.PI) / 180;
export const lerp = (from, to, t) => from + (to - from) * t;
export const clamp = (value, low = 0, high = 1) => Math.max(low, Math.min(high, value));

/** [first, ..., last], both included. */
export const range = (first, last) => Array.from({ length: last - first + 1 }, (_, index) => first + index);
/** Calls back `count` times with (index, t), t spread evenly from 0 to 1, and returns the results. */
export const times = (count, each) => range(0, count - 1).map((index) => each(index, index / Math.max(1, count - 1)));

/** How far t has come between `start` and `end`. */
export const phase = (t, start, end) => clamp((t - start) / (end - start));
/** Swings between -1 and 1, `cycles` times. */
export const wave = (t, cycles = 1, offset = 0) => Math.sin((t * cycles + offset) * TAU);
/** 0, up to 1 and back to 0. */
export const hump = (t) => Math.sin(clamp(t) * Math.PI);

export const ease = {
  in: (t) => t * t,
  out: (t) => 1 - (1 - t) ** 2,
  inOut: (t) => t * t * (3 - 2 * t),
  back: (t) => 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
};

/** Blends numbers, and arrays and objects of them; anything else switches half-way. */
export function blend(from, to, t) {
  if (from === undefined || to === undefined) return from ?? to;
  if (typeof from === "number" && typeof to === "number") return lerp(from, to, t);
  if (Array.isArray(from) && Array.isArray(to)) return from.map((value, index) => blend(value, to[index], t));
  if (from?.constructor !== Object || to?.constructor !== Object) return t < 0.5 ? from : to;
  return Object.fromEntries(Object.keys({ ...from, ...to }).map((key) => [key, blend(from[key], to[key], t)]));
}

/** The value at t of evenly spaced key values, eased from each to the next. */
export function keyframes(t, values, easing = ease.inOut) {
  if (values.length === 1) return values[0];
  const position = clamp(t) * (values.length - 1);
  const index = Math.min(Math.floor(position), values.length - 2);
  return blend(values[index], values[index + 1], easing(position - index));
}

/** A repeatable source of random numbers: next() is 0..1, next(high) 0..high, next(low, high), next.pick(list). */
export function random(seed = 1) {
  let state = [...String(seed)].reduce((hash, letter) => Math.imul(hash, 31) + letter.charCodeAt(0), 17);
  const next = (low = 1, high = 0) => {
    state = (state + 0x9e3779b9) | 0;
    let bits = Math.imul(state ^ (state >>> 16), 0x21f0aaad);
    bits = Math.imul(bits ^ (bits >>> 15), 0x735a2d97);
    return lerp(low, high, ((bits ^ (bits >>> 15)) >>> 0) / 2 ** 32);
  };
  next.pick = (list) => list[Math.floor(next(0, list.length))];
  return next;
}
