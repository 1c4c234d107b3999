// The page's benchmark (not a test): in headless Chromium on this machine,
// the time from navigation to the window being ready (the single file from
// file:// at the window's size and on a phone's screen, and the site served
// compressed on 127.0.0.1 by scripts/serve-site.py, as scripts/web.sh --serve
// serves it, on a phone's screen: its first load over the server, then from
// its service worker), each in a browser started for it, so that its first
// load is a fresh browser's; then one calculation in the page, taking 10,000
// pasted lines into the list, and the single file's size.
//   node bench/web/bench-page.mjs [build-web/borvanto.html]
// puppeteer-core comes from tests/web/ (run tests/web/run.sh or npm ci there first).
import { copyFileSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { HTML, launch, tempDir } from '../../tests/web/browsers.mjs';
import { startSiteServer } from '../../tests/web/site-server.mjs';

const source = resolve(process.argv[2] || HTML);
const dir = tempDir('borvanto-bench-');
copyFileSync(source, join(dir, 'borvanto.html'));
const url = pathToFileURL(join(dir, 'borvanto.html')).href;
// A phone held upright: 390 x 844 CSS pixels at three device pixels each, touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const READY_TARGET = 100;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const readyMark = () =>
  new Promise((resolve) => {
    const seen = () => performance.getEntriesByName('borvanto-ready')[0];
    if (seen()) resolve(seen().startTime);
    else window.borvantoReady.then(() => resolve(seen().startTime));
  });

// Loads `address` again and again in a browser started for it: the first
// load is a fresh browser's, the rest find what it kept (its cache, a site's
// service worker).
async function startups(address, viewport, loads = 15) {
  const browser = await launch('chromium');
  const ready = [];
  const parsed = [];
  try {
    for (let i = 0; i < loads; i++) {
      const page = await browser.newPage();
      if (viewport) await page.setViewport(viewport);
      await page.goto(address);
      await page.waitForFunction(() => document.documentElement.dataset.ready === '1');
      // The mark's time is counted from the navigation's start.
      ready.push(await page.evaluate(readyMark));
      parsed.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd));
      await page.close();
    }
  } finally {
    await browser.close();
  }
  return { ready, parsed };
}

const rows = [];
const server = await startSiteServer();
try {
  const scenarios = [
    ['the single file, 800 x 600', url, null],
    ['the single file, phone 390 x 844', url, PHONE],
    ['the served site, phone 390 x 844', server.url, PHONE],
  ];
  for (const [name, address, viewport] of scenarios) {
    const { ready, parsed } = await startups(address, viewport);
    rows.push([`ready, ${name}: first load of a fresh browser`, ready[0], 'ms', READY_TARGET]);
    rows.push([`  median of ${ready.length} loads${address === server.url ? ' (from the second on, its service worker)' : ''}`, median(ready), 'ms', READY_TARGET]);
    rows.push(['  fastest load', Math.min(...ready), 'ms', null]);
    rows.push(['  of which: the document parsed (DOMContentLoaded, median)', median(parsed), 'ms', null]);
  }
} finally {
  await server.stop();
}

const browser = await launch('chromium');
try {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === '1');

  // One calculation: the click's handler to the lines in the result box, laid out.
  const CALCS = 2000;
  const calc = await page.evaluate((n) => {
    const button = document.getElementById('Button1');
    const memo = document.getElementById('Memo1');
    const times = [];
    for (let i = 0; i < n; i++) {
      memo.value = '';
      void memo.scrollHeight;
      const t0 = performance.now();
      button.click();
      if (!memo.value.includes('\n')) throw new Error('no result lines');
      void memo.scrollHeight;
      times.push(performance.now() - t0);
    }
    times.sort((a, b) => a - b);
    // The page's clock is coarse (0.1 ms); the mean over one long run is finer.
    const t0 = performance.now();
    for (let i = 0; i < n; i++) button.click();
    void memo.scrollHeight;
    const mean = (performance.now() - t0) / n;
    return { median: times[n >> 1], p90: times[Math.floor(n * 0.9)], mean };
  }, CALCS);
  rows.push([`one calculation, median of ${CALCS}`, calc.median, 'ms', 1]);
  rows.push(['  90th percentile', calc.p90, 'ms', null]);
  rows.push([`  mean of ${CALCS} clicks in a row`, calc.mean, 'ms', null]);

  // 10,000 lines pasted into the list's field, until the list is laid out.
  await page.click('#TabSheet2-tab');
  const LINES = 10000;
  const pastes = [];
  for (let round = 0; round < 5; round++) {
    pastes.push(
      await page.evaluate((n) => {
        document.getElementById('Button3').click();
        const field = document.getElementById('Edit11');
        field.focus();
        const lines = [];
        for (let i = 0; i < n; i++) lines.push((0.1 + i * 1e-6).toFixed(6));
        const data = new DataTransfer();
        data.setData('text/plain', lines.join('\r\n') + '\r\n');
        const list = document.getElementById('ListBox1');
        const t0 = performance.now();
        field.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        void list.scrollHeight;
        const t = performance.now() - t0;
        if (list.querySelectorAll('[role=option]').length !== n) throw new Error('the list did not take every line');
        return t;
      }, LINES),
    );
  }
  rows.push([`${LINES.toLocaleString('en')} pasted lines into the list (median of ${pastes.length})`, median(pastes), 'ms', 1000]);
  await page.close();
} finally {
  await browser.close();
}

const html = readFileSync(source);
rows.push(['borvanto.html', html.length / 1024, 'KiB', 800]);
rows.push(['borvanto.html, gzip -9', gzipSync(html, { level: 9 }).length / 1024, 'KiB', 300]);

const version = (await import('node:child_process'))
  .execFileSync('/usr/bin/chromium', ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
  .trim();
const { loadavg, cpus } = await import('node:os');
console.log(`Qarvel BorVanto page benchmark: ${source}`);
console.log(`${version}, node ${process.version}, ${cpus().length} CPUs, load average ${loadavg()[0].toFixed(2)}\n`);
const width = Math.max(...rows.map((r) => r[0].length));
console.log(`${'measure'.padEnd(width)}  ${'value'.padStart(10)}  target`);
for (const [name, v, unit, target] of rows) {
  const shown = `${v < 10 ? v.toFixed(3) : v.toFixed(1)} ${unit}`;
  const goal = target === null ? '' : `≤ ${target} ${unit} ${v <= target ? 'met' : 'MISSED'}`;
  console.log(`${name.padEnd(width)}  ${shown.padStart(10)}  ${goal}`);
}
