// Whatever the page shows selected, by the user or by the page itself, is
// what Ctrl+C copies and what the X11 primary selection holds, which a
// middle-click pastes into another program: a whole value double-clicked,
// a drag on by words, select-all, the list's selected value, a value the list
// puts into its field selected, a refused line of a pasted column. The
// browsers run with windows on an X display of this file's own (headless,
// they keep a primary selection of their own), and the primary selection is
// read as another program reads it, by xclip. WebKitGTK's driver runs its
// own display, so WebKit is left out here.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { openSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  PAGE_1, addValues, charPoint, clipboardText, fill, inEachBrowser, noScriptErrors, open, paste, press, showPage,
  tempDir, value,
} from './lib.mjs';

// A virtual X display with a free number, which Xvfb chooses and writes to us.
let xvfb = null;
const display = { name: null };
before(async () => {
  const file = join(tempDir('borvanto-xvfb-'), 'display');
  xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'ignore', openSync(file, 'w')],
  });
  for (let i = 0; i < 100 && !display.name; i++) {
    await new Promise((r) => setTimeout(r, 100));
    const n = readFileSync(file, 'utf8').trim();
    if (n) display.name = ':' + n;
  }
  assert.ok(display.name, 'Xvfb started');
});
after(() => xvfb && xvfb.kill());

const onDisplay = () => ({ ...process.env, DISPLAY: display.name });
const primary = () => execFileSync('xclip', ['-o', '-selection', 'primary'], { env: onDisplay(), timeout: 10000 }).toString();
// Another program's selection, which each route must replace: xclip holds it
// until someone else takes the selection. Firefox may still be handing over
// the selection of the page the test before closed, and take it back a moment
// after xclip took it; so the other program selects again until it has held
// the selection for a while, and a stale value cannot pass for a route's.
async function otherProgramSelects(text) {
  const held = async () => {
    for (let i = 0; i < 3; i++) {
      await new Promise((r) => setTimeout(r, 100));
      if (primary() !== text) return false;
    }
    return true;
  };
  for (let attempt = 0; attempt < 10; attempt++) {
    const holder = spawn('xclip', ['-i', '-selection', 'primary'], { env: onDisplay(), stdio: ['pipe', 'ignore', 'ignore'] });
    holder.stdin.end(text);
    await new Promise((r) => holder.on('exit', r));
    if (await held()) break;
  }
  assert.equal(primary(), text, 'the other program holds the primary selection');
}

const option = (i) => `#ListBox1 [role=option]:nth-child(${i + 1})`;

// The page's result box after its calculation, and a point on a word of it.
async function resultWord(page, word, offset) {
  await showPage(page, PAGE_1);
  await page.click('#Button1');
  const start = (await value(page, 'Memo1')).indexOf(word);
  assert.ok(start >= 0, `Memo1 shows ${word}`);
  return charPoint(page, 'Memo1', start + offset);
}

// A double-click as the mouse gives it, the button held for a drag on to
// `to`. Firefox counts the clicks within one chain of WebDriver BiDi actions
// only, which puppeteer's mouse calls do not make, so there the chain is sent
// whole; Chromium is told the click count.
async function doubleClickDrag(page, ctx, from, to) {
  const middle = { x: (from.x + to.x) / 2, y: to.y };
  if (ctx.name === 'firefox') {
    const at = (p) => ({ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y), duration: 50 });
    await page.mainFrame().browsingContext.performActions([{
      type: 'pointer', id: 'borvanto-mouse', parameters: { pointerType: 'mouse' },
      actions: [at(from), { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
        { type: 'pointerDown', button: 0 }, at(middle), at(to), { type: 'pointerUp', button: 0 }],
    }]);
    return;
  }
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.up();
  await page.mouse.down({ clickCount: 2 });
  await page.mouse.move(middle.x, middle.y, { steps: 3 });
  await page.mouse.move(to.x, to.y, { steps: 3 });
  await page.mouse.up({ clickCount: 2 });
}

const VALUES = ['1.25', '2.5', '0.0160377'];

