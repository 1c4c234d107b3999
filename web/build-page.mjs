// @ts-check
// Builds the browser page from the emscripten module and the sources in web/:
//
//   node web/build-page.mjs OUT_DIR
//
// OUT_DIR/borvanto.html  one file with everything inline (works from file://,
//                        offline, with no service worker)
// OUT_DIR/site/          the same page with a manifest, icons and a service
//                        worker, for a web server (installable, offline after
//                        the first visit); each text with its brotli and gzip
//                        copies beside it (NAME.br, NAME.gz)
//
// The module is OUT_DIR/page/borvanto-page.js, as the build leaves it; the
// form description comes from OUT_DIR/page/borvanto-form-json.js, run by node.
// Node's standard library and esbuild are all it uses.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateSync, gzipSync } from 'node:zlib';
import { writeWithCompressedCopies } from './compressed-copies.mjs';
import { decodeWasmFast } from './wasm-decode.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const BUDGET_RAW = 800 * 1024;
const BUDGET_GZIP = 300 * 1024;

/**
 * @param {string} message
 * @returns {never}
 */
function fail(message) {
  console.error(`build-page: ${message}`);
  process.exit(1);
}

const args = process.argv.slice(2);
if (args.length !== 1) fail('usage: node web/build-page.mjs OUT_DIR');
const outDir = resolve(args[0]);
const corePath = join(outDir, 'page', 'borvanto-page.js');
const formToolPath = join(outDir, 'page', 'borvanto-form-json.js');

/**
 * @param {string} p
 * @returns {string}
 */
const read = (p) => {
  try {
    return readFileSync(p, 'utf8');
  } catch (e) {
    fail(`cannot read ${p}: ${e instanceof Error ? e.message : e}`);
  }
};
const template = read(join(here, 'index.html'));
// The designed window's look, then the reflowed layout for narrow screens.
const css = read(join(here, 'page.css')) + '\n' + read(join(here, 'reflow.css'));
const core = read(corePath);
const manifest = read(join(here, 'manifest.webmanifest'));
const workerTemplate = read(join(here, 'service-worker.js'));
const iconSvg = read(join(here, '..', 'src', 'resources', 'borvanto.svg'));

// ---- the icon -------------------------------------------------------------

// The program's icon is a 32 x 32 pixel picture drawn as one rect per run of
// pixels; the same runs give a compact SVG (one path per colour) and the
// large PNGs an installed app needs.
/** @typedef {{ x: number, y: number, w: number, h: number, fill: string }} Run */
/** @typedef {{ runs: Run[], size: number }} Icon */

/**
 * @param {string} svg
 * @returns {Icon}
 */
function iconRuns(svg) {
  /** @type {Run[]} */
  const runs = [];
  const body = svg.replace(/<\?xml[^>]*>/, '').replace(/<svg[^>]*>|<\/svg>/g, '');
  const rectRe = /<rect\s+x="(\d+)"\s+y="(\d+)"\s+width="(\d+)"\s+height="(\d+)"\s+fill="(#[0-9a-fA-F]{6})"\s*\/>/g;
  if (body.replace(rectRe, '').trim() !== '') fail('borvanto.svg holds more than pixel runs; update iconRuns');
  for (const m of body.matchAll(rectRe)) runs.push({ x: +m[1], y: +m[2], w: +m[3], h: +m[4], fill: m[5].toLowerCase() });
  const size = svg.match(/viewBox="0 0 (\d+) (\d+)"/);
  if (!size || size[1] !== size[2]) fail('borvanto.svg has no square viewBox');
  return { runs, size: +size[1] };
}

/** @param {Icon} icon */
function compactSvg({ runs, size }) {
  const paths = new Map();
  for (const r of runs) paths.set(r.fill, (paths.get(r.fill) || '') + `M${r.x} ${r.y}h${r.w}v${r.h}h-${r.w}z`);
  let out = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${size} ${size}" shape-rendering="crispEdges">`;
  for (const [fill, d] of paths) out += `<path fill="${fill}" d="${d}"/>`;
  return out + '</svg>';
}

/** @param {string} svg */
const svgDataUrl = (svg) =>
  'data:image/svg+xml,' + svg.replace(/"/g, "'").replace(/[%#<>{}|\\^`\s]/g, encodeURIComponent);

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
/** @param {Buffer} buf */
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
/**
 * @param {string} type
 * @param {Buffer} data
 */
function pngChunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}
// The pixel runs scaled up with nearest-neighbour pixels, RGBA, on a px x px
// canvas: the picture `inner` pixels wide in its middle (the whole canvas
// unless given), the rest transparent or the given background colour.
/**
 * @param {Icon} icon
 * @param {number} px
 * @param {{ inner?: number, background?: string }} [options]
 */
