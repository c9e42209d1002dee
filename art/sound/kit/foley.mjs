// Everyday noises and stock musical gestures. Each takes a placing ({ at, level }) as its last argument.

import { drums, play } from "./notation.mjs";
import { held, noise, randomStream, swelling, tone } from "./synth.mjs";

/** Moves a group of layers in time and level. */
export const placed = (layers, { at = 0, level = 0 } = {}) =>
  layers.flat(Infinity).map((layer) => ({ ...layer, at: at + (layer.at ?? 0), level: level + (layer.level ?? 0) }));

export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** `count` sounds strewn over `seconds`, dying away. `make` is given a number from 0 to 1 to vary each by. */
function strewn(count, seconds, make, placing) {
  const random = randomStream(count);
  const startOf = (index) => (index === 0 ? 0 : ((index + random() - 0.5) / count) * seconds);
  return placed(
    times(count, (i) => placed([make(random())], { at: startOf(i), level: (-8 * i) / count })),
    placing,
  );
}

export const tick = (hertz, placing) =>
  placed([noise(0.025, 2.5 * hertz, { level: -4 }), tone(0.05, [hertz, 0.85 * hertz])], placing);

export const thud = (hertz, placing) =>
  placed([tone(0.22, [2 * hertz, hertz, 0.8 * hertz]), noise(0.09, [7 * hertz, 3 * hertz], { level: -3 })], placing);

const METAL_PARTIALS = [1, 1.52, 2.41, 2.93, 4.17];
export const clang = (hertz, seconds, placing) =>
  placed(
    METAL_PARTIALS.map((ratio, i) => tone(seconds / (1 + i / 3), hertz * ratio, { level: -3 * i })),
    placing,
  );

export const whoosh = (seconds, hertz, placing) => noise(seconds, hertz, { envelope: swelling, ...placing });
export const bubble = (hertz, placing) => tone(0.11, [hertz, 2.4 * hertz], placing);
export const boing = (hertz, placing) =>
  tone(0.55, [hertz, 2 * hertz, 2.2 * hertz], { vibrato: [17, 0.14], ...placing });
export const slideWhistle = (seconds, hertz, placing) =>
  tone(seconds, hertz, { envelope: held, vibrato: [7, 0.015], ...placing });
export const cry = (seconds, hertz, throat, options) => tone(seconds, hertz, { envelope: held, throat, ...options });
export const creak = (seconds, hertz, placing) => cry(seconds, hertz, [900, 1500], { vibrato: [11, 0.15], ...placing });

export const growl = (seconds, hertz, placing) =>
  placed(
    [
      cry(seconds, [hertz, 1.5 * hertz, 0.8 * hertz], [350, 800, 300], { flutter: [27, 0.7], vibrato: [41, 0.08] }),
      noise(seconds, [400, 900, 300], { envelope: held, flutter: [27, 0.8], level: -5 }),
    ],
    placing,
  );

export const coins = (count, seconds, placing) => strewn(count, seconds, (n) => clang(2100 + 1200 * n, 0.22), placing);
export const bubbles = (count, seconds, placing) => strewn(count, seconds, (n) => bubble(260 + 600 * n), placing);
export const rubble = (count, seconds, placing) => strewn(count, seconds, (n) => tick(220 + 600 * n), placing);

export const splash = (placing) =>
  placed(
    [noise(0.8, [1200, 3500, 2000], { sharpness: 0.6 }), bubble(150), bubbles(8, 0.6, { at: 0.1, level: -7 })],
    placing,
  );

export const explosion = (seconds, placing) =>
  placed(
    [
      noise(seconds, [900, 200, 90], { sharpness: 0.5 }),
      noise(0.25, 2200, { level: -6 }),
      tone(seconds / 2, [130, 45], { level: -3 }),
    ],
    placing,
  );

export const cardSnap = (placing) =>
  placed([whoosh(0.09, [1500, 5000], { level: -5 }), noise(0.06, [3200, 1400], { at: 0.07 })], placing);

export const chomp = (placing) => placed([noise(0.1, [2400, 700]), thud(130, { at: 0.02 })], placing);

export const sparkle = (placing) =>
  play("glockenspiel", "C6 E6 G6 A6 C7 G6 C7:3", { step: 0.05, level: -7, ...placing });

/** A winning phrase whose last word is met by a cymbal and a held `chord`. */
export function fanfare(instrument, run, lastNote, chord, { step = 0.12, ...placing } = {}) {
  const lead = play(instrument, `${run} ${lastNote}:8`, { step });
  const at = lead.notes.at(-1).start;
  return placed(
    [
      lead,
      play("brass", `${chord}:8`, { step, at, level: -3 }),
      play("glockenspiel", `${lastNote}:8`, { step, at, transpose: 12, level: -9 }),
      drums({ crash: "x", kick: "X" }, { at, level: -6 }),
    ],
    placing,
  );
}
