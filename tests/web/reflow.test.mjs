// The window on a phone: narrower than the designed window, each page is
// one column that scrolls only downwards, every control inside the screen's
// width, each group frame's rows in tab order with a field's label before it
// and its unit after it, text in fields 16px, and every control at least
// 24px (44px on a touch screen). The error box and the list's context menu
// stay inside the screen with their text wrapped.
// Chromium emulates a touch screen (pointer: coarse) and taps; Firefox is
// tested with a mouse. WebKitGTK's window does not get narrower than about
// 450px, so there the page is shown in a frame of each width, served over
// http so that the test may look into the frame; it has no right click and
// no touch, so the context menu and closing by a tap are not tried there.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { before, after, test } from 'node:test';
import { HTML, PAGE_1, PAGE_2, PAGE_3, formDescription, inEachBrowser, noScriptErrors, open, press, waitReady } from './lib.mjs';
import { reflowSurvey } from './reflow-survey.mjs';

const VIEWPORTS = [
  { name: 'small phone, or 640 px at 200 % zoom', width: 320, height: 640 },
  { name: 'common Android phone', width: 360, height: 740 },
  { name: 'iPhone 12 to 15', width: 390, height: 844 },
];
const PAGES = [PAGE_1, PAGE_2, PAGE_3];
// Each page's button that calculates, and the box that shows the result.
const CALCULATE = { [PAGE_1]: 'Button1', [PAGE_2]: 'Button6', [PAGE_3]: 'Button5' };
const RESULT = { [PAGE_1]: 'Memo1', [PAGE_2]: 'Memo3', [PAGE_3]: 'Memo2' };

