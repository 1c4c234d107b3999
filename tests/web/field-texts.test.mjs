// Texts at a field's edges, as a user gives them: a pasted or dropped column
// in a single-line field keeps its first line (and the result lines are then
// the core's for what the fields hold), a double-click in a result box
// selects and copies the whole blank-separated word, and the keypad's decimal
// key types a point in a number field whatever the layout gives.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_1, PAGE_2, PAGE_3, addValues, charPoint, clipboardText, fill, inEachBrowser, listItems, noScriptErrors, notInWebKit,
  openBoxes, pageWithDriver, paste, press, showPage, value,
} from './lib.mjs';

const PAGES = {
  volume: { sheet: PAGE_1, button: 'Button1', memo: 'Memo1', op: 'CalculateVolume',
    fields: ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10'] },
  mass: { sheet: PAGE_2, button: 'Button6', memo: 'Memo3', op: 'CalculateMass',
    fields: ['Edit12', 'Edit13', 'Edit14', 'Edit15', 'Edit17', 'Edit18', 'Edit19', 'Edit20'], others: ['Edit16'] },
  list: { sheet: PAGE_3, fields: ['Edit11'] },
};
const pageOf = (field) => Object.values(PAGES).find((p) => p.fields.includes(field) || (p.others || []).includes(field));

// Shows the field's page and leaves the field focused holding `text`, the
// caret at its end, or the whole text selected.
async function prepareField(page, field, text, selected) {
  await showPage(page, pageOf(field).sheet);
  await fill(page, field, text);
  if (selected) await page.$eval('#' + field, (e) => e.select());
}

// "Ergebnis berechnen" on the field's page: the result box holds the core's
// lines for what the fields hold, and the invalid-value box opens where the
// core names an invalid field.
async function resultsAreTheCores(page, driver, field) {
  const p = pageOf(field);
  if (!p.op) return;
  const fields = {};
  for (const id of p.fields) fields[id] = await value(page, id);
  const decimalPoint = String.fromCharCode(
    await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])),
  );
  const core = await driver.ask({ op: p.op, fields, decimalPoint });
  await page.click('#' + p.button);
  assert.equal(await value(page, p.memo), core.lines.join('\n'), `${p.memo} holds the core's lines`);
  const boxes = await openBoxes(page);
  assert.deepEqual(boxes.map((b) => b.caption), core.invalid ? ['Fehler!'] : [], 'a box only for an invalid field');
}

// [name, field, its text before, whether selected, clipboard text, the field's text after]
const PASTES = [
  ['a spreadsheet cell keeps no CR LF', 'Edit1', '', false, '0.170\r\n', '0.170'],
  ['two cells of a column: the first', 'Edit1', '', false, '1\n2', '1'],
  ['a CR alone ends the line too', 'Edit13', '', false, '0.02\r0.03', '0.02'],
  ['the first line replaces a selection', 'Edit2', '0.35', true, '0.5\n0.6\n', '0.5'],
  ['the first line goes in at the caret', 'Edit1', '0.1', false, '7\n8', '0.17'],
  ['a name field takes its first line', 'Edit9', '', false, 'NaCl\nKCl', 'NaCl'],
  ['a text without a line break is pasted whole', 'Edit20', '0.0', false, '173', '0.0173'],
  ['an empty first line leaves a selection removed', 'Edit4', '25', true, '\n25', ''],
];

// [name, field, its text before, where the pointer lets go, dropped text, the field's text after]
const DROPS = [
  ['a dropped column gives its first line', 'Edit1', '', 'end', '0.25\n0.5', '0.25'],
  ['the line goes in where the pointer is: at the end', 'Edit9', 'Na', 'end', 'Cl\nK', 'NaCl'],
  ['the line goes in where the pointer is: at the start', 'Edit10', 'Cl', 'start', 'H\r\nK', 'HCl'],
];

