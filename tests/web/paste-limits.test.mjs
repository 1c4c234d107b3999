// Pastes at the edges of what the page takes: megabytes and a million lines
// through the real clipboard, a NUL inside a line or a field, a lone
// surrogate, a paste too big for the module's memory. Each ends as the list's
// rules say (taken whole, or refused with the line shown and the warning, or
// the error box), keeps the values the list held before, and leaves a page
// whose calculations still answer as the core's do.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_1, addValues, fieldSelection, fill, focus, inEachBrowser, noScriptErrors, openBoxes, pageWithDriver,
  press, putOnClipboard, showPage, value,
} from './lib.mjs';

const EARLIER = ['1.5', '2.25'];
const VOLUME_FIELDS = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10'];
const LONG = { timeout: 180000 };
// The most a field holds after a paste, and the box a longer paste shows.
const FIELD_LIMIT = 100000;
const TOO_LONG = `Der Text ist zu lang für das Feld und wurde nicht eingefügt! Ein Feld nimmt höchstens ${FIELD_LIMIT} Zeichen auf.`;

const lines = (n, line) => Array.from({ length: n }, (_, i) => line(i));
// 100,000 lines of 100 characters with their CR LF: ten million characters.
const tenMegabytes = lines(100000, (i) => '1.' + String(i).padStart(96, '0'));
const million = lines(1000000, (i) => (0.1 + i * 1e-6).toFixed(6));

// How a text reaches the field. copy: selected in a text area and copied
// with Ctrl+C, the way every other paste test fills the clipboard. async:
// written with navigator.clipboard.writeText from a click (Chromium's copy
// drops a NUL, its asynchronous clipboard keeps it). event: a paste event the
// page is handed with the text, for what no clipboard carries (Chromium's
// turns a lone surrogate into U+FFFD, and none holds half a gigabyte).
async function writeClipboardAsync(page, text) {
  await page.evaluate((t) => {
    const b = document.createElement('button');
    b.id = 'scratch-copy';
    b.textContent = 'copy';
    b.style.cssText = 'position:fixed;left:0;top:0;z-index:9';
    b.onclick = () => {
      window.__written = navigator.clipboard.writeText(t).then(() => true, () => false);
    };
    window.__focusBack = document.activeElement;
    document.body.appendChild(b);
  }, text);
  await page.click('#scratch-copy');
  const written = await page.evaluate(async () => {
    const ok = await window.__written;
    document.getElementById('scratch-copy').remove();
    if (window.__focusBack && window.__focusBack.focus) window.__focusBack.focus();
    return ok;
  });
  assert.ok(written, 'the clipboard took the text');
}

async function pasteInto(page, id, text, how) {
  await focus(page, id);
  if (how === 'event') {
    await page.evaluate((i, t) => {
      const data = new DataTransfer();
      data.setData('text/plain', t);
      document.getElementById(i).dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, id, text);
    return;
  }
  if (how === 'async') await writeClipboardAsync(page, text);
  else await putOnClipboard(page, text);
  await press(page, 'v', { ctrl: true });
}

// The list's items against the expected ones, compared in the page: a
// million of them are not worth carrying back one by one.
const listHolds = (page, items) =>
  page.evaluate((want) => {
    const got = Array.from(document.getElementById('ListBox1').children, (o) => o.textContent);
    const at = got.findIndex((t, i) => t !== want[i]);
    return got.length === want.length && at < 0 ? 'same' : `${got.length} items, first difference at ${at}: ${JSON.stringify(got[at])}`;
  }, items);
const warningShown = (page) => page.$eval('#Label18', (e) => !e.hidden && getComputedStyle(e).display !== 'none');

const decimalPoint = async (page) =>
  String.fromCharCode(await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])));

// The boxes the core's answer to a calculation calls for.
async function boxesFor(core, driver) {
  if (core.invalid) return [{ caption: 'Fehler!', text: `Der eingegebene Wert für ${core.invalid} ist ungültig!`, modal: false }];
  if (core.error) return [{ caption: 'Qarvel Borvanto', text: (await driver.ask({ op: 'ErrorBoxText', message: core.error.message })).text, modal: true }];
  return [];
}

