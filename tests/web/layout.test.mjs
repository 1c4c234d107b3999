// The window as the form description lays it out: an element for every
// control, each label tied to the field it names, the designed size as the
// smallest, and the anchors when the window grows: a control anchored left
// and right widens with its parent, one anchored right alone moves with the
// parent's right edge, the same for top and bottom.
import assert from 'node:assert/strict';
import { before, beforeEach, test } from 'node:test';
import { anchoredChange, openWithLayout } from './anchors.mjs';
import { inEachBrowser, noScriptErrors, notInWebKit, reload } from './lib.mjs';

// Every shown control's box in page pixels; the form's is its client area.
const boxes = (page, form, names) =>
  page.evaluate(
    (formName, all) => {
      const out = {};
      for (const name of all) {
        const e = name === formName ? document.querySelector(`#${formName} > .client`) : document.getElementById(name);
        if (e.closest('[hidden]')) continue;
        const r = e.getBoundingClientRect();
        out[name] = [r.left, r.top, r.width, r.height].map(Math.round);
      }
      return out;
    },
    form,
    names,
  );

inEachBrowser('layout', (ctx) => {
  let page;
  let desc;
  let laidOut;
  before(async () => {
    ({ page, desc, laidOut } = await openWithLayout(ctx.browser));
  });
  beforeEach(async () => {
    await page.setViewport({ width: 800, height: 650 });
    await reload(page);
  });

  test('every control of the description has its element, every label its field', async () => {
    const missing = await page.evaluate(
      (names) => names.filter((n) => !document.getElementById(n)),
      desc.controls.filter((c) => c.class !== 'MainMenu').map((c) => c.name),
    );
    assert.deepEqual(missing, [], 'controls without an element');
    const untied = await page.evaluate(
      (labels) =>
        labels
          .filter(([name, field]) => {
            const label = document.getElementById(name);
            return label.htmlFor !== field || document.getElementById(field).labels[0] !== label;
          })
          .map(([name]) => name),
      desc.controls.filter((c) => c.focusControl).map((c) => [c.name, c.focusControl]),
    );
    assert.deepEqual(untied, [], 'labels not tied to their field');
    const hidden = desc.controls.filter((c) => c.visible === false).map((c) => c.name);
    assert.ok(hidden.length > 0, 'the description hides a control at start');
    assert.deepEqual(
      await page.evaluate((names) => names.filter((n) => getComputedStyle(document.getElementById(n)).display !== 'none'), hidden),
      [],
      'controls the description hides are not shown at start',
    );
    assert.equal(await page.evaluate(() => document.title), desc.form.caption);
    noScriptErrors(page);
  });

  // Narrower than the designed width the page reflows (reflow.test.mjs); a
  // viewport just as wide but lower keeps the designed window, scrolled down.
  test('the window fills the viewport, and a lower viewport still shows the designed size', async () => {
    const windowSize = () =>
      page.$eval('#' + desc.form.name, (e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height]);
    assert.deepEqual(await windowSize(), [800, 650]);
    await page.setViewport({ width: desc.form.width, height: 400 });
    assert.deepEqual(await windowSize(), [desc.form.width, desc.form.height]);
    const client = desc.controls.find((c) => c.align === 'client');
    const [, , w, h] = (await boxes(page, desc.form.name, [client.name]))[client.name];
    assert.deepEqual([w, h], [desc.form.clientWidth, desc.form.clientHeight], `${client.name} fills the client area`);
  });

  test('a larger window moves and widens each control as its anchors ask', notInWebKit(ctx,
    'WebKitGTK under WebDriver loses its page (crash or hang) when its window is resized back and forth'), async () => {
    const names = [desc.form.name, ...laidOut.map((c) => c.name)];
    // Each page shown in turn, so that every page's controls are laid out.
    const measure = async () => {
      const all = {};
      for (const sheet of laidOut.filter((c) => c.class === 'TabSheet')) {
        await page.click(`#${sheet.name}-tab`);
        Object.assign(all, await boxes(page, desc.form.name, names));
      }
      return all;
    };
    const before = await measure();
    await page.setViewport({ width: 900, height: 750 });
    const after = await measure();
    const wrong = [];
    // A control hidden at start has no box to compare.
    for (const c of laidOut.filter((x) => x.visible !== false)) {
      const p = c.parent;
      const grew = [after[p][2] - before[p][2], after[p][3] - before[p][3]];
      const rel = (box) => [box[c.name][0] - box[p][0], box[c.name][1] - box[p][1], box[c.name][2], box[c.name][3]];
      const got = rel(after).map((v, i) => v - rel(before)[i]);
      const wanted = anchoredChange(c, grew);
      if (JSON.stringify(got) !== JSON.stringify(wanted)) wrong.push(`${c.name}: ${JSON.stringify(got)}, wanted ${JSON.stringify(wanted)}`);
    }
    assert.deepEqual(wrong, []);
    const client = laidOut.find((c) => c.align === 'client');
    const grown = (await boxes(page, desc.form.name, [client.name]))[client.name];
    assert.deepEqual(
      [grown[2], grown[3]],
      [desc.form.clientWidth + 900 - desc.form.width, desc.form.clientHeight + 750 - desc.form.height],
      'the client area grows with the window beyond its designed size',
    );
  });
});
