// The site put on a phone's or tablet's home screen: what Safari and
// Chromium read from the page for it (the touch icon, the theme colour, the
// web-app names, a viewport that covers the screen), icons that a launcher's
// mask or iOS's missing transparency does not spoil, and the window kept
// clear of the notch and the home indicator.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { inEachBrowser, noScriptErrors, open, singleFileUrl } from './lib.mjs';
import { readPng } from './png.mjs';
import { startSiteServer } from './site-server.mjs';

const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));

async function fetchPng(url) {
  const r = await fetch(url);
  assert.equal(r.status, 200, url);
  assert.equal(r.headers.get('content-type'), 'image/png', `${url} is served as a PNG`);
  return readPng(Buffer.from(await r.arrayBuffer()));
}

// Every pixel of a picture, with its place.
function* pixels(png) {
  for (let y = 0; y < png.height; y++) for (let x = 0; x < png.width; x++) yield [x, y, png.pixel(x, y)];
}

const heads = (page) =>
  page.evaluate(() => {
    const meta = (name) => document.querySelector(`meta[name="${name}"]`)?.getAttribute('content') ?? null;
    const link = (rel) => document.querySelector(`link[rel="${rel}"]`)?.href ?? null;
    return {
      viewport: meta('viewport'),
      themeColor: meta('theme-color'),
      capable: meta('apple-mobile-web-app-capable'),
      capableUnprefixed: meta('mobile-web-app-capable'),
      title: meta('apple-mobile-web-app-title'),
      statusBar: meta('apple-mobile-web-app-status-bar-style'),
      touchIcon: link('apple-touch-icon'),
      manifest: link('manifest'),
    };
  });

