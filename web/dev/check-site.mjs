// Dev only: serves build-web/site on localhost, checks in headless Chromium
// that the app is installable, that the service worker takes over, and that
// the page still starts after the server has gone.
//   node web/dev/check-site.mjs [build-web/site]
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';
import { launch } from './cdp.mjs';

const root = resolve(process.argv[2] || 'build-web/site');
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png' };
const server = createServer((req, res) => {
  const path = new URL(req.url, 'http://x').pathname;
  try {
    const data = readFileSync(join(root, path.endsWith('/') ? path + 'index.html' : path));
    res.writeHead(200, { 'content-type': types[extname(path)] || 'text/html; charset=utf-8' });
    res.end(data);
  } catch {
    res.writeHead(404);
    res.end();
  }
});
await new Promise((r) => server.listen(0, '127.0.0.1', r));
const url = `http://127.0.0.1:${server.address().port}/`;
const p = await launch();
let failed = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'}  ${what}`);
  if (!ok) failed++;
};
try {
  await p.open(url);
  const manifest = await p.send('Page.getAppManifest', {});
  check(!manifest.errors.length, 'manifest without errors ' + JSON.stringify(manifest.errors));
  const { installabilityErrors } = await p.send('Page.getInstallabilityErrors', {});
  check(!installabilityErrors.length, 'installable ' + JSON.stringify(installabilityErrors));
  const controlled = await p.eval(`navigator.serviceWorker.ready.then(() => new Promise(r => navigator.serviceWorker.controller ? r(true) : navigator.serviceWorker.addEventListener('controllerchange', () => r(true))))`);
  check(controlled, 'the service worker controls the page');
  await new Promise((r) => server.close(r));
  server.closeAllConnections();
  check((await p.open(url)) === '1', 'the page starts offline');
  check((await p.open(url + '?x=1')) === '1', 'and with a query');
} finally {
  await p.close();
  server.close();
}
process.exit(failed ? 1 : 0);
