// Printing a long record in the page (not a test): in headless Chromium and
// Firefox and in WebKit (WebKitGTK's MiniBrowser under Xvfb, see webkit.mjs),
// the list page calculated over a column of values, then
//   - the calculation, which also counts the record's pages for the
//     browser's own print menu (and keeps the record only up to 100 pages);
//   - the browser's own print of what is in place then (a record over 100
//     pages: the one-page notice), as a PDF;
//   - Drucken… answered Ja: the module cutting the record and the page
//     building one block a page, until window.print would open the dialog;
//   - those pages printed to a PDF, as the dialog's print would.
// Each with its time and the peak resident memory of the browser's
// processes (every process below this one, sampled every 100 ms) against
// before. A PDF comes from page.pdf() in Chromium and Firefox; WebKit's
// driver has no Print Page, so there only the first three are measured.
//   scripts/setup.sh --web                          (the browsers, their drivers, Xvfb)
//   node bench/web/bench-print.mjs [VALUES...]      (100000 1000000 unless given)
// BORVANTO_BROWSERS=webkit (or chromium, firefox, or a list with commas) runs
// those only. puppeteer-core comes from tests/web/ (run tests/web/run.sh or
// npm ci there first).
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launch, tempDir } from '../../tests/web/browsers.mjs';
import { launchWebKit } from './webkit.mjs';
import { open, press, putOnClipboard, showPage, PAGE_3 } from '../../tests/web/lib.mjs';

const SIZES = process.argv.slice(2).map(Number).filter((n) => n > 0);
if (!SIZES.length) SIZES.push(100000, 1000000);
const column = (n) => {
  const lines = [];
  for (let i = 0; i < n; i++) lines.push((0.1 + (i % 1000) * 1e-4).toFixed(4));
  return lines.join('\n');
};

// The resident memory of every process below this one, in MiB.
function treeMiB() {
  const parent = new Map();
  const rss = new Map();
  for (const d of readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const status = readFileSync(`/proc/${d}/status`, 'utf8');
      parent.set(Number(d), Number(/^PPid:\s+(\d+)/m.exec(status)[1]));
      const m = /^VmRSS:\s+(\d+)/m.exec(status);
      rss.set(Number(d), m ? Number(m[1]) : 0);
    } catch {
      // ended meanwhile
    }
  }
  let kib = 0;
  for (const [pid, kb] of rss) {
    for (let p = parent.get(pid); p; p = parent.get(p)) {
      if (p === process.pid) {
        kib += kb;
        break;
      }
    }
  }
  return kib / 1024;
}
// Runs `step`, sampling the memory meanwhile: its time and the peak.
async function measured(step) {
  let peak = treeMiB();
  const timer = setInterval(() => { peak = Math.max(peak, treeMiB()); }, 100);
  const t0 = Date.now();
  try {
    const result = await step();
    return { ms: Date.now() - t0, peak: Math.max(peak, treeMiB()), result };
  } finally {
    clearInterval(timer);
  }
}

async function fillList(page, name, n) {
  await showPage(page, PAGE_3);
  await page.evaluate(() => document.getElementById('Edit11').focus());
  if (name === 'firefox') {
    // Firefox gives a constructed paste event no data: its own Ctrl+V.
    await putOnClipboard(page, column(n));
    await press(page, 'v', { ctrl: true });
  } else {
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.getElementById('Edit11').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, column(n));
  }
  await page.waitForFunction((want) => document.getElementById('ListBox1').childElementCount === want, { timeout: 0, polling: 200 }, n);
}

async function pdfPages(page, name) {
  if (name === 'webkit') {
    try {
      const b64 = await page.send('POST', '/print', { pageRanges: [] });
      return Buffer.from(b64, 'base64');
    } catch (e) {
      return /unknown command/i.test(String(e.message || e)) ? 'n/a (no Print Page in the driver)' : `n/a (${String(e.message || e).split('\n')[0]})`;
    }
  }
  return Buffer.from(await page.pdf({ preferCSSPageSize: true, timeout: 0 }));
}
// The PDF's pages as poppler's pdfinfo reads them, and its size.
function pagesOf(pdf) {
  if (typeof pdf === 'string') return pdf;
  const file = join(tempDir('borvanto-bench-print-'), 'print.pdf');
  writeFileSync(file, pdf);
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return `${/^Pages:\s+(\d+)/m.exec(info)[1]} pages, ${(pdf.length / 1048576).toFixed(1)} MiB`;
}