// [source, what it does, the text it selects or copies, where Ctrl+C then
// copies from (none after a copy command)]; the deviation's lines are the
// German page's, with a decimal comma.
const ROUTES = [
  ['double-click', async (p) => {
    const at = await resultWord(p, '0.0160377', 0);
    await p.mouse.click(at.x, at.y, { count: 2 });
  }, '0.0160377', 'Memo1'],
  ['double-click on a volume', async (p) => {
    const at = await resultWord(p, '8.02ml', 2);
    await p.mouse.click(at.x, at.y, { count: 2 });
  }, '8.02ml', 'Memo1'],
  ['double-click, dragged on by words', async (p, ctx) => {
    const from = await resultWord(p, '8.02ml', 1);
    const start = (await value(p, 'Memo1')).indexOf('14.15ml');
    await doubleClickDrag(p, ctx, from, await charPoint(p, 'Memo1', start + 1));
  }, '8.02ml und 14.15ml', 'Memo1'],
  ['select-all keys, result box', async (p) => {
    await addValues(p, ['1.25', '2.5']);
    await p.click('#Button5');
    await p.click('#Memo2');
    await press(p, 'a', { ctrl: true });
  }, 'Mittelwert: 1,875\nStandardabweichung: 0,883883476483184', 'Memo2'],
  ['select-all keys, field', async (p) => {
    await fill(p, 'Edit9', 'NaOH');
    await p.click('#Edit9');
    await press(p, 'a', { ctrl: true });
  }, 'NaOH', 'Edit9'],
  ['list item clicked', async (p) => {
    await addValues(p, VALUES);
    await p.click(option(2));
  }, '0.0160377', 'ListBox1'],
  ['list item chosen with Home', async (p) => {
    await addValues(p, VALUES);
    await p.click(option(2));
    await press(p, 'Home');
  }, '1.25', 'ListBox1'],
  ['list item opened with Enter', async (p) => {
    await addValues(p, VALUES);
    await p.click(option(1));
    await press(p, 'Enter');
  }, '2.5', 'Edit11'],
  ['list item opened by double-click', async (p) => {
    await addValues(p, VALUES);
    await p.click(option(0), { count: 2 });
  }, '1.25', 'Edit11'],
  ['refused line of a pasted column', async (p) => {
    await addValues(p, []);
    await p.click('#Edit11');
    // A sheet's "n.b." (not determined) is no number with either decimal symbol.
    await paste(p, '1.5\nn.b.\n2\n');
  }, 'n.b.', 'Edit11'],
];

// [copy command, its entry in the list's menu, what it copies]; the primary
// selection stays the selected value, except in Chromium, which puts every
// text it copies on the primary selection as well, as its own Ctrl+C does on
// any page.
const COPY_COMMANDS = [
  ['Wert kopieren', 1, '2.5'],
  ['Alle Werte kopieren', 2, '1.25\n2.5\n0.0160377\n'],
];

inEachBrowser('the primary selection holds what is selected', (ctx) => {
  let page = null;
  const fresh = async () => {
    if (page) await page.close();
    page = await open(ctx.browser);
    return page;
  };

  for (const [source, select, text, copyFrom] of ROUTES) {
    test(`${source}, primary`, async () => {
      const p = await fresh();
      await otherProgramSelects('vorher');
      await select(p, ctx);
      assert.equal(primary(), text);
      noScriptErrors(p);
    });
    test(`${source}, clipboard`, async () => {
      const p = await fresh();
      await select(p, ctx);
      await p.focus('#' + copyFrom);
      await press(p, 'c', { ctrl: true });
      assert.equal(await clipboardText(p), text);
      noScriptErrors(p);
    });
  }

  for (const [command, entry, copied] of COPY_COMMANDS) {
    test(`${command}: the clipboard has its text, the primary selection the selected value`, async () => {
      const p = await fresh();
      await otherProgramSelects('vorher');
      await addValues(p, VALUES);
      await p.click(option(1));
      await p.click(option(1), { button: 'right' });
      await p.click(`.contextmenu:not([hidden]) [role=menuitem]:nth-child(${entry})`);
      assert.equal(primary(), ctx.name === 'chromium' ? copied : '2.5', 'the primary selection');
      assert.equal(await clipboardText(p), copied, 'the clipboard');
      noScriptErrors(p);
    });
  }
}, { webkit: false, get display() { return display.name; } });
