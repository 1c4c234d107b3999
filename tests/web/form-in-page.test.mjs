// The page builds its window from the form description its build wrote into
// it, before the module has loaded: that description is the module's own,
// control for control, in the single file and on the site alike.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { formDescription, inEachBrowser, noScriptErrors, open } from './lib.mjs';
import { startSiteServer } from './site-server.mjs';

const inPage = (page) => page.evaluate(() => JSON.parse(document.getElementById('form-description').textContent));

inEachBrowser('the form description in the page', (ctx) => {
  let server;
  before(async () => {
    server = await startSiteServer();
  });
  after(() => server.stop());

  const PAGES = [
    { name: 'the single file', address: () => undefined },
    { name: 'the site', address: () => server.url },
  ];
  for (const { name, address } of PAGES)
    test(`${name}: the description written into the page is the module's`, async () => {
      const page = await open(ctx.browser, address());
      assert.deepEqual(await inPage(page), await formDescription(page));
      noScriptErrors(page);
    });
});
