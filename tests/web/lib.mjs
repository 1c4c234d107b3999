// What the page's browser tests share: the two browsers, a page opened the way
// a user opens the downloaded file, the driver as the oracle for result lines,
// and the keyboard, clipboard and box helpers.
import { spawn } from 'node:child_process';
import { copyFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { pathToFileURL } from 'node:url';
import { after, before, beforeEach, describe } from 'node:test';
import { BROWSERS, BROWSERS_WITH_WEBKIT, BUILD, HTML, launch, tempDir } from './browsers.mjs';

export { BROWSERS, BUILD, HTML, ROOT, SITE, launch, tempDir } from './browsers.mjs';
export const DRIVER = join(BUILD, 'bin', 'borvanto-calc.js');

// One describe per browser, each with its own browser for its tests: Chromium,
// Firefox and WebKit (through its WebDriver, which reports no script errors);
// webkit: false leaves WebKit out of a whole suite.
export function inEachBrowser(title, body, options = {}) {
  for (const name of options.webkit === false ? BROWSERS : BROWSERS_WITH_WEBKIT) {
    describe(`${title} [${name}]`, () => {
      const ctx = { name, browser: null };
      before(async () => {
        ctx.browser = await launch(name, options);
      });
      after(async () => {
        if (ctx.browser) await ctx.browser.close();
      });
      body(ctx);
    });
  }
}

// borvanto.html alone in an empty folder, as a user would open the downloaded file.
export function singleFileUrl() {
  const dir = tempDir('borvanto-page-');
  copyFileSync(HTML, join(dir, 'borvanto.html'));
  return pathToFileURL(join(dir, 'borvanto.html')).href;
}

// Opens a page and waits until the window is built. Script errors are
// collected in page.errors; a test fails on any. With visitedBefore, the tab
// shows another page first, so that its history is not the page's alone
// (a browser lets a script close such a tab only when it has opened it).
export async function open(browser, url = singleFileUrl(), { beforeLoad, visitedBefore = false } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e && e.message ? e.message : e)));
  await page.setViewport({ width: 800, height: 650 });
  if (beforeLoad) await beforeLoad(page);
  if (visitedBefore) {
    const dir = tempDir('borvanto-before-');
    writeFileSync(join(dir, 'before.html'), '<!DOCTYPE html><title>before</title><p>before');
    await page.goto(pathToFileURL(join(dir, 'before.html')).href);
  }
  await page.goto(url);
  await waitReady(page);
  return page;
}

export async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 20000 });
  const ready = await page.evaluate(() => document.documentElement.dataset.ready);
  if (ready !== '1') throw new Error(`the page did not start: data-ready=${ready}`);
}

// A test's options that skip it in WebKit only, for the reason given.
export const notInWebKit = (ctx, reason) => ({ skip: ctx.name === 'webkit' ? reason : false });

export async function reload(page) {
  await page.reload();
  await waitReady(page);
}

export function noScriptErrors(page) {
  if (page.errors.length) throw new Error('script errors on the page:\n' + page.errors.join('\n'));
}

// ---- the driver: what the core answers ------------------------------------------