// Whether the module still answers: the volume page's result and boxes
// against the core's, each box then closed.
async function calculationAnswers(page, driver) {
  await showPage(page, PAGE_1);
  const fields = {};
  for (const id of VOLUME_FIELDS) fields[id] = await value(page, id);
  const core = await driver.ask({ op: 'CalculateVolume', fields, decimalPoint: await decimalPoint(page) });
  await page.click('#Button1');
  assert.equal(await value(page, 'Memo1'), core.lines.join('\n'), 'a calculation answers as the core does');
  assert.deepEqual(await openBoxes(page), await boxesFor(core, driver));
  if (core.invalid || core.error) await press(page, 'Enter');
  return core;
}

// [name, the pasted text, how it reaches the clipboard, the browsers it runs in
//  (why not the others), the end: 'taken', or the refused line shown selected, or 'no memory']
const PASTES = [
  ['ten megabytes of valid lines are taken whole', tenMegabytes.join('\r\n') + '\r\n', 'copy', null, 'taken'],
  ['a million lines are taken whole', million.join('\n') + '\n', 'copy', null, 'taken'],
  ['a line with a NUL refuses the column, shown with its NUL', '1.5\n2\u00005\n3\n', 'async',
    { chromium: true, why: "Firefox's clipboard drops a NUL, so no paste brings one" }, '2\u00005'],
  ['a line with a lone surrogate is refused and its line break kept', '1\n2\uD800\n3\n', 'copy', null, '2\uFFFD'],
  ['a lone surrogate handed over in the event keeps its line break too', '1\n2\uD800\n3\n', 'event',
    { chromium: true, webkit: true, why: 'Firefox hands a constructed paste event no text' }, '2\uFFFD'],
  ['a paste too big for the memory ends in the error box', null, 'event',
    { chromium: true, why: 'Firefox hands a constructed paste event no text' }, 'no memory'],
];

// A NUL reaches a field only through the page's own read of the clipboard.
const NUL_IN_WEBKIT = 'a NUL comes only through the page\'s clipboard read, which WebKitGTK under WebDriver never answers';

const NOT_IN_WEBKIT = {
  'a million lines are taken whole': 'WebKitGTK under WebDriver had not taken a million lines after three minutes',
  'a paste too big for the memory ends in the error box': 'not run in WebKitGTK: a page that dies there ends the WebDriver session, and every test after it with it',
};

