// Screenshots of the page for looking at and for comparing two builds pixel
// for pixel, not a test: the page at start, each page's result, the boxes and
// the menus, at device scale 1 and 2, in Chromium, Firefox and WebKit.
//   node tests/web/screenshots.mjs [OUT_DIR]      (build-web/shots/ unless given)
// Files: OUT_DIR/<browser>-<state>@<scale>x.png. BORVANTO_WEB_BUILD names the
// build whose page is shown, BORVANTO_BROWSERS the browsers.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { BROWSERS_WITH_WEBKIT, BUILD, launch } from './browsers.mjs';
import { launchWebKit } from '../../bench/web/webkit.mjs';
import { PAGE_2, addValues, fill, focus, open, press, showPage } from './lib.mjs';

const out = resolve(process.argv[2] || join(BUILD, 'shots'));
mkdirSync(out, { recursive: true });

// [name, how it is reached, whether WebKit's WebDriver can reach it (it has
// no right click), true in the page once it is reached]
const STATES = [
  ['start', async () => {}, true, () => !document.getElementById('TabSheet1').hidden],
  ['page1', async (p) => { await p.click('#Button1'); }, true, () => document.getElementById('Memo1').value !== ''],
  ['page2', async (p) => { await showPage(p, PAGE_2); await p.click('#Button6'); }, true, () => document.getElementById('Memo3').value !== ''],
  ['page3', async (p) => {
    await addValues(p, ['0.1012', '0.1009', '0.1011', 'abc']);
    await p.click('#ListBox1 [role=option]:nth-child(2)');
    await p.click('#Button5');
  }, true, () => document.getElementById('Memo2').value !== ''],
  ['contextmenu', async (p) => {
    await addValues(p, ['0.1012', '0.1009']);
    await p.click('#ListBox1 [role=option]:nth-child(2)', { button: 'right' });
  }, false, () => document.querySelector('.contextmenu:not([hidden])')],
  ['menu', async (p) => { await focus(p, 'Edit1'); await press(p, 'F10'); await press(p, 'ArrowRight'); await press(p, 'ArrowDown'); }, true, () => document.querySelector('.popup:not([hidden])')],
  ['aboutbox', async (p) => { await p.click('#Hilfe1'); await p.click('#Infober1'); }, true, () => document.querySelector('dialog[open]')],
  ['invalidbox', async (p) => { await fill(p, 'Edit2', 'abc'); await p.click('#Button1'); }, true, () => document.querySelector('dialog[open]')],
  ['errorbox', async (p) => { await fill(p, 'Edit1', '1e4000'); await p.click('#Button1'); }, true, () => document.querySelector('dialog[open]')],
];

async function shoot(browser, name, [state, reach, , shows], scale) {
  const page = await open(browser);
  // WebKit's scale is its session's, and its window has the size open() gave it.
  if (name !== 'webkit') await page.setViewport({ width: 800, height: 650, deviceScaleFactor: scale });
  await reach(page);
  await page.waitForFunction(shows);
  // Taken again until two in a row agree, so that what the last key or click
  // changed has been painted and the faces are loaded (WebKit's WebDriver
  // answers a click before the page has drawn it).
  const file = join(out, `${name}-${state}@${scale}x.png`);
  let shot = await page.screenshot();
  for (let tries = 0; tries < 20; tries++) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
    const again = await page.screenshot();
    if (Buffer.compare(Buffer.from(again), Buffer.from(shot)) === 0) break;
    shot = again;
  }
  writeFileSync(file, shot);
  return { page, file };
}

const written = [];
for (const name of BROWSERS_WITH_WEBKIT) {
  for (const scale of [1, 2]) {
    if (name === 'webkit') {
      // One page a WebKit session, and the scale is the session's.
      for (const row of STATES) {
        if (!row[2]) continue;
        const browser = await launchWebKit({ scale });
        try {
          written.push((await shoot(browser, name, row, scale)).file);
        } finally {
          await browser.close();
        }
      }
      continue;
    }
    const browser = await launch(name);
    try {
      for (const row of STATES) {
        const { page, file } = await shoot(browser, name, row, scale);
        written.push(file);
        await page.close();
      }
    } finally {
      await browser.close();
    }
  }
}
console.log(written.join('\n'));