inEachBrowser('on a home screen', (ctx) => {
  let server;
  let manifest;
  before(async () => {
    server = await startSiteServer();
    manifest = await (await fetch(new URL('manifest.webmanifest', server.url))).json();
  });
  after(() => server.stop());

  test('the site\'s page names what Safari and Chromium put on a home screen, as the manifest says it', async () => {
    const page = await open(ctx.browser, server.url);
    try {
      const head = await heads(page);
      const rows = [
        ['the viewport is the device\'s, unzoomed, and reaches under the notch', head.viewport, /^width=device-width, initial-scale=1, viewport-fit=cover$/],
        ['the theme colour is the manifest\'s', head.themeColor, manifest.theme_color],
        ['Safari starts it in a window of its own', head.capable, 'yes'],
        ['so does Chromium, by the name it reads', head.capableUnprefixed, 'yes'],
        ['the name under the icon is the manifest\'s short name', head.title, manifest.short_name],
        ['the status bar has dark letters over the light page', head.statusBar, 'default'],
        ['the manifest\'s language is German', manifest.lang, 'de'],
        ['the manifest\'s display is a window of its own', manifest.display, 'standalone'],
      ];
      for (const [name, actual, expected] of rows) {
        if (expected instanceof RegExp) assert.match(String(actual), expected, name);
        else assert.equal(actual, expected, name);
      }
      assert.ok(head.touchIcon && head.manifest, 'a touch icon and a manifest');
      noScriptErrors(page);
    } finally {
      await page.close();
    }
  });

  test('the single file covers the screen too and needs nothing from a server', async () => {
    const page = await open(ctx.browser, singleFileUrl());
    try {
      const head = await heads(page);
      assert.match(String(head.viewport), /viewport-fit=cover/, 'the viewport');
      assert.equal(head.themeColor, manifest.theme_color, 'the theme colour');
      // From file:// neither can be loaded, and nothing is installed from there.
      assert.deepEqual([head.manifest, head.touchIcon], [null, null], 'no manifest and no touch icon named');
    } finally {
      await page.close();
    }
  });

  test('the touch icon is 180 pixels square and opaque, so iOS shows no black in it', async () => {
    const page = await open(ctx.browser, server.url);
    let href;
    try {
      href = (await heads(page)).touchIcon;
    } finally {
      await page.close();
    }
    const png = await fetchPng(href);
    assert.deepEqual([png.width, png.height], [180, 180], 'its size');
    for (const [x, y, [, , , a]] of pixels(png)) if (a !== 255) assert.fail(`pixel (${x}, ${y}) is not opaque`);
    assert.deepEqual(png.pixel(0, 0).slice(0, 3), hex(manifest.background_color), 'its background is the manifest\'s');
  });

  test('the maskable icon fills its square and keeps the picture inside the circle every launcher shows', async () => {
    const maskable = manifest.icons.filter((i) => (i.purpose || 'any').split(' ').includes('maskable'));
    assert.ok(maskable.length > 0, 'a maskable icon');
    for (const icon of maskable) {
      const png = await fetchPng(new URL(icon.src, server.url));
      assert.ok(png.width >= 512 && png.width === png.height, `${icon.src}: ${png.width} x ${png.height}`);
      const background = png.pixel(0, 0);
      assert.equal(background[3], 255, `${icon.src}: the background is opaque`);
      // The safe zone: a circle of 40 % of the icon's width around its middle.
      const middle = png.width / 2;
      const radius = 0.4 * png.width;
      let picture = 0;
      for (const [x, y, colour] of pixels(png)) {
        if (colour.every((c, i) => c === background[i])) continue;
        picture++;
        const corner = Math.max(Math.hypot(x - middle, y - middle), Math.hypot(x + 1 - middle, y + 1 - middle));
        if (corner > radius) assert.fail(`${icon.src}: pixel (${x}, ${y}) of the picture lies outside the safe circle`);
      }
      assert.ok(picture > png.width * png.width * 0.1, `${icon.src}: the picture is there (${picture} pixels)`);
    }
  });

  // Chromium's DevTools set env(safe-area-inset-*) as a phone or tablet gives
  // them; Firefox's WebDriver BiDi has no such setting.
  test('the window keeps every control clear of the notch, the rounded corners and the home indicator', async (t) => {
    if (ctx.name !== 'chromium') {
      t.skip('only Chromium\'s DevTools protocol sets the safe-area insets');
      return;
    }
    const rows = [
      ['a tablet in landscape, the home indicator below', { width: 1180, height: 820 }, { top: 0, right: 0, bottom: 20, left: 0 }],
      ['a phone-sized notch on the left', { width: 1024, height: 768 }, { top: 0, right: 0, bottom: 21, left: 47 }],
      ['a notch on the right', { width: 1024, height: 768 }, { top: 0, right: 47, bottom: 21, left: 0 }],
      ['a translucent status bar above', { width: 1280, height: 800 }, { top: 47, right: 0, bottom: 34, left: 0 }],
      // Narrower than the window: the rows scroll downwards, so the bottom
      // inset is what lies under the home indicator at the page's end.
      ['a phone upright, notch above, home indicator below', { width: 390, height: 844 }, { top: 47, right: 0, bottom: 34, left: 0 }],
      ['a phone turned, the notch on the left', { width: 640, height: 360 }, { top: 0, right: 0, bottom: 21, left: 47 }],
    ];
    const page = await open(ctx.browser, server.url);
    try {
      const cdp = await page.createCDPSession();
      for (const [name, viewport, insets] of rows) {
        await page.setViewport(viewport);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
        const reflowed = viewport.width < 675;
        // The page changes its layout when the screen's width says so, not at once.
        await page.waitForFunction((r) => document.documentElement.classList.contains('reflow') === r, {}, reflowed);
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
        const found = await page.evaluate(() => {
          const boxes = [...document.querySelectorAll('.window *')]
            .filter((e) => e.getClientRects().length && getComputedStyle(e).visibility !== 'hidden')
            .map((e) => {
              const r = e.getBoundingClientRect();
              // In the page's coordinates, so that a page that scrolls is measured whole.
              const top = r.top + scrollY;
              return { what: e.id || e.className || e.tagName, left: r.left, top, right: r.right, bottom: top + r.height };
            });
          const doc = document.scrollingElement;
          return { boxes, scroll: [doc.scrollWidth, doc.scrollHeight], size: [innerWidth, innerHeight] };
        });
        if (reflowed) assert.equal(found.scroll[0], found.size[0], `${name}: the page does not grow past the screen's width`);
        else assert.deepEqual(found.scroll, found.size, `${name}: the page does not grow past the screen`);
        const end = reflowed ? found.scroll[1] : viewport.height;
        const safe = { left: insets.left, top: insets.top, right: viewport.width - insets.right, bottom: end - insets.bottom };
        const outside = found.boxes.filter(
          (b) => b.right > b.left && (b.left < safe.left || b.top < safe.top || b.right > safe.right || b.bottom > safe.bottom),
        );
        assert.deepEqual(outside, [], `${name}: what lies under ${JSON.stringify(insets)}`);
      }
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
      noScriptErrors(page);
    } finally {
      await page.close();
    }
  });
});
