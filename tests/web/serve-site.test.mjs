// The server of scripts/web.sh --serve (scripts/serve-site.py) as a browser
// and a cache in between meet it: each file compressed as the request
// accepts it and otherwise as it is, its type, Vary, the tags a 304 answers,
// and nothing outside the served folder, however the path is written.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { mkdirSync, readFileSync, readdirSync, symlinkSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { SITE, tempDir } from './browsers.mjs';
import { startSiteServer } from './site-server.mjs';

// One request with exactly these headers (node's fetch would add its own
// Accept-Encoding and decode the answer), the path sent as written.
function get(base, path, headers = {}, method = 'GET') {
  const { hostname, port } = new URL(base);
  return new Promise((resolve, reject) => {
    const req = request({ hostname, port, path, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const decode = (res) =>
  ({ br: brotliDecompressSync, gzip: gunzipSync })[res.headers['content-encoding']]?.(res.body) ?? res.body;

describe('the site as scripts/serve-site.py serves it', () => {
  let server;
  before(async () => {
    server = await startSiteServer();
  });
  after(() => server.stop());

  test('it listens on 127.0.0.1 unless told otherwise', () => {
    assert.equal(new URL(server.url).hostname, '127.0.0.1');
  });

  test('each coding as the request accepts it', async () => {
    const rows = [
      ['a browser that takes both', 'gzip, deflate, br', 'br'],
      ['gzip alone', 'gzip', 'gzip'],
      ['brotli refused by its weight', 'br;q=0, gzip', 'gzip'],
      ['any coding', '*', 'br'],
      ['written in capitals', 'GZIP', 'gzip'],
      ['none named', null, undefined],
      ['identity alone', 'identity', undefined],
      ['every coding refused', 'br;q=0, gzip;q=0', undefined],
    ];
    const page = readFileSync(join(SITE, 'index.html'));
    for (const [name, accept, coding] of rows) {
      const res = await get(server.url, '/', accept === null ? {} : { 'accept-encoding': accept });
      assert.equal(res.status, 200, name);
      assert.equal(res.headers['content-encoding'], coding, name);
      assert.equal(res.headers['content-length'], String(res.body.length), `${name}: its length`);
      assert.ok(decode(res).equals(page), `${name}: the page, byte for byte`);
      assert.equal(res.headers.vary, 'Accept-Encoding', `${name}: a cache keeps the codings apart`);
    }
  });

  test('every file of the site, decoded, is the file, with its type and a short cache life', async () => {
    const types = {
      '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.webmanifest': 'application/manifest+json',
      '.svg': 'image/svg+xml', '.png': 'image/png',
    };
    const files = readdirSync(SITE).filter((n) => !/\.(br|gz)$/.test(n));
    assert.ok(files.length >= 8, files.join(', '));
    for (const name of files) {
      for (const accept of ['br', 'gzip', 'identity']) {
        const res = await get(server.url, '/' + name, { 'accept-encoding': accept });
        assert.equal(res.status, 200, name);
        assert.equal(res.headers['content-type'], types[name.slice(name.lastIndexOf('.'))], `${name}: its type`);
        assert.ok(decode(res).equals(readFileSync(join(SITE, name))), `${name} with ${accept}: the file`);
        assert.equal(res.headers['cache-control'], 'no-cache', `${name}: asked again each time, the names stay`);
        assert.ok(res.headers.etag && res.headers['last-modified'], `${name}: a tag and a date`);
        if (name.endsWith('.png')) assert.equal(res.headers['content-encoding'], undefined, `${name}: a PNG is compressed already`);
      }
    }
  });

  test('a tag that a browser holds is answered with 304 and no body, per coding', async () => {
    const first = await get(server.url, '/', { 'accept-encoding': 'br' });
    const again = await get(server.url, '/', { 'accept-encoding': 'br', 'if-none-match': first.headers.etag });
    assert.deepEqual([again.status, again.body.length], [304, 0]);
    const other = await get(server.url, '/', { 'accept-encoding': 'gzip', 'if-none-match': first.headers.etag });
    assert.equal(other.status, 200, 'the gzipped page is another body with its own tag');
    const since = await get(server.url, '/', { 'if-modified-since': first.headers['last-modified'] });
    assert.equal(since.status, 304, 'If-Modified-Since with the file\'s date');
  });

  test('HEAD answers the headers alone', async () => {
    const res = await get(server.url, '/', { 'accept-encoding': 'gzip' }, 'HEAD');
    assert.deepEqual([res.status, res.headers['content-encoding'], res.body.length], [200, 'gzip', 0]);
    assert.ok(Number(res.headers['content-length']) > 0);
  });
});

describe('scripts/serve-site.py on a folder of its own', () => {
  let server;
  let root;
  before(async () => {
    const dir = tempDir('borvanto-serve-');
    root = join(dir, 'site');
    mkdirSync(join(root, 'sub'), { recursive: true });
    writeFileSync(join(dir, 'secret.txt'), 'outside the site');
    writeFileSync(join(root, 'index.html'), '<!DOCTYPE html><title>x</title>' + 'x'.repeat(4000));
    writeFileSync(join(root, 'sub', 'index.html'), 'sub page');
    writeFileSync(join(root, 'module.wasm'), Buffer.alloc(5000, 7));
    writeFileSync(join(root, 'script.js'), '// ' + 'a'.repeat(5000));
    // A gzipped copy older than its file is out of date.
    writeFileSync(join(root, 'old.js'), '// new ' + 'b'.repeat(5000));
    writeFileSync(join(root, 'old.js.gz'), Buffer.from('stale'));
    utimesSync(join(root, 'old.js.gz'), new Date(2020, 0, 1), new Date(2020, 0, 1));
    symlinkSync(join(dir, 'secret.txt'), join(root, 'link.txt'));
    symlinkSync(dir, join(root, 'up'));
    server = await startSiteServer(root);
  });
  after(() => server.stop());

  test('nothing outside the served folder, however the path is written', async () => {
    const rows = [
      ['a parent folder', '/../secret.txt'],
      ['two of them', '/sub/../../secret.txt'],
      ['the dots encoded', '/%2e%2e/secret.txt'],
      ['the slash encoded', '/..%2fsecret.txt'],
      ['both encoded', '/%2e%2e%2fsecret.txt'],
      ['a backslash', '/..%5csecret.txt'],
      ['a NUL', '/index.html%00.txt'],
      ['a link to a file outside', '/link.txt'],
      ['a link to a folder outside', '/up/secret.txt'],
      ['not UTF-8', '/%ff%fe'],
    ];
    for (const [name, path] of rows) {
      const res = await get(server.url, path);
      assert.equal(res.status, 404, `${name}: ${path}`);
      assert.ok(!res.body.toString().includes('outside the site'), `${name}: nothing of the file`);
    }
  });

  test('the types a site may hold, compressed here when the build left no copy', async () => {
    const rows = [
      ['wasm', '/module.wasm', 'application/wasm'],
      ['a script', '/script.js', 'text/javascript; charset=utf-8'],
    ];
    for (const [name, path, type] of rows) {
      const res = await get(server.url, path, { 'accept-encoding': 'gzip' });
      assert.equal(res.headers['content-type'], type, name);
      assert.equal(res.headers['content-encoding'], 'gzip', name);
      assert.ok(gunzipSync(res.body).equals(readFileSync(join(root, path))), `${name}: the file`);
    }
  });

  test('a compressed copy older than its file is not sent', async () => {
    const res = await get(server.url, '/old.js', { 'accept-encoding': 'gzip' });
    assert.equal(gunzipSync(res.body).toString(), readFileSync(join(root, 'old.js'), 'utf8'));
  });

  test('a folder is its index.html; without its slash it moves there', async () => {
    const moved = await get(server.url, '/sub?x=1');
    assert.deepEqual([moved.status, moved.headers.location], [301, '/sub/?x=1']);
    const res = await get(server.url, '/sub/');
    assert.deepEqual([res.status, res.body.toString()], [200, 'sub page']);
    assert.equal((await get(server.url, '/missing.html')).status, 404, 'a missing file');
  });
});
