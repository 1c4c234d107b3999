// Screenshots of the page for looking at, not a test: each page, the boxes and
// the menus, at device scale 1 and 2, in Chromium and Firefox.
//   node tests/web/screenshots.mjs [OUT_DIR]      (build-web/shots/ unless given)
// Files: OUT_DIR/<browser>-<state>@<scale>x.png
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { BROWSERS, BUILD, launch } from './browsers.mjs';
import { PAGE_2, addValues, fill, focus, open, press, showPage } from './lib.mjs';

const out = resolve(process.argv[2] || join(BUILD, 'shots'));
mkdirSync(out, { recursive: true });

const STATES = [
  ['page1', async (p) => { await p.click('#Button1'); }],
  ['page2', async (p) => { await showPage(p, PAGE_2); await p.click('#Button6'); }],
  ['page3', async (p) => {
    await addValues(p, ['0.1012', '0.1009', '0.1011', 'abc']);
    await p.click('#ListBox1 [role=option]:nth-child(2)');
    await p.click('#Button5');
  }],
  ['contextmenu', async (p) => {
    await addValues(p, ['0.1012', '0.1009']);
    await p.click('#ListBox1 [role=option]:nth-child(2)', { button: 'right' });
  }],
  ['menu', async (p) => { await focus(p, 'Edit1'); await press(p, 'F10'); await press(p, 'ArrowRight'); await press(p, 'ArrowDown'); }],
  ['aboutbox', async (p) => { await p.click('#Hilfe1'); await p.click('#Infober1'); }],
  ['invalidbox', async (p) => { await fill(p, 'Edit2', 'abc'); await p.click('#Button1'); }],
  ['errorbox', async (p) => { await fill(p, 'Edit1', '1e4000'); await p.click('#Button1'); }],
];

const written = [];
for (const name of BROWSERS) {
  const browser = await launch(name);
  try {
    for (const scale of [1, 2]) {
      for (const [state, reach] of STATES) {
        const page = await open(browser);
        await page.setViewport({ width: 800, height: 650, deviceScaleFactor: scale });
        await reach(page);
        const file = join(out, `${name}-${state}@${scale}x.png`);
        await page.screenshot({ path: file });
        written.push(file);
        await page.close();
      }
    }
  } finally {
    await browser.close();
  }
}
console.log(written.join('\n'));