// [name, page, values for the list, result box, word, which of its characters is
// double-clicked]; the deviation is written with the German browser's comma.
const WORDS = [
  ['a number with a negative exponent', 'list', ['0.00001', '0.00002'], 'Memo2', '1,5E-5', 0],
  ['a number with a negative exponent, clicked after its minus', 'list', ['0.00001', '0.00002'], 'Memo2', '7,07106781186548E-6', 18],
  ['a number with every digit', 'list', ['0.1012', '0.1009', '0.1011'], 'Memo2', '0,101066666666667', 8],
  ['a number with a large exponent', 'list', ['1e300', '5'], 'Memo2', '7,07106781186548E299', 4],
  ['a number with its unit', 'volume', [], 'Memo1', '14.15ml', 1],
  ['a name with brackets and a hyphen', 'volume', [], 'Memo1', 'c(Titrand-min)', 2],
];

// What the keypad's decimal key gives: '.' as a US layout does, ',' as a German
// one. Chromium is told the key and its character through its automation
// protocol (puppeteer's own key table would send it as a NUL character);
// WebDriver BiDi (Firefox) has the keypad's key only with a point.
async function keypad(page, ctx, character, key = character) {
  if (ctx.name !== 'chromium') {
    await page.keyboard.press('NumpadDecimal');
    return;
  }
  const cdp = await page.createCDPSession();
  const event = { key, code: 'NumpadDecimal', windowsVirtualKeyCode: key === 'Delete' ? 46 : 110, location: 3 };
  const text = key === 'Delete' ? {} : { text: character, unmodifiedText: character };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event, ...text });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
  await cdp.detach();
}
const CHROMIUM_ONLY = 'WebDriver BiDi gives the keypad\'s decimal key only as a point, with Num Lock on';

// [name, field, its text before, the key, the field's text after, whether the automation of Chromium only can press it]
const KEYPAD = [
  ['a point from the keypad in a mass', 'Edit1', '0', (p, c) => keypad(p, c, '.'), '0.', false],
  ['a German keypad\'s comma becomes a point in a mass', 'Edit1', '0', (p, c) => keypad(p, c, ','), '0.', true],
  ['a German keypad\'s comma becomes a point in a volume', 'Edit20', '0', (p, c) => keypad(p, c, ','), '0.', true],
  ['a German keypad\'s comma becomes a point in the list\'s field', 'Edit11', '2', (p, c) => keypad(p, c, ','), '2.', true],
  ['a comma from the main keys stays a comma, and is refused', 'Edit1', '0', (p) => p.keyboard.type(','), '0,', false],
  ['a name field types the German keypad\'s comma', 'Edit9', 'NaCl', (p, c) => keypad(p, c, ','), 'NaCl,', true],
  ['a name field types the keypad\'s point', 'Edit16', 'HCl', (p, c) => keypad(p, c, '.'), 'HCl.', false],
  ['with Num Lock off the key deletes', 'Edit1', '0.5', async (p, c) => {
    await press(p, 'Home');
    await keypad(p, c, '', 'Delete');
  }, '.5', true],
];

