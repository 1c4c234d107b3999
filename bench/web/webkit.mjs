// WebKit, Safari's engine, for the page's benchmarks and tests: Debian's
// WebKitGTK MiniBrowser in automation mode on its own Xvfb display, driven by
// Debian's WebKitWebDriver over W3C WebDriver's HTTP protocol with node's
// fetch. The browser and page objects answer the calls of puppeteer's that
// the benchmarks and the browser tests make (newPage and close, evaluate,
// $eval, $$eval, waitForFunction, keyboard, mouse, click, goto, reload,
// setViewport, title, screenshot), so
// that the same timing code and the same tests drive all three browsers.
// Installed by scripts/setup.sh --web.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const DRIVER = '/usr/bin/WebKitWebDriver';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// WebDriver's key values for the names puppeteer's keyboard takes.
const KEYS = {
  Control: '\uE009', Shift: '\uE008', Alt: '\uE00A', Meta: '\uE03D', Enter: '\uE007',
  Tab: '\uE004', Escape: '\uE00C', Backspace: '\uE003', Delete: '\uE017', Insert: '\uE016',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F', F10: '\uE03A',
  NumpadDecimal: '\uE028',
};
const keyValue = (k) => KEYS[k] ?? k;

// Xvfb picks a free display itself and writes its number to the descriptor given.
function startXvfb([width, height]) {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    let out = '';
    x.stdio[3].on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve({ process: x, display: ':' + out.trim() });
    });
    x.on('error', reject);
    x.on('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it named its display`)));
  });
}

// LC_ALL for a language such as de-DE, with LOCPATH naming a folder in the
// cache into which localedef (Debian's locales package) has compiled it.
function localeEnv(lang) {
  const name = lang.replace('-', '_') + '.UTF-8';
  const dir = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'borvanto', 'locale');
  if (!existsSync(join(dir, name, 'LC_CTYPE'))) {
    // Compiled aside and moved into place, as tests started together may compile it at once.
    const aside = join(dir, `${name}.${process.pid}`);
    mkdirSync(dir, { recursive: true });
    const r = spawnSync('localedef', ['-i', lang.replace('-', '_'), '-f', 'UTF-8', aside], { stdio: 'inherit' });
    if (r.status !== 0) throw new Error(`localedef could not compile ${name}`);
    try {
      renameSync(aside, join(dir, name));
    } catch {
      rmSync(aside, { recursive: true, force: true });
    }
  }
  return { LOCPATH: dir, LC_ALL: name };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const s = createServer();
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
    s.on('error', reject);
  });
}

