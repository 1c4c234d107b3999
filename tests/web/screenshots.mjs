// Screenshots of the page for looking at, not a test: each page, the three
// boxes, each menu open, the list's context menu and the list with twenty
// values, on the screens the page is used on (phones upright and turned and
// tablets, by touch; PCs with a mouse), in Chromium, Firefox and WebKit.
//   node tests/web/screenshots.mjs [--touch | --mouse] [--only=STATE,...] [--screens=...] [OUT_DIR]
// (build-web/shots/ unless given; --touch or --mouse takes only those screens,
// --only those states; --screens=WIDTHxHEIGHT,... those screens).
// Files: OUT_DIR/<browser>-<width>x<height>@<scale>x[-touch]-<state>.png,
// each width × scale by height × scale pixels. BORVANTO_WEB_BUILD names the
// build whose page is shown, BORVANTO_BROWSERS the browsers. A touch screen
// is Chromium's touch emulation and Firefox's coarse pointer; WebKit's
// driver has no touch, so WebKit shows those screens with its mouse.
// WebKitGTK's window does not shrink below about 450 CSS px, so in WebKit
// the page is shown in a frame of the screen's size inside a larger window,
// and the frame's corner of the window is what is kept; its scale is its
// session's.
import { copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { BROWSERS_WITH_WEBKIT, BUILD, HTML, launch, tempDir } from './browsers.mjs';
import { launchWebKit } from '../../bench/web/webkit.mjs';
import { cropPng } from './png-crop.mjs';
import { PAGE_2, addValues, fill, focus, open, press, showPage, waitReady } from './lib.mjs';
import { keepSaves, saves } from './saves.mjs';

const args = process.argv.slice(2);
const only = args.find((a) => a === '--touch' || a === '--mouse');
const onlyScreens = (args.find((a) => a.startsWith('--screens=')) || '').slice('--screens='.length).split(',').filter(Boolean);
const onlyStates = (args.find((a) => a.startsWith('--only=')) || '').slice('--only='.length).split(',').filter(Boolean);
const out = resolve(args.find((a) => !a.startsWith('--')) || join(BUILD, 'shots'));
mkdirSync(out, { recursive: true });

// [width, height, device scale, touch]
const SCREENS = [
  [320, 640, 3, true], [360, 740, 3, true], [390, 844, 3, true],
  [740, 360, 3, true], [844, 390, 3, true], [915, 412, 3, true],
  [768, 1024, 2, true], [1024, 768, 2, true], [800, 1280, 2, true],
  [800, 650, 1, false], [1024, 768, 2, false], [1280, 800, 1, false],
].filter(([, , , touch]) => !only || touch === (only === '--touch'))
  .filter(([width, height]) => !onlyScreens.length || onlyScreens.includes(`${width}x${height}`));
const shotName = (browser, [width, height, scale, touch], state) =>
  `${browser}-${width}x${height}@${scale}x${touch ? '-touch' : ''}-${state}.png`;

const twenty = Array.from({ length: 20 }, (_, i) => (0.1 + i / 1000).toFixed(4));
// The menu bar's own entries are those in no menu.
const openMenu = (i) => async (p) => {
  const id = await p.evaluate((n) =>
    [...document.querySelectorAll('[role=menubar] [role=menuitem]')].filter((m) => !m.closest('[role=menu]'))[n].id, i);
  await p.click('#' + id);
};
const menuShown = () => document.querySelector('.popup:not([hidden])');

// [name, how it is reached, true in the page once it is reached]
const STATES = [
  ['page1', async (p) => { await p.click('#Button1'); }, () => document.getElementById('Memo1').value !== ''],
  ['page2', async (p) => { await showPage(p, PAGE_2); await p.click('#Button6'); }, () => document.getElementById('Memo3').value !== ''],
  ['page3', async (p) => {
    await addValues(p, ['0.1012', '0.1009', '0.1011', 'abc']);
    await p.click('#ListBox1 [role=option]:nth-child(2)');
    await p.click('#Button5');
  }, () => document.getElementById('Memo2').value !== ''],
  ['list20', async (p) => { await addValues(p, twenty); }, () => document.querySelectorAll('#ListBox1 [role=option]').length === 20],
  // The context menu by keys: WebKit's WebDriver has a right click, but the keys reach it in every engine alike.
  ['contextmenu', async (p) => {
    await addValues(p, ['0.1012', '0.1009']);
    await focus(p, 'ListBox1');
    await press(p, 'F10', { shift: true });
  }, () => document.querySelector('.contextmenu:not([hidden])')],
  ['errorbox', async (p) => { await fill(p, 'Edit1', '1e4000'); await p.click('#Button1'); }, () => document.querySelector('dialog[open]')],
  ['warningbox', async (p) => { await fill(p, 'Edit2', 'abc'); await p.click('#Button1'); }, () => document.querySelector('dialog[open]')],
  ['infobox', async (p) => { await p.click('#Hilfe1'); await p.click('#Infober1'); }, () => document.querySelector('dialog[open]')],
  ['checkbox', (p) => checkBox(p, (t) => t), () => document.querySelector('dialog[open] textarea')],
  ['verdict-holds', (p) => verdict(p, (t) => t), () => document.querySelector('dialog[open]') && !document.querySelector('dialog[open] textarea')],
  ['verdict-differs', (p) => verdict(p, (t) => t.replace('= 0.0160377 Mol', '= 0.0160378 Mol')),
    () => document.querySelector('dialog[open]') && !document.querySelector('dialog[open] textarea')],
];

// "Protokoll prüfen…" with the volume page's record in its box (the record
// as saved), changed as given; then "Prüfen".
async function checkBox(p, change) {
  await keepSaves(p);
  await p.click('#Button1');
  await press(p, 's', { ctrl: true });
  const [saved] = await saves(p);
  await p.click('#Datei1');
  await p.click('#Protokollprfen1');
  await p.$eval('dialog[open] textarea', (e, t) => { e.value = t; }, change(saved.text));
}
async function verdict(p, change) {
  await checkBox(p, change);
  await p.click('dialog[open] .box-buttons button:nth-child(1)');
}

// Each menu of the menu bar, open, named by its place on the bar.
async function menuStates(page) {
  const n = await page.evaluate(() =>
    [...document.querySelectorAll('[role=menubar] [role=menuitem]')].filter((m) => !m.closest('[role=menu]')).length);
  return Array.from({ length: n }, (_, i) => [`menu${i + 1}`, openMenu(i), menuShown]);
}
const chosen = (states) => (onlyStates.length ? states.filter(([name]) => onlyStates.includes(name)) : states);

// Taken again until two in a row agree, so that what the last key or click
// changed has been painted and the faces are loaded (WebKit's WebDriver
// answers a click before the page has drawn it).
async function steadyShot(take, page) {
  let shot = await take();
  for (let tries = 0; tries < 20; tries++) {
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
    const again = await take();
    if (Buffer.compare(Buffer.from(again), Buffer.from(shot)) === 0) break;
    shot = again;
  }
  return shot;
}

const written = [];
const missed = [];

// A state not reached is named at the end, and the other shots are taken.
async function reached(page, reach, shows, file) {
  try {
    await reach(page);
    await page.waitForFunction(shows, { timeout: 10000 });
    return true;
  } catch (e) {
    missed.push(`${file}: ${e.message}`);
    return false;
  }
}

async function inPuppeteer(name, touch) {
  const browser = await launch(name, { coarse: touch });
  try {
    for (const screen of SCREENS.filter((s) => s[3] === touch)) {
      const [width, height, scale] = screen;
      const probe = await open(browser);
      const states = chosen([...STATES, ...(await menuStates(probe))]);
      await probe.close();
      for (const [state, reach, shows] of states) {
        const page = await open(browser, undefined, {
          beforeLoad: (p) => p.setViewport({ width, height, deviceScaleFactor: scale, ...(touch ? { isMobile: true, hasTouch: true } : {}) }),
        });
        const file = join(out, shotName(name, screen, state));
        if (await reached(page, reach, shows, file)) {
          writeFileSync(file, await steadyShot(() => page.screenshot(), page));
          written.push(file);
        }
        await page.close();
      }
    }
  } finally {
    await browser.close();
  }
}

// The page in a frame of the screen's size, at the window's top left.
function framePage(dir, width, height) {
  const file = join(dir, `frame-${width}x${height}.html`);
  writeFileSync(file, `<!DOCTYPE html><title>frame</title><style>body{margin:0}iframe{border:0;display:block}</style>
<iframe id="screen" src="borvanto.html" width="${width}" height="${height}"></iframe>`);
  return pathToFileURL(file).href;
}

async function inWebKit() {
  const dir = tempDir('borvanto-shots-');
  copyFileSync(HTML, join(dir, 'borvanto.html'));
  // Each size once, with the mouse, the only pointer WebKit's driver has.
  const sizes = [...new Map(SCREENS.map(([w, h, s]) => [`${w}x${h}@${s}`, [w, h, s, false]])).values()];
  for (const scale of [1, 2, 3]) {
    const screens = sizes.filter(([, , s]) => s === scale);
    if (!screens.length) continue;
    const browser = await launchWebKit({ scale, lang: 'de-DE', screen: [4200, 3300] });
    try {
      const page = await browser.newPage();
      const session = page;
      const frame = () => session.send('POST', '/element', { using: 'css selector', value: '#screen' });
      for (const screen of screens) {
        const [width, height] = screen;
        await session.send('POST', '/frame', { id: null });
        await page.setViewport({ width: Math.max(width, 800) + 20, height: height + 20 });
        let states = null;
        for (let i = 0; ; i++) {
          await session.send('POST', '/frame', { id: null });
          await page.goto(framePage(dir, width, height));
          await session.send('POST', '/frame', { id: await frame() });
          await waitReady(page);
          // Keys reach a page in a frame once a click has gone into it (a
          // focus given by script is not enough); the field clicked is left
          // again, so that the page shows as it starts.
          await page.click('#Edit1');
          await page.evaluate(() => document.activeElement.blur());
          if (!states) states = chosen([...STATES, ...(await menuStates(page))]);
          if (i >= states.length) break;
          const [state, reach, shows] = states[i];
          const file = join(out, shotName('webkit', screen, state));
          if (!(await reached(page, reach, shows, file))) continue;
          // WebKitGTK leaves part of an element's screenshot unpainted, so the
          // window is taken and its top left corner, where the frame is, kept.
          const take = async () => cropPng(await page.screenshot(), width * scale, height * scale);
          writeFileSync(file, await steadyShot(take, page));
          written.push(file);
        }
      }
    } finally {
      await browser.close();
    }
  }
}

for (const name of BROWSERS_WITH_WEBKIT) {
  if (name === 'webkit') await inWebKit();
  else for (const touch of [true, false]) if (SCREENS.some((s) => s[3] === touch)) await inPuppeteer(name, touch);
}
console.log(written.join('\n'));
if (missed.length) {
  console.error('not reached:\n' + missed.join('\n'));
  process.exitCode = 1;
}
