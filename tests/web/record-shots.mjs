// Pictures of the record for looking at, not a test: Chromium's PDF of each
// page's record, of a titrand's long name and of a list of 60 values, each page of it also as a PNG
// (pdftoppm, 80 dpi), and the open Datei menu before and after a calculation
// in Chromium, Firefox and WebKit at a desktop window's size.
//   node tests/web/record-shots.mjs [OUT_DIR]      (build-web/shots/record/ unless given)
// Files: OUT_DIR/record-<page>.pdf, record-<page>-<n>.png, menu-<browser>-<off|on>.png
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { BROWSERS_WITH_WEBKIT, BUILD, launch } from './browsers.mjs';
import { PAGE_2, addValues, fill, open, showPage } from './lib.mjs';
import { printToPdf } from './printed.mjs';

const out = resolve(process.argv[2] || join(BUILD, 'shots', 'record'));
mkdirSync(out, { recursive: true });

const RECORDS = [
  ['volume', (p) => p.click('#Button1')],
  ['mass', async (p) => { await showPage(p, PAGE_2); await p.click('#Button6'); }],
  ['deviation', async (p) => { await addValues(p, ['0.1012', '0.1009', '0.1011']); await p.click('#Button5'); }],
  ['long-name', async (p) => { await fill(p, 'Edit9', 'Natriumhydrogencarbonatlösung'.repeat(5)); await p.click('#Button1'); }],
  ['60-values', async (p) => {
    await addValues(p, Array.from({ length: 60 }, (_, i) => (0.1 + i / 10000).toFixed(4)));
    await p.click('#Button5');
  }],
];

const written = [];
if (BROWSERS_WITH_WEBKIT.includes('chromium')) {
  const browser = await launch('chromium');
  try {
    for (const [name, reach] of RECORDS) {
      const page = await open(browser);
      await reach(page);
      const pdf = await printToPdf(page, join(out, `record-${name}.pdf`));
      execFileSync('pdftoppm', ['-png', '-r', '80', pdf, join(out, `record-${name}`)]);
      written.push(pdf);
      await page.close();
    }
  } finally {
    await browser.close();
  }
}

// WebKit has one page a session: the calculation comes after the first picture.
for (const name of BROWSERS_WITH_WEBKIT) {
  const browser = await launch(name);
  try {
    const page = await open(browser);
    await page.setViewport({ width: 1280, height: 800 });
    for (const [state, before] of [['off', async () => {}], ['on', (p) => p.click('#Button1')]]) {
      await before(page);
      await page.click('#Datei1');
      // Two frames, so that WebKit's picture shows the menu it has just opened.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const file = join(out, `menu-${name}-${state}.png`);
      await page.screenshot({ path: file });
      written.push(file);
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
    }
  } finally {
    await browser.close();
  }
}
console.log(written.join('\n'));