inEachBrowser('texts at a field\'s edges', (ctx) => {
  const shared = pageWithDriver(ctx);

  for (const [name, field, before, selected, clip, after] of PASTES) {
    test(`paste: ${name}`, async () => {
      const { page, driver } = shared;
      await prepareField(page, field, before, selected);
      await paste(page, clip);
      assert.equal(await value(page, field), after);
      await resultsAreTheCores(page, driver, field);
      noScriptErrors(page);
    });
  }

  test('paste: Ctrl+Z takes a cut paste back', notInWebKit(ctx, "WebKitGTK's Ctrl+Z leaves the page's cut paste in the field (undo of a script's insertion)"), async () => {
    const { page } = shared;
    await prepareField(page, 'Edit1', '9', false);
    await paste(page, '1\n2');
    assert.equal(await value(page, 'Edit1'), '91');
    await press(page, 'z', { ctrl: true });
    assert.equal(await value(page, 'Edit1'), '9');
    noScriptErrors(page);
  });

  // Chromium drops a text from outside the page through its automation
  // protocol, as from a spreadsheet; WebDriver BiDi has no such drag, so in
  // Firefox the drop events are dispatched to the field.
  async function drop(page, field, at, text) {
    const point = at === 'end'
      ? await page.$eval('#' + field, (e) => { const r = e.getBoundingClientRect(); return { x: r.right - 4, y: r.top + r.height / 2 }; })
      : await charPoint(page, field, 0).then((p) => ({ x: p.x - 3, y: p.y }));
    if (ctx.name === 'chromium') {
      const cdp = await page.createCDPSession();
      const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) await cdp.send('Input.dispatchDragEvent', { type, ...point, data });
      await cdp.detach();
    } else {
      await page.$eval('#' + field, (e, { x, y }, t) => {
        const dataTransfer = new DataTransfer();
        dataTransfer.setData('text/plain', t);
        for (const type of ['dragenter', 'dragover', 'drop'])
          e.dispatchEvent(new DragEvent(type, { dataTransfer, clientX: x, clientY: y, bubbles: true, cancelable: true }));
      }, point, text);
    }
  }

  for (const [name, field, before, at, text, after] of DROPS) {
    test(`drop: ${name}`, notInWebKit(ctx, at === 'end' ? false : 'in WebKitGTK the page finds no text position under the pointer in a field (document.caretPositionFromPoint), so the line goes in at the end'), async () => {
      const { page, driver } = shared;
      await prepareField(page, field, before, false);
      await drop(page, field, at, text);
      assert.equal(await value(page, field), after);
      await resultsAreTheCores(page, driver, field);
      noScriptErrors(page);
    });
  }

  test('drop: a column dropped onto the list\'s field goes into the list', async () => {
    const { page } = shared;
    await prepareField(page, 'Edit11', '', false);
    await drop(page, 'Edit11', 'end', '1.5\n2.5\n');
    assert.deepEqual({ items: await listItems(page), field: await value(page, 'Edit11') }, { items: ['1.5', '2.5'], field: '' });
    noScriptErrors(page);
  });

  for (const [name, which, input, memo, word, offset] of WORDS) {
    test(`double-click: ${name}`, async () => {
      const { page } = shared;
      if (which === 'list') {
        await addValues(page, input);
        await page.click('#Button5');
      } else {
        await showPage(page, PAGES[which].sheet);
        await page.click('#' + PAGES[which].button);
      }
      const text = await value(page, memo);
      const start = text.indexOf(word);
      assert.ok(start >= 0, `${memo} shows ${word}`);
      const { x, y } = await charPoint(page, memo, start + offset);
      await page.mouse.click(x, y, { count: 2 });
      const selected = await page.$eval('#' + memo, (e) => e.value.slice(e.selectionStart, e.selectionEnd));
      assert.equal(selected, word, 'the whole word is selected');
      await press(page, 'c', { ctrl: true });
      assert.equal(await clipboardText(page), word, 'Ctrl+C copies it');
      noScriptErrors(page);
    });
  }

  for (const [name, field, before, key, after, chromiumOnly] of KEYPAD) {
    // Every row but the main keys' comma presses the keypad's key.
    const skip = ctx.name === 'webkit' && /keypad|Num Lock/.test(name) ? "WebKitWebDriver refuses the keypad's decimal key (\\uE028: invalid 'pressedCharKey')"
      : chromiumOnly && ctx.name !== 'chromium' ? CHROMIUM_ONLY : false;
    test(`keypad: ${name}`, { skip }, async () => {
      const { page, driver } = shared;
      await prepareField(page, field, before, false);
      await key(page, ctx);
      assert.equal(await value(page, field), after);
      await resultsAreTheCores(page, driver, field);
      noScriptErrors(page);
    });
  }
});
