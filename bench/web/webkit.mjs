// WebKit, Safari's engine, for the page's benchmarks and tests: Debian's
// WebKitGTK MiniBrowser in automation mode on its own Xvfb display, driven by
// Debian's WebKitWebDriver over W3C WebDriver's HTTP protocol with node's
// fetch. The browser and page objects answer the few calls of puppeteer's
// that the benchmarks and tests/web/lib.mjs's helpers make (evaluate, $eval,
// $$eval, waitForFunction, keyboard, click, goto, reload, screenshot), so
// that the same timing code and the same tests drive all three browsers.
// Installed by scripts/setup.sh --web.
import { spawn } from 'node:child_process';
import { existsSync, writeFileSync } from 'node:fs';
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
};
const keyValue = (k) => KEYS[k] ?? k;

// Xvfb picks a free display itself and writes its number to the descriptor given.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const x = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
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
  constructor(session) {
    this.session = session;
  }
  keys(actions) {
    return this.session.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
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

class Page {
  constructor(session) {
    this.session = session;
    this.keyboard = new Keyboard(session);
    // The page's script errors are not collected here: WebDriver has no event for them.
    this.errors = [];
  }
  on() {}
  setDefaultTimeout() {}
  async setViewport({ width, height }) {
    await this.session.send('POST', '/window/rect', { width, height });
  }
  async goto(url) {
    await this.session.send('POST', '/url', { url });
  }
  async reload() {
    await this.session.send('POST', '/refresh', {});
  }
  async screenshot({ path } = {}) {
    const png = Buffer.from(await this.session.send('GET', '/screenshot'), 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }
  // The function's source and its arguments go as they are; a promise it
  // returns is awaited by the driver.
  evaluate(fn, ...args) {
    return this.session.send('POST', '/execute/sync', { script: `return (${fn}).apply(null, arguments);`, args });
  }
  // The function gets the element (all of them) the selector finds, and the arguments.
  $eval(selector, fn, ...args) {
    const script = `const e = document.querySelector(arguments[0]);
      if (!e) throw new Error('no element matches ' + arguments[0]);
      return (${fn}).apply(null, [e, ...[].slice.call(arguments, 1)]);`;
    return this.session.send('POST', '/execute/sync', { script, args: [selector, ...args] });
  }
  $$eval(selector, fn, ...args) {
    const script = `return (${fn}).apply(null, [[...document.querySelectorAll(arguments[0])], ...[].slice.call(arguments, 1)]);`;
    return this.session.send('POST', '/execute/sync', { script, args: [selector, ...args] });
  }
  async click(selector) {
    const element = await this.session.send('POST', '/element', { using: 'css selector', value: selector });
    const id = element['element-6066-11e4-a52e-4f735466cecf'];
    await this.session.send('POST', `/element/${id}/click`, {});
  }
  async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}, ...args) {
    const until = timeout ? Date.now() + timeout : Infinity;
    for (;;) {
      const v = await this.evaluate(fn, ...args);
      if (v) return v;
      if (Date.now() > until) throw new Error(`waitForFunction: not true within ${timeout} ms`);
      await sleep(polling);
    }
  }
}

class Browser {
  constructor(stop, session, version) {
    this.stop = stop;
    this.session = session;
    this.versionText = version;
    this.pageOpen = false;
  }
  // One window a session: the first page asked for is that window.
  async newPage() {
    if (this.pageOpen) throw new Error('WebKit: one page a session');
    this.pageOpen = true;
    return new Page(this.session);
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

// scale: the device pixels a CSS pixel (GTK's GDK_SCALE), 1 unless given.
export async function launchWebKit({ scale = 1 } = {}) {
  for (const f of [MINIBROWSER, DRIVER])
    if (!existsSync(f)) throw new Error(`${f} is not installed (scripts/setup.sh --web installs it)`);
  const xvfb = await startXvfb();
  const port = await freePort();
  const driver = spawn(DRIVER, [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: xvfb.display, GDK_SCALE: String(scale) },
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
