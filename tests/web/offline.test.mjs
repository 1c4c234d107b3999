// The page without a network: borvanto.html alone in an empty folder, opened
// from file:// with every request elsewhere refused; and the web site on
// 127.0.0.1 with its manifest, taken over by its service worker, starting
// again after the server has gone. The site is served by the server of
// scripts/web.sh --serve, compressed as a web server sends it.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { Driver, SITE, inEachBrowser, noScriptErrors, open, reload, singleFileUrl, value, waitReady } from './lib.mjs';
import { startSiteServer } from './site-server.mjs';

async function computesPage1(page, driver) {
  await page.click('#Button1');
  const symbol = String.fromCharCode(
    await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])),
  );
  const core = await driver.ask({ op: 'CalculateVolume', fields: {}, decimalPoint: symbol });
  assert.ok(core.lines.length > 3);
  assert.equal(await value(page, 'Memo1'), core.lines.join('\n'), 'Memo1 holds the core\'s lines');
}

// Width and height from a PNG's IHDR chunk.
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'a PNG file');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

inEachBrowser('without a network', (ctx) => {
  let driver;
  let server;
  let site;
  before(async () => {
    driver = new Driver();
    server = await startSiteServer();
    site = server.url;
  });
  after(async () => {
    driver.close();
    await server.stop();
  });

  test('the single file from an empty folder, every request off file:// refused', async () => {
    const url = singleFileUrl();
    assert.deepEqual(readdirSync(dirname(fileURLToPath(url))), ['borvanto.html'], 'the folder holds the page alone');
    const refused = [];
    let probe;
    // WebDriver cannot refuse a request: in WebKit the page's own record of
    // what it fetched shows that it asked for nothing beyond its file.
    const intercepts = ctx.name !== 'webkit';
    const page = await open(ctx.browser, url, {
      beforeLoad: intercepts ? async (p) => {
        await p.setRequestInterception(true);
        p.on('request', (request) => {
          // data: URLs are the page's own inline parts, never a request to anywhere.
          if (/^(file|data):/.test(request.url())) request.continue();
          else {
            refused.push(request.url());
            request.abort();
          }
        });
        // The refusal is in force: a request from the blank tab is stopped.
        probe = await p.evaluate((u) => fetch(u, { mode: 'no-cors' }).then(() => 'answered', () => 'refused'), site + 'probe');
      } : undefined,
    });
    try {
      await computesPage1(page, driver);
      if (intercepts) {
        assert.deepEqual([probe, refused.shift()], ['refused', site + 'probe'], 'the interception refuses a request to a live server');
        assert.deepEqual(refused, [], 'the page asked for nothing beyond its file');
      } else {
        const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((r) => r.name));
        assert.deepEqual(fetched.filter((u) => !/^(file|data):/.test(u)), [], 'the page asked for nothing beyond its file');
      }
      assert.equal(await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.controller), null, 'no service worker on file://');
      noScriptErrors(page);
    } finally {
      await page.close();
    }
  });

  test('the site: the manifest is valid', async () => {
    const page = await open(ctx.browser, site);
    try {
      const href = await page.$eval('link[rel="manifest"]', (l) => l.href);
      const res = await fetch(href);
      assert.equal(res.status, 200);
      const m = await res.json();
      assert.equal(typeof m.name, 'string');
      assert.equal(m.name, await page.title(), 'the name is the window\'s caption');
      assert.ok(m.short_name && m.short_name.length <= 12, 'a short name that fits under an icon');
      assert.ok(['standalone', 'fullscreen', 'minimal-ui'].includes(m.display), 'display: ' + m.display);
      const start = new URL(m.start_url, href);
      const scope = new URL(m.scope || './', href);
      assert.equal(start.origin, new URL(site).origin, 'start_url on the site');
      assert.ok(start.href.startsWith(scope.href), 'start_url within the scope');
      const startPage = await fetch(start);
      assert.equal(startPage.status, 200, 'start_url is served');
      assert.ok(Array.isArray(m.icons) && m.icons.length > 0, 'icons');
      const pngSizes = [];
      for (const icon of m.icons) {
        const r = await fetch(new URL(icon.src, href));
        assert.equal(r.status, 200, icon.src);
        assert.equal(r.headers.get('content-type'), icon.type, `${icon.src} has the type the manifest gives`);
        const bytes = Buffer.from(await r.arrayBuffer());
        if (icon.type === 'image/png') {
          const [w, h] = pngSize(bytes);
          assert.equal(icon.sizes, `${w}x${h}`, `${icon.src} has the size the manifest gives`);
          pngSizes.push(w);
        } else if (icon.type === 'image/svg+xml') {
          assert.match(bytes.toString('utf8'), /<svg[\s>]/, `${icon.src} is an SVG`);
        }
      }
      for (const needed of [192, 512]) assert.ok(pngSizes.includes(needed), `a ${needed} pixel PNG icon`);
      noScriptErrors(page);
    } finally {
      await page.close();
    }
  });

  test('the site: Chromium finds the manifest without errors and the app installable', async (t) => {
    if (ctx.name !== 'chromium') {
      t.skip('only Chromium reports manifest errors and installability (DevTools protocol); WebDriver BiDi has no such report');
      return;
    }
    const page = await open(ctx.browser, site);
    try {
      const cdp = await page.createCDPSession();
      const manifest = await cdp.send('Page.getAppManifest', {});
      assert.deepEqual(manifest.errors, [], 'manifest errors');
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'installability errors');
    } finally {
      await page.close();
    }
  });

  test('the site: the service worker takes over, and after going offline a reload still works', async () => {
    const page = await open(ctx.browser, site);
    try {
      // Polled rather than awaited in one script: WebKitWebDriver under load
      // at times never answers a script that waits on the worker.
      await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 20000 });
      const controlled = await page.evaluate(() => navigator.serviceWorker.controller.scriptURL);
      assert.equal(controlled, new URL('service-worker.js', site).href, 'the page is controlled by the site\'s worker');

      // Offline: the server is gone, so only the worker's cache can answer.
      await server.stop();
      await assert.rejects(fetch(site), 'the server no longer answers');
      await reload(page);
      await computesPage1(page, driver);
      await page.goto(site + '?from=home-screen');
      await waitReady(page);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), '1', 'and with a query');
      // What a home screen shows later, offline too: the touch icon and
      // every icon the manifest names, each loaded as a picture by the page
      // (the worker answers a file it does not hold with the page, which is
      // no picture; the page's policy allows it pictures, not fetch).
      const manifest = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
      const icons = ['apple-touch-icon.png', ...manifest.icons.map((i) => i.src)];
      const shown = await page.evaluate(
        (names) =>
          Promise.all(
            names.map(
              (name) =>
                new Promise((resolve) => {
                  const img = new Image();
                  img.onload = () => resolve([name, img.naturalWidth > 0]);
                  img.onerror = () => resolve([name, false]);
                  img.src = name;
                }),
            ),
          ),
        icons,
      );
      assert.deepEqual(shown.filter(([, ok]) => !ok), [], 'icons shown offline');
      noScriptErrors(page);
    } finally {
      await page.close();
    }
  });
});
