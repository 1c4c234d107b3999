// The list's pasted column (not a test): in headless Chromium and Firefox, a
// column of values put on the clipboard and pasted into the list's field with
// the browser's own Ctrl+V, timed from the key's press until the list holds
// every line and is laid out; beside it the same column in a paste event the
// page dispatches itself, which skips what the browser does around a paste
// (Chromium only: Firefox gives a constructed paste event no data).
//   node bench/web/bench-paste.mjs [LINES...]     (1000 10000 100000 unless given)
// BORVANTO_BROWSERS=chromium runs one browser only. puppeteer-core comes from
// tests/web/ (run tests/web/run.sh or npm ci there first).
import { BROWSERS, launch } from '../../tests/web/browsers.mjs';
import { open, press, putOnClipboard, showPage, PAGE_3 } from '../../tests/web/lib.mjs';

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
  const field = document.getElementById('Edit11');
  field.addEventListener('keydown', (e) => {
    if (e.key === 'v' || e.key === 'V') window.__paste.t0 = performance.now();
  }, { capture: true });
  window.addEventListener('paste', () => {
    void document.getElementById('ListBox1').scrollHeight;
    window.__paste.t1 = performance.now();
  });
};

async function emptyList(page) {
  await page.evaluate(() => {
    document.getElementById('Button3').click();
    document.getElementById('Edit11').focus();
  });
}

const count = (page) => page.evaluate(() => document.getElementById('ListBox1').childElementCount);

async function realPaste(page, n) {
  await emptyList(page);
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

const shown = (ms) => (ms === null ? 'n/a' : ms.toFixed(0) + ' ms');
const rows = [];
for (const name of BROWSERS) {
  const browser = await launch(name);
  try {
    const page = await open(browser);
    page.setDefaultTimeout(0);
    page.browserName = name;
    await showPage(page, PAGE_3);
    await page.evaluate(watch);
    const version = await browser.version();
    for (const n of SIZES) {
      const real = await realPaste(page, n);
      const dispatched = await dispatchedPaste(page, n);
      rows.push([version, n, real.inPage, real.wall, dispatched, column(n).length]);
      console.error(`${version} ${n} lines: real paste ${real.inPage.toFixed(0)} ms in the page, ${real.wall} ms until seen; dispatched ${shown(dispatched)}`);
    }
  } finally {
    await browser.close();
  }
}

const { loadavg, cpus } = await import('node:os');
console.log(`Pasted column into the list: ${cpus().length} CPUs, load average ${loadavg()[0].toFixed(2)}\n`);
console.log('browser                 lines      characters   Ctrl+V (page)   Ctrl+V (until seen)   dispatched event');
for (const [b, n, inPage, wall, dispatched, chars] of rows)
  console.log(`${b.padEnd(22)}  ${String(n).padStart(9)}  ${String(chars).padStart(12)}  ${(inPage.toFixed(0) + ' ms').padStart(13)}  ${(wall + ' ms').padStart(20)}  ${shown(dispatched).padStart(17)}`);
