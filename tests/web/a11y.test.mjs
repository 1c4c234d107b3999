// axe-core over the page in each state a user meets: the three pages, the
// boxes, the menus. Any violation fails, named by its rule and its elements.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { before, beforeEach, test } from 'node:test';
import {
  PAGE_1, PAGE_2, PAGE_3, addValues, fill, focus, inEachBrowser, noScriptErrors, open, openBoxes, paste, press, reload, showPage,
} from './lib.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// [name, how the page gets there, what must be shown for the state to count]
const STATES = [
  ['page 1 with its results', async (p) => { await showPage(p, PAGE_1); await p.click('#Button1'); }],
  ['page 2 with its results', async (p) => { await showPage(p, PAGE_2); await p.click('#Button6'); }],
  ['page 3 with values, the warning and results', async (p) => {
    await addValues(p, ['0.1012', '0.1009', 'abc']);
    await p.click('#ListBox1 [role=option]:nth-child(2)');
    await p.click('#Button5');
  }],
  ['the About box', async (p) => { await p.click('#Hilfe1'); await p.click('#Infober1'); }, 'box'],
  ['the Fehler! box', async (p) => { await fill(p, 'Edit2', 'abc'); await p.click('#Button1'); }, 'box'],
  ['the error box', async (p) => { await fill(p, 'Edit1', '1e4000'); await p.click('#Button1'); }, 'box'],
  ['the question before printing a long record', async (p) => {
    await showPage(p, PAGE_3);
    await focus(p, 'Edit11');
    await paste(p, Array(7000).fill('0.1').join('\n'));
    await p.click('#Button5');
    await press(p, 'p', { ctrl: true });
  }, 'box'],
  ['the Datei menu open', async (p) => { await focus(p, 'Edit1'); await press(p, 'F10'); await press(p, 'ArrowDown'); }],
  ['the list\'s context menu open', async (p) => {
    await addValues(p, ['7', '8']);
    await focus(p, 'ListBox1');
    await press(p, 'F10', { shift: true });
  }],
  ['the session ended', async (p) => { await focus(p, 'Edit1'); await press(p, 'F10'); await press(p, 'Enter'); await press(p, 'Enter'); }],
];

inEachBrowser('accessibility', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser, undefined, { visitedBefore: true });
  });
  beforeEach(async () => {
    await reload(page);
  });

  for (const [name, reach, needs] of STATES) {
    test(`axe finds no violation: ${name}`, async () => {
      await reach(page);
      if (needs === 'box') assert.equal((await openBoxes(page)).length, 1, 'the box is open');
      await page.evaluate(axeSource);
      const { checked, violations } = await page.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ['violations'] });
        return {
          checked: r.passes.length,
          violations: r.violations.map((v) => `${v.id} (${v.impact}): ${v.help} at ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
        };
      });
      assert.ok(checked > 5, 'axe ran its rules: ' + checked + ' passed');
      assert.deepEqual(violations, []);
      noScriptErrors(page);
    });
  }
});
