// A finger on the page as the browser gets it from a touch screen, not
// events made in the page: Chromium through CDP's Input.dispatchTouchEvent,
// Firefox through WebDriver BiDi's input.performActions with a touch
// pointer (both puppeteer's touchscreen). And the phone's or tablet's
// screen: Chromium emulates one (touch, pointer: coarse, the viewport meta
// tag at the device's width); Firefox over BiDi takes the window's size only
// and keeps a fine pointer unless launched with coarse (browsers.mjs), but
// its touch input is real touch input all the same.
import assert from 'node:assert/strict';
import { waitReady } from './lib.mjs';

export async function phoneScreen(page, width, height, scale = 3) {
  // Puppeteer reloads the page when touch is first emulated.
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  await waitReady(page);
}

// Where a finger would go to touch an element: scrolled into view as a
// user pans to it, then its centre, or the end of a field's text to put the
// caret there. The point must lie on the screen (the visual viewport) and
// hit the element itself, not something over it. The point is given in
// the screen's coordinates, as touch input takes it.
export async function touchPoint(page, selector, { where = 'centre', scroll = true } = {}) {
  // Firefox hit-tests a touch against the scroll offset it last drew, so a
  // finger put down in the same frame as the scroll lands on what was there
  // before: the point is taken once the scrolled page has been drawn.
  if (scroll)
    await page.$eval(selector, (e) => {
      e.scrollIntoView({ block: 'center', inline: 'center' });
      return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));
    });
  const p = await page.$eval(
    selector,
    (e, w) => {
      const r = e.getBoundingClientRect();
      let x = r.left + r.width / 2;
      if (w === 'end of text') {
        // The end of the text, laid out again with the field's font and padding.
        const cs = getComputedStyle(e);
        const copy = document.createElement('span');
        Object.assign(copy.style, { font: cs.font, letterSpacing: cs.letterSpacing, whiteSpace: 'pre', position: 'absolute', visibility: 'hidden' });
        copy.textContent = e.value;
        document.body.append(copy);
        const end = r.left + parseFloat(cs.borderLeftWidth) + parseFloat(cs.paddingLeft) + copy.getBoundingClientRect().width - e.scrollLeft;
        copy.remove();
        // Just past the last character, inside the field's box.
        x = Math.min(end + 2, r.right - parseFloat(cs.borderRightWidth) - 1);
      }
      const y = r.top + r.height / 2;
      const hit = document.elementFromPoint(x, y);
      const vv = window.visualViewport;
      return {
        panned: window.scrollX !== 0 || vv.offsetLeft !== 0,
        x: x - vv.offsetLeft,
        y: y - vv.offsetTop,
        width: vv.width,
        height: vv.height,
        hits: !!hit && (hit === e || e.contains(hit)),
        hitName: hit ? hit.id || hit.className || hit.tagName : null,
      };
    },
    where,
  );
  assert.ok(p.x >= 0 && p.x < p.width && p.y >= 0 && p.y < p.height,
    `${selector}: the point (${p.x.toFixed(1)}, ${p.y.toFixed(1)}) lies on the ${p.width} × ${p.height} screen`);
  assert.ok(!p.panned, `${selector}: reached without panning the page sideways`);
  assert.ok(p.hits, `${selector}: the point hits it, not ${p.hitName}`);
  return { x: p.x, y: p.y };
}

// Two taps near one point within a double tap's time are a double tap to
// the browser (Chromium then puts the caret at the start of the text or selects it), so a finger that taps one
// field, types and taps the next field brought to the same spot of the
// screen waits that long, as a user's separate taps are apart.
const DOUBLE_TAP = { ms: 600, px: 100 };
const lastTaps = new WeakMap();

export async function tap(page, selector, options) {
  const { x, y } = await touchPoint(page, selector, options);
  const last = lastTaps.get(page);
  if (last && Math.hypot(x - last.x, y - last.y) < DOUBLE_TAP.px) {
    const wait = last.at + DOUBLE_TAP.ms - Date.now();
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
  }
  await page.touchscreen.tap(x, y);
  lastTaps.set(page, { x, y, at: Date.now() });
}

// A finger put down and held; the caller waits for what the hold brings and
// lifts it with end(). move() drags it by (dx, dy).
export async function hold(page, selector) {
  const at = await touchPoint(page, selector);
  const touch = await page.touchscreen.touchStart(at.x, at.y);
  return {
    at,
    move: (dx, dy) => touch.move(at.x + dx, at.y + dy),
    end: () => touch.end(),
  };
}

// A field's text replaced as a phone user replaces it: a tap after the
// text, its characters taken back one by one, the new text typed (a
// virtual keyboard sends text as key presses do).
export async function typeByTouch(page, id, text) {
  await tap(page, '#' + id, { where: 'end of text' });
  const length = await page.$eval('#' + id, (e) => e.value.length);
  for (let i = 0; i < length; i++) await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}
