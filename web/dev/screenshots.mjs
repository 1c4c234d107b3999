// Dev only: screenshots of the built page in a few states, at scale 1 and 2.
//   node web/dev/screenshots.mjs [build-web/borvanto.html] [OUT_DIR]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch } from './cdp.mjs';

const source = resolve(process.argv[2] || 'build-web/borvanto.html');
const out = resolve(process.argv[3] || 'build-web/shots');
mkdirSync(out, { recursive: true });
const states = [
  ['page1', async () => {}],
  ['page1-result', async (p) => { await p.clickOn('#Button1'); }],
  ['page2', async (p) => { await p.clickOn('#TabSheet3-tab'); await p.clickOn('#Button6'); }],
  ['page3-list', async (p) => {
    await p.clickOn('#TabSheet2-tab');
    await p.clickOn('#Edit11');
    for (const v of ['0.1012', '0.1009', '0.1011', 'abc']) { await p.type(v); await p.key('Enter'); }
    await p.clickOn('#ListBox1 [role=option]:nth-child(2)', { button: 'right' });
  }],
  ['menu', async (p) => { await p.clickOn('#Hilfe1'); await p.key('ArrowDown'); }],
  ['infobox', async (p) => { await p.key('h', { alt: true }); await p.key('Enter'); }],
  ['errorbox', async (p) => { await p.eval(`document.getElementById('Edit1').value = '1' + '0'.repeat(5000)`); await p.clickOn('#Button1'); }],
];
for (const scale of (process.argv[4] || "1,2").split(",").map(Number)) {
  const p = await launch({ scale });
  await p.send('Emulation.setDeviceMetricsOverride', { width: 800, height: 650, deviceScaleFactor: scale, mobile: false });
  for (const [name, run] of states) {
    await p.open('file://' + source);
    await run(p);
    await p.screenshot(join(out, `${name}@${scale}x.png`));
  }
  await p.close();
}
console.log('screenshots in', out);