inEachBrowser('large and odd pastes', (ctx) => {
  const shared = pageWithDriver(ctx, async (page) => {
    await addValues(page, EARLIER);
    await focus(page, 'Edit11');
  });

  for (const [name, text, how, only, end] of PASTES) {
    test(name, LONG, async (t) => {
      if (ctx.name === 'webkit' && NOT_IN_WEBKIT[name]) return t.skip(NOT_IN_WEBKIT[name]);
      if (only && !only[ctx.name]) return t.skip(ctx.name === 'webkit' ? NUL_IN_WEBKIT : only.why);
      const { page, driver } = shared;
      page.setDefaultTimeout(LONG.timeout);
      if (end === 'no memory') {
        // Half a gigabyte of one-character lines: the text fits the heap, its lines do not.
        await page.evaluate(() => {
          const data = new DataTransfer();
          data.setData('text/plain', '1\n'.repeat(2.6e8));
          document.getElementById('Edit11').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        });
      } else {
        if (how === 'async') await page.browserContext().overridePermissions('file://', ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        await pasteInto(page, 'Edit11', text, how);
      }
      const pasted = end === 'taken' ? text.split(/\r?\n/).filter(Boolean) : [];
      // Until the list, the field, the warning or a box shows the paste's end
      // (a paste the module let through lands in the field); a module that
      // died on it fails at once.
      const died = new Promise((_, reject) => page.once('pageerror', (e) => reject(new Error(`the page failed: ${e.message}`))));
      await Promise.race([died, page.waitForFunction(
        (n) => document.getElementById('ListBox1').childElementCount === n || document.getElementById('Edit11').value !== '' ||
          !document.getElementById('Label18').hidden || document.querySelector('dialog[open]'),
        {}, EARLIER.length + pasted.length,
      )]);
      died.catch(() => {});
      const field = await fieldSelection(page);
      if (end === 'taken') {
        assert.deepEqual({ field: field.value, warning: await warningShown(page), boxes: await openBoxes(page) }, { field: '', warning: false, boxes: [] });
      } else if (end === 'no memory') {
        const { text: boxText } = await driver.ask({ op: 'ErrorBoxText', message: 'std::bad_alloc' });
        assert.deepEqual(await openBoxes(page), [{ caption: 'Qarvel Borvanto', text: boxText, modal: true }]);
        await press(page, 'Enter');
      } else {
        // The line as the core sees it, typed and entered, is refused the same way.
        const core = await driver.ask({ op: 'EditList', actions: [...EARLIER.flatMap((v) => [{ type: v }, 'enter']), { type: end }, 'enter'] });
        assert.deepEqual(core.items, EARLIER, 'the core refuses the line');
        assert.equal(core.warning, true);
        assert.deepEqual(
          { field: field.value, start: field.start, end: field.end, warning: await warningShown(page), boxes: await openBoxes(page) },
          { field: end, start: 0, end: end.length, warning: true, boxes: [] },
          'the refused line is shown selected, with the warning',
        );
      }
      await calculationAnswers(page, driver);
      // Read on the hidden page: a million items are not laid out again for it.
      assert.equal(await listHolds(page, [...EARLIER, ...pasted]), 'same', 'the list holds what it held, and the column if taken');
      noScriptErrors(page);
    });
  }

  // A field holds at most 100000 characters after a paste: a mass of that
  // length reaches the calculation whole; two million digits are refused
  // with the box, and the field and the calculation stay as they were.
  test('a mass as long as a field holds reaches the calculation whole', LONG, async () => {
    const { page, driver } = shared;
    page.setDefaultTimeout(LONG.timeout);
    await showPage(page, PAGE_1);
    await fill(page, 'Edit1', '');
    const mass = '0.' + '1'.repeat(FIELD_LIMIT - 2);
    await pasteInto(page, 'Edit1', mass, 'copy');
    assert.equal(await page.$eval('#Edit1', (e) => e.value.length), mass.length, 'the field holds the whole paste');
    await calculationAnswers(page, driver);
    await fill(page, 'Edit1', '0.2');
    await calculationAnswers(page, driver);
    assert.equal(await listHolds(page, EARLIER), 'same');
    noScriptErrors(page);
  });

  test('two million digits pasted into a mass are refused with the box', LONG, async () => {
    const { page, driver } = shared;
    page.setDefaultTimeout(LONG.timeout);
    await showPage(page, PAGE_1);
    await fill(page, 'Edit1', '0.2');
    await pasteInto(page, 'Edit1', '0.' + '1'.repeat(2000000), 'copy');
    assert.deepEqual(await openBoxes(page), [{ caption: 'Fehler!', text: TOO_LONG, modal: false }]);
    await press(page, 'Enter');
    assert.equal(await value(page, 'Edit1'), '0.2', 'the field as it was');
    await calculationAnswers(page, driver);
    assert.equal(await listHolds(page, EARLIER), 'same');
    noScriptErrors(page);
  });

  test('a NUL inside a mass is refused as the core refuses it', async (t) => {
    if (ctx.name === 'webkit') return t.skip(NUL_IN_WEBKIT);
    if (ctx.name !== 'chromium') return t.skip("Firefox's clipboard drops a NUL, so no paste brings one");
    const { page, driver } = shared;
    await page.browserContext().overridePermissions('file://', ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    await showPage(page, PAGE_1);
    await fill(page, 'Edit1', '');
    await pasteInto(page, 'Edit1', '0.2\u00005', 'async');
    const fields = {};
    for (const id of VOLUME_FIELDS) fields[id] = await value(page, id);
    assert.equal(fields.Edit1, '0.2\u00005', 'the field holds the pasted text, NUL and all');
    const core = await driver.ask({ op: 'CalculateVolume', fields, decimalPoint: await decimalPoint(page) });
    assert.equal(core.invalid, 'die minimale Masse');
    await page.click('#Button1');
    assert.deepEqual(await openBoxes(page), [{ caption: 'Fehler!', text: `Der eingegebene Wert für ${core.invalid} ist ungültig!`, modal: false }]);
    assert.equal(await value(page, 'Memo1'), core.lines.join('\n'));
    await press(page, 'Enter');
    await fill(page, 'Edit1', '0.2');
    await calculationAnswers(page, driver);
    assert.equal(await listHolds(page, EARLIER), 'same');
    noScriptErrors(page);
  });
});
