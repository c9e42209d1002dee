// Encodes straight-alpha pixels as PNG. Going through a canvas would premultiply them and blacken clear pixels.
import zlib from "node:zlib";

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const RGBA_8_BIT = [8, 6, 0, 0, 0];
/** Each byte is stored as its difference from the one above: of all the filters, this is the quickest to undo. */
const UP_FILTER = 2;
/** Colours (never alpha) are stored to within two levels in 255, which makes the files far smaller. */
const COLOUR_STEP = 5;

const CRC_TABLE = Int32Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; bit++) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});

function chunk(type, body) {
  const bytes = Buffer.concat([Buffer.alloc(4), Buffer.from(type), body, Buffer.alloc(4)]);
  let crc = -1;
  for (let i = 4; i < bytes.length - 4; i++) crc = CRC_TABLE[(crc ^ bytes[i]) & 255] ^ (crc >>> 8);
  bytes.writeUInt32BE(body.length, 0);
  bytes.writeInt32BE(~crc, bytes.length - 4);
  return bytes;
}

function roundedTowards(predicted, value) {
  const rounded = predicted + Math.round((value - predicted) / COLOUR_STEP) * COLOUR_STEP;
  return rounded < 0 || rounded > 255 ? value : rounded;
}

export function encodePng({ width, height, pixels: exact }) {
  const pixels = Uint8Array.from(exact);
  const stride = width * 4;
  const rows = Buffer.alloc((stride + 1) * height);
  for (let y = 0, from = 0, to = 0; y < height; y++) {
    rows[to++] = UP_FILTER;
    for (let x = 0; x < stride; x++, from++) {
      const predicted = y > 0 ? pixels[from - stride] : 0;
      if (x % 4 < 3) pixels[from] = roundedTowards(predicted, pixels[from]);
      rows[to++] = pixels[from] - predicted;
    }
  }
  const header = Buffer.from([...Buffer.alloc(8), ...RGBA_8_BIT]);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  const data = zlib.deflateSync(rows, { level: 6, strategy: zlib.constants.Z_FILTERED });
  return Buffer.concat([SIGNATURE, chunk("IHDR", header), chunk("IDAT", data), chunk("IEND", Buffer.alloc(0))]);
}