function iconPng({ runs, size }, px, { inner = px, background } = {}) {
  const scale = inner / size;
  const offset = Math.round((px - inner) / 2);
  const rows = Buffer.alloc(px * (px * 4 + 1));
  /**
   * @param {string} fill
   * @param {number} x0
   * @param {number} y0
   * @param {number} x1
   * @param {number} y1
   */
  const paint = (fill, x0, y0, x1, y1) => {
    const rgb = [1, 3, 5].map((i) => parseInt(fill.slice(i, i + 2), 16));
    for (let y = y0; y < y1; y++)
      for (let x = x0; x < x1; x++) {
        const o = y * (px * 4 + 1) + 1 + x * 4;
        rows[o] = rgb[0];
        rows[o + 1] = rgb[1];
        rows[o + 2] = rgb[2];
        rows[o + 3] = 255;
      }
  };
  if (background) paint(background, 0, 0, px, px);
  for (const r of runs) {
    const at = (/** @type {number} */ v) => offset + Math.round(v * scale);
    paint(r.fill, at(r.x), at(r.y), at(r.x + r.w), at(r.y + r.h));
  }
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(px, 0);
  ihdr.writeUInt32BE(px, 4);
  ihdr[8] = 8; // bit depth
  ihdr[9] = 6; // RGBA
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', ihdr),
    pngChunk('IDAT', deflateSync(rows, { level: 9 })),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

// ---- the page -------------------------------------------------------------

// The front end is one ES module per concern in web/page/, start.js the one
// that runs anything; esbuild (Debian's, scripts/setup.sh --web) bundles it
// and everything it imports into one script in a function of its own, since
// the page is a single inline script (file://, nothing loaded). Not minified:
// a script error names the page's own functions.
// Run from the clone's top folder, so that the bundle names each file as web/page/NAME.
const TOP = join(here, '..');
const PAGE_ENTRY = 'web/page/start.js';

// A script inline in HTML ends at the first "</script"; the module's text is
// JavaScript where that can only occur in a string or comment, where "<\/" means the same.
/**
 * @param {string} js
 * @param {string} name
 */
function inlineScript(js, name) {
  js = js.replace(/\r\n?/g, '\n').replace(/<\/(script)/gi, '<\\/$1');
  if (/<!--/.test(js)) fail(`${name} contains "<!--", which would change how the HTML parser reads the script`);
  return js;
}

function pageScript() {
  const bundled = spawnSync(
    'esbuild',
    [PAGE_ENTRY, '--bundle', '--format=iife', '--charset=utf8', '--log-level=warning', '--banner:js="use strict";'],
    { encoding: 'utf8', cwd: TOP },
  );
  if (bundled.error) fail(`cannot run esbuild (scripts/setup.sh --web installs it): ${bundled.error.message}`);
  if (bundled.status !== 0 || bundled.stderr.trim())
    fail(`esbuild could not bundle web/page/ (status ${bundled.status}):\n${bundled.stderr.trim()}`);
  const unused = readdirSync(join(here, 'page')).filter(
    (n) => n.endsWith('.js') && !bundled.stdout.includes(`// web/page/${n}\n`),
  );
  if (unused.length) fail(`web/page/ holds ${unused.join(', ')}, which start.js does not reach by its imports`);
  return inlineScript(bundled.stdout, 'the bundle of web/page/');
}

// The form description as the module gives it, written into the page as a
// data block (never run, so no hash of its own), so that the page builds its
// window while the module compiles. "<" as its JSON escape: nothing in it can
// end the block or be read as a comment's start; every other character
// beyond ASCII too, which lets the browser read the page's text up to the
// module's script about 3 ms sooner (measured in Chromium), the same JSON.
function formDescription() {
  const run = spawnSync(process.execPath, [formToolPath], { encoding: 'utf8' });
  if (run.error || run.status !== 0)
    fail(`cannot run ${formToolPath} (status ${run.status}): ${run.error ? run.error.message : run.stderr.trim()}`);
  try {
    JSON.parse(run.stdout);
  } catch (e) {
    fail(`${formToolPath} wrote no JSON: ${e instanceof Error ? e.message : e}`);
  }
  return run.stdout.replace(/[<\u0080-\uffff]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

/** @param {string} text */
const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;

// The module and the style are the same in both pages: prepared once.
const coreText = inlineScript(decodeWasmFast(core, fail), corePath);
const formText = formDescription();
const cssText = css.replace(/\r\n?/g, '\n');
if (/<\/style/i.test(cssText)) fail('page.css or reflow.css contains "</style"');

/** @param {{ head: string, site: boolean }} options */
function page({ head, site }) {
  // Nothing may be loaded from anywhere: the scripts and the style are
  // allowed by their hashes, the wasm by 'wasm-unsafe-eval'.
  const csp = [
    "default-src 'none'",
    `script-src ${sha256(coreText)} ${sha256(pageText)} 'wasm-unsafe-eval'`,
    `style-src ${sha256(cssText)}`,
    "img-src 'self' data:",
    'connect-src data:',
    ...(site ? ["manifest-src 'self'", "worker-src 'self'"] : []),
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
  /** @type {Record<string, string>} */
  const parts = { CSP: csp, ICON: iconUrl, HEAD: head, CSS: cssText, FORM: formText, CORE: coreText, PAGE: pageText };
  // A function as replacement, so that "$&" and the like in the scripts stay as they are.
  return template.replace(/\{\{(\w+)\}\}/g, (all, key) => {
    if (!(key in parts)) fail(`index.html names an unknown part {{${key}}}`);
    return parts[key];
  });
}

const pageText = pageScript();
const icon = iconRuns(iconSvg);
const compactIcon = compactSvg(icon);
const iconUrl = svgDataUrl(compactIcon);

// The colours an installed app shows, the manifest's, in the page's head and the icons too.
const app = JSON.parse(manifest);
for (const key of ['theme_color', 'background_color'])
  if (!/^#[0-9a-f]{6}$/i.test(app[key])) fail(`manifest.webmanifest's ${key} is not a colour #rrggbb`);

// The theme colour tints the browser's bar for the single file too; the rest
// is for a phone's home screen, which only the site can be put on (a
// service worker needs http or https).
const single = page({ head: `<meta name="theme-color" content="${app.theme_color}">`, site: false });
const siteIndex = page({
  head: [
    '<link rel="manifest" href="manifest.webmanifest">',
    '<link rel="apple-touch-icon" href="apple-touch-icon.png">',
    `<meta name="theme-color" content="${app.theme_color}">`,
    // Safari on iPhone and iPad: started from the home screen, the page runs
    // in a window of its own under this title, below a status bar in dark
    // letters (the page is light). Chromium asks for the unprefixed name.
    '<meta name="mobile-web-app-capable" content="yes">',
    '<meta name="apple-mobile-web-app-capable" content="yes">',
    `<meta name="apple-mobile-web-app-title" content="${app.short_name}">`,
    '<meta name="apple-mobile-web-app-status-bar-style" content="default">',
  ].join('\n'),
  site: true,
});

// The home screens' icons: the picture on its own at 192 and 512 pixels
// (6 and 16 screen pixels to one of its own); on the background colour for
// a launcher that cuts the icon to a circle or a rounded square (maskable:
// the picture, 9 to one, inside the middle 80 % that is always shown) and
// for iOS, which shows transparency as black (5 to one, 180 pixels).
/** @type {Record<string, string | Buffer>} */
const siteFiles = {
  'index.html': siteIndex,
  'manifest.webmanifest': manifest,
  'borvanto.svg': compactIcon,
  'icon-192.png': iconPng(icon, 192),
  'icon-512.png': iconPng(icon, 512),
  'icon-maskable-512.png': iconPng(icon, 512, { inner: 288, background: app.background_color }),
  'apple-touch-icon.png': iconPng(icon, 180, { inner: 160, background: app.background_color }),
};
const version = createHash('sha256');
for (const [name, data] of Object.entries(siteFiles)) version.update(name).update(data);
const cached = ['./', ...Object.keys(siteFiles).map((n) => './' + n)];
siteFiles['service-worker.js'] = workerTemplate
  .replace('{{VERSION}}', version.digest('hex').slice(0, 16))
  .replace('/*{{FILES}}*/ []', () => JSON.stringify(cached));

mkdirSync(join(outDir, 'site'), { recursive: true });
writeFileSync(join(outDir, 'borvanto.html'), single);
/** @type {Record<string, number>} */
let indexCopies = {};
for (const [name, data] of Object.entries(siteFiles)) {
  const copies = writeWithCompressedCopies(join(outDir, 'site', name), data);
  if (name === 'index.html') indexCopies = copies;
}

const raw = Buffer.byteLength(single);
const gz = gzipSync(single, { level: 9 }).length;
/** @param {number} n */
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';
console.log(`borvanto.html: ${kb(raw)} (gzip -9: ${kb(gz)}); site/: ${Object.keys(siteFiles).join(', ')}`);
console.log(`site/index.html as served: ${kb(indexCopies['.br'])} with brotli, ${kb(indexCopies['.gz'])} with gzip`);
if (raw > BUDGET_RAW || gz > BUDGET_GZIP)
  fail(`borvanto.html is over its budget of ${kb(BUDGET_RAW)} (${kb(BUDGET_GZIP)} gzipped)`);
