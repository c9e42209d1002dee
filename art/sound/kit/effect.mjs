// Declares sound effects. `layers` is a function, so that merely listing a recipe's sounds costs nothing.

/** `seconds` is the longest that it may ring, `level` its loudness in dB against the other effects. */
export const effect = (seconds, layers, { level = 0, room = 0.15 } = {}) => ({ seconds, layers, level, room });

/** An effect that repeats every `seconds`. It sits lower, as it runs under other sounds. */
export const loop = (seconds, layers, { level = -5, room = 0.1 } = {}) => ({ loop: seconds, layers, level, room });

/** Short, dry and modest: the answer to a touch. */
export const touch = (seconds, layers) => effect(seconds, layers, { level: -4, room: 0.04 });
