// The list's pasted column (not a test): in headless Chromium and Firefox and
// in WebKit (WebKitGTK's MiniBrowser under Xvfb, see webkit.mjs), a column of
// values put on the clipboard and pasted into the list's field, and onto the
// list itself, with the browser's own Ctrl+V, timed from the key's press
// until the list holds every line and is laid out; beside it the same column in a paste event the page
// dispatches itself, which skips what the browser does around a paste
// (not in Firefox: it gives a constructed paste event no data).
//   scripts/setup.sh --web                        (the browsers, their drivers, Xvfb)
//   node bench/web/bench-paste.mjs [LINES...]     (1000 10000 100000 unless given)
// BORVANTO_BROWSERS=webkit (or chromium, firefox, or a list with commas) runs
// those only; BORVANTO_RUNS=5 pastes each column five times and shows the
// medians. puppeteer-core comes from tests/web/ (run tests/web/run.sh or
// npm ci there first).
import { launch } from '../../tests/web/browsers.mjs';
import { launchWebKit } from './webkit.mjs';
import { open, press, putOnClipboard, showPage, PAGE_3 } from '../../tests/web/lib.mjs';

const RUNS = Math.max(1, Number(process.env.BORVANTO_RUNS) || 1);
const SIZES = process.argv.slice(2).map(Number).filter((n) => n > 0);
if (!SIZES.length) SIZES.push(1000, 10000, 100000);
const column = (n) => {
  const lines = [];
  for (let i = 0; i < n; i++) lines.push((0.1 + i * 1e-6).toFixed(6));
  return lines.join('\r\n') + '\r\n';
};

// Marks the press of V and, after the page's own paste handler, the list laid out.
const watch = () => {
  window.__paste = { t0: 0, t1: 0 };
  document.addEventListener('keydown', (e) => {
    if (e.key === 'v' || e.key === 'V') window.__paste.t0 = performance.now();
  }, { capture: true });
  window.addEventListener('paste', () => {
    void document.getElementById('ListBox1').scrollHeight;
    window.__paste.t1 = performance.now();
  });
};

async function emptyList(page, focused = 'Edit11') {
  await page.evaluate((id) => {
    document.getElementById('Button3').click();
    document.getElementById(id).focus();
  }, focused);
}

const count = (page) => page.evaluate(() => document.getElementById('ListBox1').childElementCount);

async function realPaste(page, n, focused = 'Edit11') {
  await emptyList(page, focused);
  await putOnClipboard(page, column(n));
  const started = Date.now();
  await press(page, 'v', { ctrl: true });
  await page.waitForFunction((want) => document.getElementById('ListBox1').childElementCount === want, { timeout: 0, polling: 100 }, n);
  const wall = Date.now() - started;
  const { t0, t1 } = await page.evaluate(() => window.__paste);
  return { inPage: t1 - t0, wall };
}

async function dispatchedPaste(page, n) {
  if (page.browserName === 'firefox') return null;
  await emptyList(page);
  const t = await page.evaluate((text) => {
    const field = document.getElementById('Edit11');
    const data = new DataTransfer();
    data.setData('text/plain', text);
    const t0 = performance.now();
    field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    void document.getElementById('ListBox1').scrollHeight;
    return performance.now() - t0;
  }, column(n));
  if ((await count(page)) !== n) throw new Error('the list did not take every line');
  return t;
}

const median = (xs) => {
  if (xs.includes(null)) return null;
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const shown = (ms) => (ms === null ? 'n/a' : ms.toFixed(0) + ' ms');
const BROWSERS = (process.env.BORVANTO_BROWSERS || 'chromium,firefox,webkit').split(',').filter(Boolean);
const rows = [];
for (const name of BROWSERS) {
  const browser = name === 'webkit' ? await launchWebKit() : await launch(name);
  try {
    const page = await open(browser);
    page.setDefaultTimeout(0);
    page.browserName = name;
    await showPage(page, PAGE_3);
    await page.evaluate(watch);
    const version = await browser.version();
    for (const n of SIZES) {
      const runs = [];
      for (let i = 0; i < RUNS; i++) {
        const real = await realPaste(page, n);
        const onList = await realPaste(page, n, 'ListBox1');
        const dispatched = await dispatchedPaste(page, n);
        runs.push([real.inPage, real.wall, onList.inPage, dispatched]);
        console.error(`${version} ${n} lines: real paste ${real.inPage.toFixed(0)} ms in the page, ${real.wall} ms until seen; onto the list ${onList.inPage.toFixed(0)} ms; dispatched ${shown(dispatched)}`);
      }
      rows.push([version, n, ...[0, 1, 2, 3].map((k) => median(runs.map((r) => r[k]))), column(n).length]);
    }
  } finally {
    await browser.close();
  }
}

const { loadavg, cpus } = await import('node:os');
console.log(`Pasted column into the list${RUNS > 1 ? `, medians of ${RUNS} runs` : ''}: ${cpus().length} CPUs, load average ${loadavg()[0].toFixed(2)}\n`);
console.log('browser                 lines      characters   Ctrl+V (page)   Ctrl+V (until seen)   onto the list   dispatched event');
for (const [b, n, inPage, wall, onList, dispatched, chars] of rows)
  console.log(`${b.padEnd(22)}  ${String(n).padStart(9)}  ${String(chars).padStart(12)}  ${(inPage.toFixed(0) + ' ms').padStart(13)}  ${(wall.toFixed(0) + ' ms').padStart(20)}  ${(onList.toFixed(0) + ' ms').padStart(13)}  ${shown(dispatched).padStart(17)}`);