const BROWSERS = (process.env.BORVANTO_BROWSERS || 'chromium,firefox,webkit').split(',').filter(Boolean);
const rows = [];
for (const name of BROWSERS) {
  for (const n of SIZES) {
    // A print of many pages takes longer than a protocol call may by default.
    const browser = name === 'webkit' ? await launchWebKit() : await launch(name, { protocolTimeout: 3_600_000 });
    try {
      const page = await open(browser);
      page.setDefaultTimeout(0);
      const version = await browser.version();
      await fillList(page, name, n);
      const base = treeMiB();
      const row = { version, n, base };
      const step = (what) => console.error(`${version} ${n} values: ${what}`);
      step('list filled');
      const calc = await measured(() => page.evaluate(() => {
        document.getElementById('Button5').click();
        return document.getElementById('record').textContent.length;
      }));
      row.calc = calc;
      step(`calculated in ${calc.ms} ms`);
      row.menu = await measured(() => pdfPages(page, name));
      // Drucken… answered Ja; the stand-in for the print dialog keeps the
      // pages built for it, so that they can be printed to a PDF afterwards.
      await page.evaluate(() => {
        window.print = () => {
          window.__pages = [...document.getElementById('record').children];
        };
      });
      row.ja = await measured(async () => {
        await press(page, 'p', { ctrl: true });
        await page.waitForFunction(() => document.querySelector('dialog[open]'), { timeout: 0, polling: 50 });
        await page.evaluate(() => {
          const ja = [...document.querySelectorAll('dialog[open] button')].find((b) => b.textContent === 'Ja');
          ja.click();
        });
        return page.evaluate(() => (window.__pages || []).length);
      });
      step(`menu's print in ${row.menu.ms} ms; Ja built the pages in ${row.ja.ms} ms`);
      await page.evaluate(() => {
        document.getElementById('record').replaceChildren(...window.__pages);
        document.documentElement.dataset.record = '1';
        window.__pages = null;
      });
      row.paper = await measured(() => pdfPages(page, name));
      row.paper.result = pagesOf(row.paper.result);
      row.menu.result = pagesOf(row.menu.result);
      rows.push(row);
      console.error(`${version} ${n} values: calculated in ${calc.ms} ms; menu's print ${row.menu.result} in ${row.menu.ms} ms; Ja built ${row.ja.result} pages in ${row.ja.ms} ms (peak ${row.ja.peak.toFixed(0)} MiB); printed ${row.paper.result} in ${row.paper.ms} ms (peak ${row.paper.peak.toFixed(0)} MiB); before ${base.toFixed(0)} MiB`);
    } catch (e) {
      console.error(`${name} ${n} values: ${e.message || e}`);
    } finally {
      await browser.close();
    }
  }
}

const { loadavg, cpus } = await import('node:os');
console.log(`Printing the list page's record: ${cpus().length} CPUs, load average ${loadavg()[0].toFixed(2)}; memory: the browser's processes, resident, MiB\n`);
console.log('browser                  values  before  calculate   menu print (notice)   Ja → pages built            printed to PDF');
for (const r of rows) {
  console.log(
    `${r.version.padEnd(22)} ${String(r.n).padStart(8)} ${r.base.toFixed(0).padStart(7)}` +
    `  ${(r.calc.ms + ' ms').padStart(9)}   ${(r.menu.ms + ' ms, ' + r.menu.peak.toFixed(0)).padStart(19)}` +
    `   ${(r.ja.result + ' in ' + r.ja.ms + ' ms, ' + r.ja.peak.toFixed(0)).padStart(24)}` +
    `   ${r.paper.result}: ${r.paper.ms} ms, peak ${r.paper.peak.toFixed(0)}`,
  );
}