class Session {
  constructor(base) {
    this.base = base;
    this.id = null;
  }
  async send(method, path, body) {
    const url = this.base + (this.id ? `/session/${this.id}` : '') + path;
    const r = await fetch(url, {
      method,
      headers: { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await r.json();
    if (!r.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }
}

class Keyboard {
  constructor(page) {
    this.page = page;
  }
  keys(actions) {
    return this.page.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }
  down(k) {
    return this.keys([{ type: 'keyDown', value: keyValue(k) }]);
  }
  up(k) {
    return this.keys([{ type: 'keyUp', value: keyValue(k) }]);
  }
  press(k) {
    return this.keys([{ type: 'keyDown', value: keyValue(k) }, { type: 'keyUp', value: keyValue(k) }]);
  }
  type(text) {
    return this.keys([...text].flatMap((ch) => [{ type: 'keyDown', value: ch }, { type: 'keyUp', value: ch }]));
  }
}

// puppeteer's buttons as WebDriver numbers them.
const BUTTONS = { left: 0, middle: 1, right: 2 };

// Presses of a button at a point, count of them one after the other (two
// make a double-click), as a pointer's actions.
function clickActions(origin, x, y, { button = 'left', count = 1 } = {}) {
  const b = BUTTONS[button];
  const presses = [];
  for (let i = 0; i < count; i++) presses.push({ type: 'pointerDown', button: b }, { type: 'pointerUp', button: b });
  return {
    actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', duration: 0, origin, x: Math.round(x), y: Math.round(y) }, ...presses],
    }],
  };
}

class Mouse {
  constructor(page) {
    this.page = page;
  }
  // x and y in the viewport's CSS pixels, as puppeteer's.
  click(x, y, options) {
    return this.page.send('POST', '/actions', clickActions('viewport', x, y, options));
  }
}

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.session = browser.session;
    this.handle = handle;
    this.keyboard = new Keyboard(this);
    this.mouse = new Mouse(this);
    // The page's script errors are not collected here: WebDriver has no event for them.
    this.errors = [];
  }
  // A session's commands go to its current window: this page's is made it first.
  async send(method, path, body) {
    if (this.browser.current !== this.handle) {
      await this.session.send('POST', '/window', { handle: this.handle });
      this.browser.current = this.handle;
    }
    return this.session.send(method, path, body);
  }
  on() {}
  once() {}
  setDefaultTimeout() {}
  // The window made as large as the viewport asked for plus what the browser
  // draws around the page; WebKitGTK's window does not shrink below about
  // 450 CSS px, so a narrower viewport is refused rather than faked.
  async setViewport({ width, height }) {
    const inner = () => this.evaluate(() => [window.innerWidth, window.innerHeight]);
    for (let tries = 0; tries < 5; tries++) {
      const rect = await this.send('GET', '/window/rect');
      const [w, h] = await inner();
      if (w === width && h === height) {
        // Drawn at its new size before anything is clicked on it.
        await this.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
        return;
      }
      await this.send('POST', '/window/rect', { width: rect.width + width - w, height: rect.height + height - h });
      // The page learns of its new size after the window has it: until then
      // its old size would make the next step resize again.
      for (const until = Date.now() + 2000; Date.now() < until; await sleep(10)) {
        const [w2, h2] = await inner();
        if (w2 !== w || h2 !== h) break;
      }
    }
    const [w, h] = await inner();
    if (w !== width || h !== height)
      throw new Error(`WebKit: the viewport is ${w}x${h}, not ${width}x${height} (its window keeps a least width)`);
  }
  async goto(url) {
    await this.send('POST', '/url', { url });
  }
  async reload() {
    await this.send('POST', '/refresh', {});
  }
  url() {
    return this.send('GET', '/url');
  }
  title() {
    return this.send('GET', '/title');
  }
  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.send('GET', '/screenshot'), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }
  // A script's body run with the arguments; what it returns (a promise's
  // value) comes back through JSON, as WebKitWebDriver cannot send every
  // value itself (a -0 among them).
  async run(body, args) {
    const script = `return Promise.resolve((function () { ${body} }).apply(null, arguments))
      .then((v) => JSON.stringify({ v }));`;
    const answer = await this.send('POST', '/execute/sync', { script, args });
    return answer === undefined || answer === null ? answer : JSON.parse(answer).v;
  }
  // The function's source and its arguments go as they are. A text (a
  // library's source) is the body itself: the page's policy refuses eval.
  evaluate(fn, ...args) {
    if (typeof fn === 'string') return this.run(`${fn}\n;`, []);
    return this.run(`return (${fn}).apply(null, arguments);`, args);
  }
  // The function gets the element (all of them) the selector finds, and the arguments.
  $eval(selector, fn, ...args) {
    const body = `const e = document.querySelector(arguments[0]);
      if (!e) throw new Error('no element matches ' + arguments[0]);
      return (${fn}).apply(null, [e, ...[].slice.call(arguments, 1)]);`;
    return this.run(body, [selector, ...args]);
  }
  $$eval(selector, fn, ...args) {
    const body = `return (${fn}).apply(null, [[...document.querySelectorAll(arguments[0])], ...[].slice.call(arguments, 1)]);`;
    return this.run(body, [selector, ...args]);
  }
  // A left click once is WebDriver's element click (scrolled into view,
  // refused on a covered element); another button or a double-click are
  // pointer actions at the element's middle.
  async click(selector, { button = 'left', count = 1 } = {}) {
    const element = await this.send('POST', '/element', { using: 'css selector', value: selector });
    const id = element[ELEMENT];
    if (button === 'left' && count === 1) {
      await this.send('POST', `/element/${id}/click`, {});
      return;
    }
    await this.send('POST', '/actions', clickActions({ [ELEMENT]: id }, 0, 0, { button, count }));
  }
  // A file input given a file, as WebDriver's keys to it give one: the
  // input's change follows as after the user's choice.
  async uploadFile(selector, path) {
    const element = await this.send('POST', '/element', { using: 'css selector', value: selector });
    await this.send('POST', `/element/${element[ELEMENT]}/value`, { text: path });
  }
  async waitForFunction(fn, { timeout = 30000, polling = 10 } = {}, ...args) {
    const until = timeout ? Date.now() + timeout : Infinity;
    for (;;) {
      const v = await this.evaluate(fn, ...args);
      if (v) return v;
      if (Date.now() > until) throw new Error(`waitForFunction: not true within ${timeout} ms`);
      await sleep(polling);
    }
  }
  async close() {
    await this.browser.closePage(this);
  }
}

