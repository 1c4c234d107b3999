// Each page shows exactly the lines the core computes: the page's result box
// against borvanto-calc's answer for the same fields and decimal symbol, and
// the boxes the page opens against the driver's invalid field and error.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_1, PAGE_2, PAGE_3, addValues, fill, listItems, inEachBrowser, noScriptErrors, openBoxes, pageWithDriver, showPage, value,
} from './lib.mjs';

const PAGES = {
  volume: { sheet: PAGE_1, button: 'Button1', memo: 'Memo1', op: 'CalculateVolume' },
  mass: { sheet: PAGE_2, button: 'Button6', memo: 'Memo3', op: 'CalculateMass' },
  deviation: { sheet: PAGE_3, button: 'Button5', memo: 'Memo2', op: 'CalculateDeviation' },
};
const FIELDS = {
  volume: ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10'],
  mass: ['Edit12', 'Edit13', 'Edit14', 'Edit15', 'Edit17', 'Edit18', 'Edit19', 'Edit20'],
};

// [name, page, fields changed (or list items), what the page must show besides the lines]
const CASES = [
  ['volume: the defaults', 'volume', {}, 'lines'],
  ['volume: changed masses and names', 'volume', { Edit1: '0.2', Edit2: '0.35', Edit9: 'NaHCO3', Edit10: 'H2SO4' }, 'lines'],
  ['volume: a value with an exponent', 'volume', { Edit5: '1e-1', Edit6: '0.9875' }, 'lines'],
  ['volume: an invalid maximum mass', 'volume', { Edit2: 'abc' }, 'invalid'],
  ['volume: an empty field', 'volume', { Edit4: '' }, 'invalid'],
  ['volume: an overflowing mass', 'volume', { Edit1: '1e4000' }, 'error'],
  ['mass: the defaults', 'mass', {}, 'lines'],
  ['mass: a changed titrator volume', 'mass', { Edit20: '0.0173', Edit12: 'KHCO3' }, 'lines'],
  ['mass: a comma where the core wants a point', 'mass', { Edit20: '0,02' }, 'invalid'],
  ['mass: an invalid molar mass', 'mass', { Edit14: 'x' }, 'invalid'],
  ['mass: an overflowing volume', 'mass', { Edit20: '1e4000' }, 'error'],
  ['deviation: no values', 'deviation', [], 'lines'],
  ['deviation: one value', 'deviation', ['0.1012'], 'lines'],
  ['deviation: three values', 'deviation', ['0.1012', '0.1009', '0.1011'], 'lines'],
  ['deviation: values far apart, a negative one refused', 'deviation', ['1e300', '-1e300', '5'], 'lines'],
];

inEachBrowser('result lines equal the core\'s', (ctx) => {
  const shared = pageWithDriver(ctx);

  for (const [name, which, input, outcome] of CASES) {
    test(name, async () => {
      const { page, driver } = shared;
      const p = PAGES[which];
      await showPage(page, p.sheet);
      const request = { op: p.op, decimalPoint: null };
      if (which === 'deviation') {
        await addValues(page, input);
        request.items = await listItems(page);
        const typed = input.flatMap((v) => [{ type: v }, 'enter']);
        assert.deepEqual(request.items, (await driver.ask({ op: 'EditList', actions: typed })).items, 'the list holds what the core took');
      } else {
        for (const [id, text] of Object.entries(input)) await fill(page, id, text);
        request.fields = {};
        for (const id of FIELDS[which]) request.fields[id] = await value(page, id);
        for (const [id, text] of Object.entries(input)) assert.equal(request.fields[id], text, `${id} holds what was typed`);
      }
      request.decimalPoint = String.fromCharCode(
        await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])),
      );
      const core = await driver.ask(request);
      assert.equal(!!core.invalid, outcome === 'invalid', 'the driver agrees the case is ' + outcome);
      assert.equal(!!core.error, outcome === 'error', 'the driver agrees the case is ' + outcome);

      await page.click('#' + p.button);

      assert.equal(await value(page, p.memo), core.lines.join('\n'), `${p.memo} holds the core's lines`);
      const boxes = await openBoxes(page);
      if (outcome === 'lines') assert.deepEqual(boxes, [], 'no box');
      if (outcome === 'invalid') {
        assert.ok(core.invalid, 'the driver names the invalid field');
        assert.deepEqual(boxes, [{ caption: 'Fehler!', text: `Der eingegebene Wert für ${core.invalid} ist ungültig!`, modal: false }]);
      }
      if (outcome === 'error') {
        const { text } = await driver.ask({ op: 'ErrorBoxText', message: core.error.message });
        assert.equal(text, 'Gleitkommaüberlauf.');
        assert.deepEqual(boxes, [{ caption: 'Qarvel Borvanto', text, modal: true }]);
        // Blocking: a click on the page behind reaches nothing.
        const before = await value(page, p.memo);
        const inert = await page.evaluate((id) => {
          const b = document.getElementById(id).getBoundingClientRect();
          const hit = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
          return !!hit && hit.closest('dialog') === null && hit.id === id;
        }, p.button);
        assert.equal(inert, false, 'the button behind the error box cannot be hit');
        assert.equal(await value(page, p.memo), before);
      }
      noScriptErrors(page);
    });
  }
});