// The single file, and a page holding it in a frame of the width asked for.
function serveFramed() {
  const html = readFileSync(HTML);
  const server = createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    if (url.pathname === '/borvanto.html') {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' }).end(html);
    } else if (url.pathname === '/framed.html') {
      res.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
      res.end('<!DOCTYPE html><style>body{margin:0}iframe{border:0;display:block}</style><iframe src="borvanto.html"></iframe>');
    } else res.writeHead(404).end();
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The document the page is in: the top one, or the frame's.
const pageDoc = (framed) => (framed ? document.querySelector('iframe').contentDocument : document);

inEachBrowser('reflowed layout', (ctx) => {
  const framed = ctx.name === 'webkit';
  const touch = ctx.name === 'chromium';
  // A phone's screen of that size: three device pixels a CSS pixel, and touch where the engine emulates it.
  const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, ...(touch ? { hasTouch: true, isMobile: true } : {}) });
  let page;
  let desc;
  let server;
  before(async () => {
    if (framed) {
      server = await serveFramed();
      page = await ctx.browser.newPage();
      await page.setViewport({ width: 900, height: 1000 });
      await page.goto(`http://127.0.0.1:${server.address().port}/framed.html`);
      await page.waitForFunction(() => document.querySelector('iframe').contentDocument?.documentElement.dataset.ready === '1');
      desc = JSON.parse(
        await page.evaluate(() => document.querySelector('iframe').contentWindow.borvanto.module.ccall('borvanto_form_json', 'string', [], [])),
      );
    } else {
      page = await open(ctx.browser);
      desc = await formDescription(page);
    }
  });
  after(() => server?.close());

  // The viewport (the frame in WebKit) at a size, the page started afresh in it.
  async function showAt(v) {
    if (framed) {
      // Until the frame's new document has loaded, the old one still says ready.
      await page.evaluate(({ width, height }) => {
        const f = document.querySelector('iframe');
        f.style.width = width + 'px';
        f.style.height = height + 'px';
        const loaded = new Promise((r) => f.addEventListener('load', () => r(true), { once: true }));
        f.contentWindow.location.reload();
        return loaded;
      }, v);
      await page.waitForFunction(() => document.querySelector('iframe').contentDocument?.documentElement.dataset.ready === '1');
    } else {
      await page.setViewport(phone(v.width, v.height));
      await page.reload();
      await waitReady(page);
    }
    await page.evaluate(
      (f, get) => new Promise((r) => new Function('return ' + get)()(f).defaultView.requestAnimationFrame(() => r(true))),
      framed,
      pageDoc.toString(),
    );
  }
  const inPage = (fn, ...args) =>
    page.evaluate(
      (f, get, body, rest) => new Function('return ' + body)()(new Function('return ' + get)()(f), ...rest),
      framed,
      pageDoc.toString(),
      fn.toString(),
      args,
    );
  const focusIn = (id) => inPage((d, i) => d.getElementById(i).focus(), id);
  // A page shown by the keys on the tab strip, as a keyboard user turns it.
  async function turnTo(sheet) {
    await inPage((d) => d.querySelector('[role=tab][aria-selected=true]').focus());
    await press(page, 'Home');
    for (let i = 0; i < PAGES.indexOf(sheet); i++) await press(page, 'ArrowRight');
    assert.equal(await inPage((d) => d.querySelector('[role=tabpanel]:not([hidden])').id), sheet);
  }

  // What is wrong with the shown page's layout, as readable lines.
  const survey = () => inPage(reflowSurvey, desc.controls.filter((c) => c.class !== 'MainMenu' && c.class !== 'MenuItem'));

  for (const v of VIEWPORTS) {
    test(`${v.name}, ${v.width} × ${v.height}: every page, with its result, one column inside the width, its rows in tab order`, async () => {
      await showAt(v);
      for (const sheet of PAGES) {
        await turnTo(sheet);
        // Each page's result in its box, and the list with values, as they take most room.
        if (sheet === PAGE_3)
          for (const value of ['0.1012', '0.1009', '0.1011']) {
            await focusIn('Edit11');
            await page.keyboard.type(value);
            await press(page, 'Enter');
          }
        await focusIn(CALCULATE[sheet]);
        await press(page, 'Enter');
        assert.notEqual(await inPage((d, m) => d.getElementById(m).value, RESULT[sheet]), '', `${RESULT[sheet]} holds the result`);
        const { wrong, coarse, reflowed, width } = await survey();
        assert.deepEqual([reflowed, width], [true, v.width], 'the page reflowed at the width asked for');
        assert.deepEqual(wrong, [], `on ${sheet}`);
        assert.equal(coarse, touch, 'a touch screen where one is emulated');
      }
      noScriptErrors(page);
    });

    test(`${v.name}, ${v.width} × ${v.height}: the error box inside the screen, its text wrapped, closed by ${touch ? 'a tap' : 'Enter'}`, async () => {
      await showAt(v);
      await inPage((d) => {
        const e = d.getElementById('Edit3');
        e.focus();
        e.select();
      });
      await page.keyboard.type('abc');
      await focusIn('Button1');
      await press(page, 'Enter');
      const shown = await inPage((d) => {
        const box = d.querySelector('dialog[open]');
        if (!box) return null;
        const text = d.getElementById(box.getAttribute('aria-describedby'));
        const r = box.getBoundingClientRect();
        const ok = box.querySelector('button').getBoundingClientRect();
        return {
          text: text.textContent,
          inside: r.left >= 0 && r.top >= 0 && r.right <= d.documentElement.clientWidth && r.bottom <= d.defaultView.innerHeight,
          cut: text.scrollWidth > text.clientWidth || box.scrollHeight > box.clientHeight || box.scrollWidth > box.clientWidth,
          lines: Math.round(text.getBoundingClientRect().height / parseFloat(getComputedStyle(text).lineHeight)),
          ok: [ok.left + ok.width / 2, ok.top + ok.height / 2, ok.height],
        };
      });
      assert.ok(shown, 'the error box is open');
      assert.match(shown.text, /Stoffenmengenverhältnis ist ungültig!$/);
      assert.ok(shown.inside, 'the box is inside the screen');
      assert.equal(shown.cut, false, 'nothing of the box is cut off');
      assert.ok(shown.lines > 1, 'the text wraps');
      if (touch) {
        assert.ok(shown.ok[2] >= 44, 'OK is a touch target');
        await page.touchscreen.tap(shown.ok[0], shown.ok[1]);
      } else await press(page, 'Enter');
      assert.equal(await inPage((d) => d.querySelectorAll('dialog[open]').length), 0, 'the box is closed');
    });

    // WebKit's WebDriver has no right click.
    if (!framed)
      test(`${v.name}, ${v.width} × ${v.height}: the list's context menu inside the screen, closed by ${touch ? 'a tap beside it' : 'a click beside it'}`, async () => {
        await showAt(v);
        await turnTo(PAGE_3);
        for (const value of ['0.1012', '0.1009']) {
          await focusIn('Edit11');
          await page.keyboard.type(value);
          await press(page, 'Enter');
        }
        await inPage((d) => d.getElementById('ListBox1').scrollIntoView({ block: 'center' }));
        const at = await inPage((d) => {
          const r = d.getElementById('ListBox1').getBoundingClientRect();
          return [r.right - 4, r.top + 10];
        });
        await page.mouse.click(at[0], at[1], { button: 'right' });
        const menu = await inPage((d) => {
          const m = d.querySelector('.contextmenu:not([hidden])');
          if (!m) return null;
          const r = m.getBoundingClientRect();
          const least = d.defaultView.matchMedia('(pointer: coarse)').matches ? 44 : 22;
          return {
            inside: r.left >= 0 && r.top >= 0 && r.right <= d.documentElement.clientWidth && r.bottom <= d.defaultView.innerHeight,
            rect: [r.left, r.top, r.right, r.bottom, d.documentElement.clientWidth, d.defaultView.innerWidth, d.defaultView.innerHeight],
            small: [...m.children].filter((e) => e.getBoundingClientRect().height < least).map((e) => e.textContent),
            cut: [...m.children].filter((e) => e.scrollWidth > e.clientWidth).map((e) => e.textContent),
          };
        });
        assert.ok(menu, 'the context menu is open');
        assert.ok(menu.inside, 'the menu is inside the screen: ' + JSON.stringify(menu.rect));
        assert.deepEqual(menu.small, [], 'entries too small to hit');
        assert.deepEqual(menu.cut, [], 'entries cut off');
        const beside = await inPage((d) => {
          const r = d.getElementById('Memo2').getBoundingClientRect();
          return [r.left + 10, Math.min(r.top + 10, d.defaultView.innerHeight - 5)];
        });
        if (touch) await page.touchscreen.tap(beside[0], beside[1]);
        else await page.mouse.click(beside[0], beside[1]);
        assert.equal(await inPage((d) => !!d.querySelector('.contextmenu:not([hidden])')), false, 'the menu is closed');
      });
  }

  // One set of elements for every layout: turning a phone keeps what was
  // typed and where. Turned, its width holds the designed window, which a
  // mouse gets; a finger keeps the reflowed layout, now in two columns. In
  // WebKit its frame is turned.
  test(`turning the phone keeps the field with the focus and its text, ${touch ? 'in two columns' : 'in the designed window'}`, async () => {
    await showAt(VIEWPORTS[2]);
    await inPage((d) => {
      const e = d.getElementById('Edit1');
      e.focus();
      e.select();
    });
    await page.keyboard.type('0.2');
    // Whether reflowed, in how many columns, and the field with the focus.
    const state = () =>
      inPage((d) => [
        d.documentElement.classList.contains('reflow'),
        new Set([...d.querySelectorAll('[role=tabpanel]:not([hidden]) > fieldset')].map((f) => Math.round(f.getBoundingClientRect().left))).size,
        d.activeElement.id,
        d.activeElement.value,
      ]);
    assert.deepEqual(await state(), [true, 1, 'Edit1', '0.2']);
    if (framed)
      await page.evaluate(() => {
        const f = document.querySelector('iframe');
        f.style.width = '844px';
        f.style.height = '390px';
      });
    else await page.setViewport(phone(844, 390));
    // The layout changes with the next frame the page draws.
    // The designed window has its group frames one below the other.
    const turned = touch ? [true, 2] : [false, 1];
    const layout = async () => JSON.stringify((await state()).slice(0, 2));
    for (let frames = 0; frames < 100 && (await layout()) !== JSON.stringify(turned); frames++)
      await inPage((d) => new Promise((r) => d.defaultView.requestAnimationFrame(() => r(true))));
    assert.deepEqual(await state(), [...turned, 'Edit1', '0.2']);
  });

  // Zoomed in, the screen shows a part of the page: the box comes there.
  // Only Chromium lets a test zoom as a pinch does (its page scale), on a
  // page of its own, so that the zoom goes with it; the last test, as the
  // suite's page is then in the background.
  if (touch)
    test('zoomed in twice on a phone, the error box in what the screen shows, all its text there', async () => {
      const zoomed = await open(ctx.browser);
      try {
        await zoomed.setViewport(phone(390, 844));
        await zoomed.reload();
        await waitReady(zoomed);
        const cdp = await zoomed.createCDPSession();
        await cdp.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
        await zoomed.$eval('#Edit3', (e) => {
          e.focus();
          e.select();
        });
        await zoomed.keyboard.type('abc');
        await zoomed.$eval('#Button1', (e) => e.focus());
        await press(zoomed, 'Enter');
        await zoomed.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
        const seen = await zoomed.evaluate(() => {
          const box = document.querySelector('dialog[open]');
          const text = document.getElementById(box.getAttribute('aria-describedby'));
          const r = box.getBoundingClientRect();
          const v = visualViewport;
          return {
            scale: v.scale,
            inside: r.left >= v.offsetLeft && r.top >= v.offsetTop && r.right <= v.offsetLeft + v.width && r.bottom <= v.offsetTop + v.height,
            cut: text.scrollWidth > text.clientWidth || box.scrollHeight > box.clientHeight || box.scrollWidth > box.clientWidth,
          };
        });
        assert.deepEqual(seen, { scale: 2, inside: true, cut: false });
        noScriptErrors(zoomed);
      } finally {
        await zoomed.close();
        // A tab in the background is not laid out when its viewport changes.
        await page.bringToFront();
      }
    });
}, { webkit: true });
