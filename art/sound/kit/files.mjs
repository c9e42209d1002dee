// Writes finished channels as 16-bit WAV or as MP3.

import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { RATE } from "./signal.mjs";

const HEADER_BYTES = 44;

function wavFile(channels) {
  const frameBytes = 2 * channels.length;
  const file = Buffer.alloc(HEADER_BYTES + frameBytes * channels[0].length);
  file.write("RIFF????WAVEfmt \x10\0\0\0\x01\0????????????\x10\0data", "latin1");
  file.writeUInt32LE(file.length - 8, 4);
  file.writeUInt16LE(channels.length, 22);
  file.writeUInt32LE(RATE, 24);
  file.writeUInt32LE(RATE * frameBytes, 28);
  file.writeUInt16LE(frameBytes, 32);
  file.writeUInt32LE(file.length - HEADER_BYTES, 40);
  channels.forEach((channel, side) =>
    channel.forEach((sample, i) =>
      file.writeInt16LE(Math.round(sample * 32767), HEADER_BYTES + i * frameBytes + 2 * side),
    ),
  );
  return file;
}

export function writeSound(path, channels, scratch) {
  if (path.endsWith(".wav")) return writeFileSync(path, wavFile(channels));
  const source = join(scratch, "source.wav");
  writeFileSync(source, wavFile(channels));
  // Given a file and not a pipe, the encoder records its padding in the header, and players then loop without a gap.
  execFileSync("lame", ["--quiet", "--noreplaygain", "-V", "3", "--resample", "44.1", source, path], { stdio: "pipe" });
}
