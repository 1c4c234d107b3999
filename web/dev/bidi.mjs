// Dev only: the same page driver as cdp.mjs for Firefox, over WebDriver BiDi
// (node 20 needs --experimental-websocket for its WebSocket).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const KEYS = {
  Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Delete: '\uE017', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', Home: '\uE011', End: '\uE010', PageUp: '\uE00E', PageDown: '\uE00F',
  F10: '\uE03A', ' ': ' ',
};

export async function launch({ width = 800, height = 650 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'borvanto-bidi-'));
  // No first-run pages, no updates, no network.
  writeFileSync(join(profile, 'user.js'), [
    'user_pref("browser.shell.checkDefaultBrowser", false);',
    'user_pref("app.update.disabledForTesting", true);',
    'user_pref("network.proxy.type", 0);',
    'user_pref("browser.aboutwelcome.enabled", false);',
    'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
  ].join('\n'));
  const proc = spawn('/usr/bin/firefox', ['--headless', '--no-remote', '--profile', profile,
    `--width=${width}`, `--height=${height}`, '--remote-debugging-port=0', 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const wsUrl = await new Promise((resolve, reject) => {
    let err = '';
    proc.stderr.on('data', (d) => {
      err += d;
      const m = err.match(/WebDriver BiDi listening on (ws:\/\/\S+)/);
      if (m) resolve(m[1]);
    });
    proc.once('exit', () => reject(new Error('firefox ended: ' + err)));
  });
  const ws = new WebSocket(wsUrl + '/session');
  await new Promise((r, j) => { ws.onopen = r; ws.onerror = j; });
  let nextId = 1;
  const waiting = new Map();
  ws.onmessage = (m) => {
    const msg = JSON.parse(m.data);
    if (msg.id && waiting.has(msg.id)) {
      const { resolve, reject } = waiting.get(msg.id);
      waiting.delete(msg.id);
      if (msg.type === 'error') reject(new Error(msg.error + ': ' + msg.message));
      else resolve(msg.result);
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { resolve, reject });
    ws.send(JSON.stringify({ id, method, params }));
  });
  await send('session.new', { capabilities: {} });
  const { contexts } = await send('browsingContext.getTree', {});
  const context = contexts[0].context;
  await send('browsingContext.setViewport', { context, viewport: { width, height } });
  const act = (actions) => send('input.performActions', { context, actions });

  const page = {
    logs: [],
    async eval(expr) {
      const r = await send('script.evaluate', {
        expression: `(async () => JSON.stringify(await (${expr})))()`, target: { context }, awaitPromise: true, userActivation: true,
      });
      if (r.type === 'exception') throw new Error(r.exceptionDetails.text);
      return r.result.type === 'string' ? JSON.parse(r.result.value) : undefined;
    },
    async open(url) {
      await send('browsingContext.navigate', { context, url, wait: 'complete' });
      for (let i = 0; i < 200; i++) {
        const ready = await page.eval('document.documentElement.dataset.ready || ""').catch(() => '');
        if (ready) return ready;
        await new Promise((r) => setTimeout(r, 25));
      }
      throw new Error('page not ready');
    },
    viewport: (w, h) => send('browsingContext.setViewport', { context, viewport: { width: w, height: h } }),
    async key(key, { ctrl, shift, alt } = {}) {
      const mods = [ctrl && '\uE009', shift && '\uE008', alt && '\uE00A'].filter(Boolean);
      const k = KEYS[key] || key;
      await act([{ type: 'key', id: 'keyboard', actions: [
        ...mods.map((m) => ({ type: 'keyDown', value: m })),
        { type: 'keyDown', value: k }, { type: 'keyUp', value: k },
        ...mods.reverse().map((m) => ({ type: 'keyUp', value: m })),
      ] }]);
    },
    async type(text) {
      await act([{ type: 'key', id: 'keyboard', actions: [...text].flatMap((c) => [{ type: 'keyDown', value: c }, { type: 'keyUp', value: c }]) }]);
    },
    async mouse(x, y, { button = 'left', clickCount = 1 } = {}) {
      const b = button === 'right' ? 2 : 0;
      const clicks = [];
      for (let i = 0; i < clickCount; i++) clicks.push({ type: 'pointerDown', button: b }, { type: 'pointerUp', button: b });
      await act([{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, ...clicks] }]);
    },
    async clickOn(selector, opts) {
      const r = await page.eval(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect(); return [r.left + r.width / 2, r.top + Math.min(r.height / 2, 7)]; })()`);
      await page.mouse(r[0], r[1], opts);
    },
    async screenshot(path) {
      const { data } = await send('browsingContext.captureScreenshot', { context });
      writeFileSync(path, Buffer.from(data, 'base64'));
    },
    async close() {
      try { await send('session.end', {}); } catch (_) { /* already gone */ }
      ws.close();
      proc.kill();
      await new Promise((r) => proc.once('exit', r));
      try { rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); } catch (_) { /* temporary folder */ }
    },
  };
  return page;
}