export class Driver {
  constructor() {
    this.proc = spawn(process.execPath, [DRIVER], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.waiting = [];
    createInterface({ input: this.proc.stdout }).on('line', (line) => this.waiting.shift().resolve(JSON.parse(line)));
  }
  ask(request) {
    return new Promise((resolve) => {
      this.waiting.push({ resolve });
      this.proc.stdin.write(JSON.stringify(request) + '\n');
    });
  }
  close() {
    this.proc.stdin.end();
  }
}

// For one suite: a page opened once and a driver beside it, the page
// reloaded before each test and then readied by prepare; the driver is closed
// after the suite. Tests read both from the returned object.
export function pageWithDriver(ctx, prepare = async () => {}) {
  const shared = { page: null, driver: null };
  before(async () => {
    shared.driver = new Driver();
    shared.page = await open(ctx.browser);
  });
  after(() => shared.driver.close());
  beforeEach(async () => {
    await reload(shared.page);
    await prepare(shared.page);
  });
  return shared;
}

// ---- reading and driving the page -------------------------------------------------

export const activeId = (page) =>
  page.evaluate(() => {
    const a = document.activeElement;
    return a ? a.id || a.tagName : null;
  });
export const value = (page, id) => page.$eval('#' + id, (e) => e.value);
export const listItems = (page) =>
  page.$$eval('#ListBox1 [role=option]', (os) => os.map((o) => o.textContent));
export const listSelected = (page) =>
  page.$$eval('#ListBox1 [role=option]', (os) => os.findIndex((o) => o.getAttribute('aria-selected') === 'true'));
export const fieldSelection = (page) =>
  page.$eval('#Edit11', (e) => ({ value: e.value, start: e.selectionStart, end: e.selectionEnd, focused: document.activeElement === e }));
export const visiblePage = (page) =>
  page.$$eval('[role=tabpanel]', (ps) => ps.filter((p) => !p.hidden).map((p) => p.id));

export async function press(page, key, { ctrl = false, shift = false, alt = false } = {}) {
  const mods = [ctrl && 'Control', shift && 'Shift', alt && 'Alt'].filter(Boolean);
  for (const m of mods) await page.keyboard.down(m);
  await page.keyboard.press(key);
  for (const m of mods.reverse()) await page.keyboard.up(m);
}

export async function focus(page, id) {
  await page.$eval('#' + id, (e) => e.focus());
}

// Replaces a field's text the way a user does: focus, select all, type.
export async function fill(page, id, text) {
  await page.$eval('#' + id, (e) => {
    e.focus();
    e.select();
  });
  if (text === '') await page.keyboard.press('Delete');
  else await page.keyboard.type(text);
}

export async function showPage(page, sheet) {
  await page.click(`#${sheet}-tab`);
}

// The pages in the order of their tabs: the names of their sheets.
export const PAGE_1 = 'TabSheet1';
export const PAGE_2 = 'TabSheet3';
export const PAGE_3 = 'TabSheet2';

// Each value typed over the field's text (a refused one stays there), then Enter.
export async function addValues(page, values) {
  await showPage(page, PAGE_3);
  for (const v of values) {
    await fill(page, 'Edit11', v);
    await page.keyboard.press('Enter');
  }
}

// The open boxes, top one last: caption, text as shown, modal or not.
export const openBoxes = (page) =>
  page.$$eval('dialog[open]', (ds) =>
    ds.map((d) => ({
      caption: document.getElementById(d.getAttribute('aria-labelledby')).textContent,
      text: document.getElementById(d.getAttribute('aria-describedby')).innerText,
      modal: d.matches(':modal'),
    })),
  );

// ---- the clipboard, through the browser's own copy and paste keys --------------

// The text on the clipboard exactly as given, line breaks included (a
// textarea's value would turn CR LF and a lone CR into LF): a real Ctrl+C
// whose copy event is given the text.
export async function putOnClipboard(page, text) {
  await page.evaluate((t) => {
    window.__focusBack = document.activeElement;
    const s = document.createElement('textarea');
    s.id = 'scratch';
    s.value = 'x';
    document.body.appendChild(s);
    s.focus();
    s.select();
    s.addEventListener('copy', (e) => {
      e.clipboardData.setData('text/plain', t);
      e.preventDefault();
      e.stopImmediatePropagation();
    }, { once: true });
  }, text);
  await press(page, 'c', { ctrl: true });
  await page.evaluate(() => {
    document.getElementById('scratch').remove();
    if (window.__focusBack && window.__focusBack.focus) window.__focusBack.focus();
  });
}

export async function clipboardText(page) {
  await page.evaluate(() => {
    window.__focusBack = document.activeElement;
    const s = document.createElement('textarea');
    s.id = 'scratch';
    document.body.appendChild(s);
    s.focus();
  });
  await press(page, 'v', { ctrl: true });
  return page.evaluate(() => {
    const s = document.getElementById('scratch');
    s.remove();
    if (window.__focusBack && window.__focusBack.focus) window.__focusBack.focus();
    return s.value;
  });
}

// A real paste into the focused field: the clipboard written, then Ctrl+V.
export async function paste(page, text) {
  await putOnClipboard(page, text);
  await press(page, 'v', { ctrl: true });
}

// The form description from the module itself.
export async function formDescription(page) {
  return JSON.parse(await page.evaluate(() => window.borvanto.module.ccall('borvanto_form_json', 'string', [], [])));
}

// ---- pointing at a text ------------------------------------------------------------

// The page coordinates of the middle of character `index` of a field's or a
// box's text, found by laying the text out again in a hidden copy with the
// control's font and padding (independent of how the page finds positions).
// In a single-line field the text is centred in its height.
export function charPoint(page, id, index) {
  return page.$eval(
    '#' + id,
    (e, i) => {
      const cs = getComputedStyle(e);
      const copy = document.createElement('div');
      for (const p of ['font', 'letterSpacing', 'lineHeight', 'paddingTop', 'paddingLeft', 'borderTopWidth', 'borderLeftWidth', 'tabSize'])
        copy.style[p] = cs[p];
      Object.assign(copy.style, { whiteSpace: 'pre', position: 'absolute', left: '0', top: '0', visibility: 'hidden', borderStyle: 'solid', margin: '0' });
      copy.textContent = e.value.slice(0, i);
      const mark = document.createElement('span');
      mark.textContent = e.value[i] || '\u200b';
      copy.append(mark);
      document.body.append(copy);
      const r = e.getBoundingClientRect();
      const x = r.left + mark.offsetLeft + mark.offsetWidth / 2 - e.scrollLeft;
      const y = e.tagName === 'INPUT' ? r.top + r.height / 2 : r.top + mark.offsetTop + mark.offsetHeight / 2 - e.scrollTop;
      copy.remove();
      return { x, y };
    },
    index,
  );
}
