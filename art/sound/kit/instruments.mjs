// General MIDI programs (counted from 0) and drum keys, by name.

export const PROGRAMS = {
  piano: 0, honkyTonk: 3, electricPiano: 4, harpsichord: 6, clavinet: 7, celesta: 8, glockenspiel: 9, musicBox: 10,
  vibraphone: 11, marimba: 12, xylophone: 13, tubularBells: 14, dulcimer: 15, organ: 16, rockOrgan: 18, accordion: 21,
  harmonica: 22, nylonGuitar: 24, steelGuitar: 25, jazzGuitar: 26, cleanGuitar: 27, mutedGuitar: 28, rockGuitar: 29,
  uprightBass: 32, electricBass: 33, slapBass: 36, synthBass: 38, violin: 40, tremoloStrings: 44, pizzicato: 45,
  harp: 46, timpani: 47, strings: 48, choir: 52, orchestraHit: 55, trumpet: 56, trombone: 57, tuba: 58,
  mutedTrumpet: 59, horn: 60, brass: 61, altoSax: 65, tenorSax: 66, oboe: 68, bassoon: 70, clarinet: 71, piccolo: 72,
  flute: 73, recorder: 74, panFlute: 75, whistle: 78, ocarina: 79, squareLead: 80, sawLead: 81, warmPad: 89,
  banjo: 105, kalimba: 108, fiddle: 110, steelDrum: 114, woodblock: 115, taiko: 116,
};

export const DRUM_KEYS = {
  kick: 36, rim: 37, snare: 38, clap: 39, lowTom: 41, hat: 42, tom: 45, openHat: 46, crash: 49, ride: 51,
  tambourine: 54, splash: 55, cowbell: 56, highBongo: 60, lowBongo: 61, highConga: 63, lowConga: 64, shaker: 70,
  claves: 75, highBlock: 76, lowBlock: 77, triangle: 81, sleighBells: 83,
};

export function lookUp(table, name) {
  if (!(name in table)) throw new Error(`unknown name "${name}"`);
  return table[name];
}