class Browser {
  constructor(stop, session, version) {
    this.stop = stop;
    this.session = session;
    this.versionText = version;
    this.current = null;
    // The session's first window stays blank while pages come and go in
    // windows of their own, as tabs do: closing a session's last window
    // would end the session, and a window that has shown a file:// page
    // does not settle a site's service worker afterwards.
    this.first = null;
  }
  async newPage() {
    if (!this.first) this.first = this.current = await this.session.send('GET', '/window');
    const { handle } = await this.session.send('POST', '/window/new', { type: 'window' });
    return new Page(this, handle);
  }
  async closePage(page) {
    await page.send('DELETE', '/window');
    // WebDriver's commands, a new window's too, need a current window.
    await this.session.send('POST', '/window', { handle: this.first });
    this.current = this.first;
  }
  async version() {
    return this.versionText;
  }
  async close() {
    try {
      await this.session.send('DELETE', '');
    } finally {
      this.stop();
    }
  }
}

// scale: the device pixels a CSS pixel (GTK's GDK_SCALE), 1 unless given;
// lang: the browser's language (navigator.language), which WebKitGTK takes
// from the locale, as a user sets it on the desktop; the system's unless
// given. The locale is compiled into the cache when the system lacks it.
// screen: the display's width and height in device pixels, which bound the
// window's size.
export async function launchWebKit({ scale = 1, lang, screen = [1280, 1024] } = {}) {
  for (const f of [MINIBROWSER, DRIVER])
    if (!existsSync(f)) throw new Error(`${f} is not installed (scripts/setup.sh --web installs it)`);
  const xvfb = await startXvfb(screen);
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: xvfb.display, GDK_SCALE: String(scale), ...(lang ? localeEnv(lang) : {}) },
  });
  // Without its display MiniBrowser ends too, so that a run stopped midway
  // leaves nothing behind.
  const onSignal = {
    SIGINT: () => process.exit(128 + 2),
    SIGTERM: () => process.exit(128 + 15),
  };
  // A closed session takes its listeners along, so that many sessions one
  // after another leave none behind.
  const stop = () => {
    driver.kill();
    xvfb.process.kill();
    process.off('exit', stop);
    for (const [signal, fn] of Object.entries(onSignal)) process.off(signal, fn);
  };
  process.on('exit', stop);
  for (const [signal, fn] of Object.entries(onSignal)) process.once(signal, fn);
  const session = new Session(`http://127.0.0.1:${port}`);
  try {
    for (let tries = 0; ; tries++) {
      try {
        if ((await session.send('GET', '/status')).ready) break;
      } catch (e) {
        if (tries > 100) throw e;
      }
      await sleep(50);
    }
    const created = await session.send('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
          // The benchmarks wait as long as a paste takes.
          timeouts: { script: null, pageLoad: 300000 },
        },
      },
    });
    session.id = created.sessionId;
    const { browserVersion } = created.capabilities;
    return new Browser(stop, session, `WebKitGTK/${browserVersion}`);
  } catch (e) {
    stop();
    throw e;
  }
}
