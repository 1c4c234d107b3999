// Numbers from a spreadsheet with a decimal comma, pasted with the real
// Ctrl+V into a page whose language is German (its decimal symbol a comma):
// each enters a number field or the list with a point, a text the rule does
// not fit enters as it stands, a name keeps its comma; a column is converted
// line by line, all or nothing. And a paste longer than a field may hold is
// refused with a box and changes nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_1, PAGE_3, fill, focus, inEachBrowser, listItems, noScriptErrors, openBoxes, pageWithDriver, paste, press, showPage,
  value,
} from './lib.mjs';

const LIMIT = 100000;
const TOO_LONG = `Der Text ist zu lang für das Feld und wurde nicht eingefügt! Ein Feld nimmt höchstens ${LIMIT} Zeichen auf.`;

const decimalSymbol = async (page) =>
  String.fromCharCode(await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])));
const warningShown = (page) => page.$eval('#Label18', (e) => !e.hidden && getComputedStyle(e).display !== 'none');

// [name, field, pasted, what the field shows]
const FIELDS = [
  ['a German cell into the mass', 'Edit1', '0,1523\r\n', '0.1523'],
  ['a sign and an exponent', 'Edit1', '-1,5E-3', '-1.5E-3'],
  ['a cell\'s blanks stay, as with a point', 'Edit2', ' 0,170 ', ' 0.170 '],
  ['a thousands separator stays', 'Edit1', '1.234,5', '1.234,5'],
  ['two commas stay', 'Edit1', '1,234,5', '1,234,5'],
  ['a name keeps its comma', 'Edit9', '0,5', '0,5'],
];

// [name, where it is pasted, the column, the list afterwards, the refused line shown]
const COLUMNS = [
  ['a German column into the list\'s field', 'Edit11', '0,1523\r\n 0,170\t\r\n1,5E-3\r\n', ['0.1523', '0.170', '1.5E-3'], ''],
  ['points and commas onto the list', 'ListBox1', '0,5\n0.25\n', ['0.5', '0.25'], ''],
  ['a single value onto the list', 'ListBox1', '2,5', ['2.5'], ''],
  ['a line with a thousands separator refuses the column', 'Edit11', '0,5\n1.234,5\n0,25\n', [], '1.234,5'],
];

inEachBrowser('German numbers pasted', (ctx) => {
  const shared = pageWithDriver(ctx);

  test('the page reads the German decimal symbol', async () => {
    assert.equal(await decimalSymbol(shared.page), ',');
  });

  for (const [name, id, pasted, shown] of FIELDS) {
    test(name, async () => {
      const { page } = shared;
      await showPage(page, PAGE_1);
      await fill(page, id, '');
      await paste(page, pasted);
      assert.equal(await value(page, id), shown);
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  for (const [name, id, column, items, refused] of COLUMNS) {
    test(name, async () => {
      const { page } = shared;
      await showPage(page, PAGE_3);
      await focus(page, id);
      await paste(page, column);
      assert.deepEqual(await listItems(page), items);
      assert.equal(await value(page, 'Edit11'), refused);
      assert.equal(await warningShown(page), refused !== '');
      noScriptErrors(page);
    });
  }

  test('after a volume calculation, whose results are written with a point', async () => {
    const { page } = shared;
    await showPage(page, PAGE_1);
    await page.click('#Button1');
    assert.equal(await decimalSymbol(page), '.');
    await fill(page, 'Edit1', '');
    await paste(page, '0,2');
    assert.equal(await value(page, 'Edit1'), '0.2');
  });

  // [name, what the field holds, whether it is selected, the pasted length, refused]
  const LENGTHS = [
    ['a mass of the limit goes in whole', '', false, LIMIT, false],
    ['one character beyond is refused', '', false, LIMIT + 1, true],
    ['the field\'s own text counts', '0.1', false, LIMIT - 2, true],
    ['a selection the paste replaces does not', '0.1', true, LIMIT, false],
  ];
  for (const [name, before, selected, length, refused] of LENGTHS) {
    test(name, async () => {
      const { page } = shared;
      await showPage(page, PAGE_1);
      await fill(page, 'Edit1', before);
      if (selected) await page.$eval('#Edit1', (e) => e.select());
      const pasted = '1'.repeat(length);
      await paste(page, pasted);
      if (refused) {
        assert.deepEqual(await openBoxes(page), [{ caption: 'Fehler!', text: TOO_LONG, modal: false }]);
        await press(page, 'Enter');
        assert.equal(await value(page, 'Edit1'), before, 'the field as it was');
      } else {
        assert.deepEqual(await openBoxes(page), []);
        assert.equal(await page.$eval('#Edit1', (e) => e.value.length), length, 'the field holds the whole paste');
      }
      noScriptErrors(page);
    });
  }
});
