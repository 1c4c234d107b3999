// The site served as scripts/serve-site.py serves it (scripts/web.sh --serve),
// on 127.0.0.1 at a free port, for the tests and the page's benchmarks.
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { ROOT, SITE } from './browsers.mjs';

export const SERVER = join(ROOT, 'scripts', 'serve-site.py');

// Resolves to { url, stop } once the server has said where it listens;
// stop() ends it and resolves when it has gone.
export function startSiteServer(root = SITE, args = []) {
  const proc = spawn('python3', [SERVER, '--quiet', '--port', '0', ...args, root], { stdio: ['ignore', 'pipe', 'inherit'] });
  const gone = new Promise((resolve) => proc.once('exit', resolve));
  return new Promise((resolve, reject) => {
    proc.once('error', reject);
    gone.then((code) => reject(new Error(`scripts/serve-site.py ended (status ${code}) before serving`)));
    createInterface({ input: proc.stdout }).once('line', (line) => {
      const m = line.match(/ at (http:\/\/\S+\/)$/);
      if (!m) reject(new Error(`scripts/serve-site.py said: ${line}`));
      else
        resolve({
          url: m[1],
          stop: () => {
            proc.kill('SIGTERM');
            return gone;
          },
        });
    });
  });
}
