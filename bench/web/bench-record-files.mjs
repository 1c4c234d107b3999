// A long record as a file in the page (not a test): in headless Chromium and
// Firefox and in WebKit, the list page calculated over a column of values,
// then, each timed in the page from the user's action until the page has
// answered (the median of five):
//   - the calculation, which makes the record;
//   - "Protokoll speichern…" (Ctrl+S) until the file's text is handed over
//     (the save picker or the download stood in for, as in the tests);
//   - the record's file dropped on a fresh page until the check's box is
//     shown over the restored and recalculated list;
//   - "Prüfen" in the check box holding the record's text until the
//     verdict is shown.
// Printing such a record is bench-print.mjs's.
//   node bench/web/bench-record-files.mjs [VALUES...]   (100000 unless given)
// BORVANTO_BROWSERS picks the engines as for the tests. puppeteer-core comes
// from tests/web/ (run tests/web/run.sh or npm ci there first).
import { BROWSERS_WITH_WEBKIT, launch } from '../../tests/web/browsers.mjs';
import { PAGE_3, open, press, putOnClipboard, reload, showPage } from '../../tests/web/lib.mjs';
import { keepSaves, saves } from '../../tests/web/saves.mjs';

const SIZES = process.argv.slice(2).map(Number).filter((n) => n > 0);
if (!SIZES.length) SIZES.push(100000);
const RUNS = 5;
const column = (n) => Array.from({ length: n }, (_, i) => (0.1 + (i % 1000) / 10000).toFixed(4)).join('\n');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The time until `done` holds in the page, from `t0` (performance.now() there), in ms.
const until = (page, done, arg) =>
  page.evaluate(
    (d, x) =>
      new Promise((resolve) => {
        const check = () => {
          const t = window.__t0;
          const ok = {
            memo: () => document.getElementById('Memo2').value.length > 0,
            opened: () => !!document.querySelector('dialog[open]') && document.getElementById('Memo2').value.length > 0,
            checked: () =>
              [...document.querySelectorAll('dialog[open] .box-title')].some((e) => e.textContent === x) &&
              !document.querySelector('dialog[open] textarea'),
          }[d]();
          if (ok) resolve(performance.now() - t);
          else setTimeout(check, 0);
        };
        check();
      }),
    done,
    arg,
  );

async function measure(name, n) {
  const browser = await launch(name, { clipboardRead: true });
  const page = await open(browser);
  const times = { calculate: [], save: [], open: [], check: [] };
  try {
    for (let run = 0; run < RUNS; run++) {
      await reload(page);
      await showPage(page, PAGE_3);
      await page.$eval('#Edit11', (e) => e.focus());
      await putOnClipboard(page, column(n));
      await press(page, 'v', { ctrl: true });
      await page.waitForFunction((k) => document.querySelectorAll('#ListBox1 [role=option]').length > 0 || k === 0, {}, n);
      await page.evaluate(() => {
        window.__t0 = performance.now();
        document.getElementById('Button5').click();
      });
      times.calculate.push(await until(page, 'memo'));
      await keepSaves(page);
      const t0 = Date.now();
      await press(page, 's', { ctrl: true });
      const [saved] = await saves(page);
      times.save.push(Date.now() - t0);

      await reload(page);
      await page.evaluate((t) => { window.__record = t; }, saved.text);
      await page.evaluate(() => {
        const data = new DataTransfer();
        data.items.add(new File([window.__record], 'r.txt', { type: 'text/plain' }));
        const init = { bubbles: true, cancelable: true, dataTransfer: data };
        window.__t0 = performance.now();
        document.querySelector('.client').dispatchEvent(new DragEvent('dragover', init));
        document.querySelector('.client').dispatchEvent(new DragEvent('drop', init));
      });
      times.open.push(await until(page, 'opened'));
      await press(page, 'Escape');

      await page.click('#Datei1');
      await page.click('#Protokollprfen1');
      await page.$eval('dialog[open] textarea', (e) => { e.value = window.__record; });
      await page.evaluate(() => {
        window.__t0 = performance.now();
        document.querySelector('dialog[open] .box-buttons button').click();
      });
      times.check.push(await until(page, 'checked', 'Protokoll prüfen'));
      await press(page, 'Escape');
    }
  } finally {
    await browser.close();
  }
  const line = Object.entries(times).map(([k, v]) => `${k} ${median(v).toFixed(0)} ms`).join(', ');
  console.log(`${name}, ${n} values: ${line}`);
}

for (const n of SIZES) for (const name of BROWSERS_WITH_WEBKIT) await measure(name, n);
