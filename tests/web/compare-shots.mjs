// Two folders of screenshots (screenshots.mjs) compared pixel by pixel, to
// show that a change left a layout as it was:
//   node tests/web/compare-shots.mjs BEFORE_DIR AFTER_DIR
// Prints each file found in both with the number of pixels that differ, and
// the files found in one only; exits non-zero if any differ or are missing.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { readPng } from './png.mjs';

const [a, b] = process.argv.slice(2);
if (!a || !b) {
  console.error('usage: node tests/web/compare-shots.mjs BEFORE_DIR AFTER_DIR');
  process.exit(2);
}
const pngs = (dir) => new Set(readdirSync(dir).filter((f) => f.endsWith('.png')));
const [before, after] = [pngs(a), pngs(b)];
let differ = 0;
for (const f of [...before].sort()) {
  if (!after.has(f)) {
    console.log(`${f}: only in ${a}`);
    differ++;
    continue;
  }
  const [x, y] = [readPng(readFileSync(join(a, f))), readPng(readFileSync(join(b, f)))];
  let pixels = 0;
  if (x.width !== y.width || x.height !== y.height) pixels = Math.max(x.width * x.height, y.width * y.height);
  else
    for (let row = 0; row < x.height; row++)
      for (let col = 0; col < x.width; col++) if (String(x.pixel(col, row)) !== String(y.pixel(col, row))) pixels++;
  console.log(`${f}: ${x.width} × ${x.height}, ${pixels} pixels differ`);
  if (pixels) differ++;
}
for (const f of [...after].sort()) if (!before.has(f)) {
  console.log(`${f}: only in ${b}`);
  differ++;
}
console.log(`${before.size} files before, ${after.size} after, ${differ} differ or are missing`);
process.exitCode = differ ? 1 : 0;
