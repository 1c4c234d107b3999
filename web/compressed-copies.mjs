// @ts-check
// The web site's texts written with their compressed copies beside them,
// NAME.br (brotli) and NAME.gz (gzip), as a web server sends them to a
// browser that accepts them (scripts/serve-site.py does; nginx's gzip_static
// and brotli_static read the same names). Made once here at the strongest
// level, not at each request. Node's zlib is all it uses.
import { rmSync, writeFileSync } from 'node:fs';
import { extname } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

// The types worth compressing: PNG is compressed already.
const TEXTS = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.svg', '.wasm']);

/** @type {Record<string, (data: Buffer) => Buffer>} */
const CODINGS = {
  '.br': (data) =>
    brotliCompressSync(data, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_TEXT,
        [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
      },
    }),
  '.gz': (data) => gzipSync(data, { level: 9 }),
};

/**
 * Writes `path`, and for a text each compressed copy that is smaller than
 * the text itself; a copy left from an earlier build that no longer is
 * smaller is removed, so that no server sends an old one.
 * @param {string} path
 * @param {string | Buffer} content
 * @returns {Record<string, number>} the size of each copy written, by suffix
 */
export function writeWithCompressedCopies(path, content) {
  const data = Buffer.isBuffer(content) ? content : Buffer.from(content, 'utf8');
  writeFileSync(path, data);
  /** @type {Record<string, number>} */
  const written = {};
  for (const [suffix, compress] of Object.entries(CODINGS)) {
    const copy = TEXTS.has(extname(path)) ? compress(data) : null;
    if (copy && copy.length < data.length) {
      writeFileSync(path + suffix, copy);
      written[suffix] = copy.length;
    } else rmSync(path + suffix, { force: true });
  }
  return written;
}
