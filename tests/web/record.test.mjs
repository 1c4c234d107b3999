// The record of a page's last calculation as the page hands it on: Datei's
// two commands greyed until the shown page is calculated, Ctrl+P, the record
// on the real clipboard by mouse and by keys, Drucken… printing through the
// browser's print, and what print puts on paper (Chromium's and Firefox's PDF
// of the print media, read back with pdftotext), each page with its foot.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import {
  PAGE_1, PAGE_2, PAGE_3, addValues, clipboardText, fill, focus, inEachBrowser, noScriptErrors, open, openBoxes,
  paste, press, putOnClipboard, reload, showPage, value,
} from './lib.mjs';
import { printedText } from './printed.mjs';

const COMMANDS = ['Protokollkopieren1', 'Drucken1'];

// Each page: how it is calculated, a line of its record, and a field changed
// after the calculation, whose calculated value the record keeps.
const PAGES = {
  volume: {
    sheet: PAGE_1, button: 'Button1', memo: 'Memo1', caption: 'Volumenberechnung einer Titration',
    line: 'Masse m(min) = 0.170 Gramm', changeAfter: (p) => fill(p, 'Edit1', '0.5'),
  },
  mass: {
    sheet: PAGE_2, button: 'Button6', memo: 'Memo3', caption: 'Massenberechnung einer Titration',
    line: 'Volumen V = 0.015 Liter', changeAfter: (p) => fill(p, 'Edit20', '0.02'),
  },
  deviation: {
    sheet: PAGE_3, button: 'Button5', memo: 'Memo2', caption: 'Standardabweichung',
    values: ['0.1012', '0.1009', '0.1011'], line: 'Wert 2 = 0.1009',
    changeAfter: async (p) => { await fill(p, 'Edit11', '0.2'); await press(p, 'Enter'); },
  },
};
const NEXT_PAGE = { volume: 'mass', mass: 'deviation', deviation: 'volume' };

// The page shown with what its calculation needs, then calculated with a real click.
async function prepare(page, name) {
  const p = PAGES[name];
  if (p.values) await addValues(page, p.values);
  else await showPage(page, p.sheet);
}
async function calculate(page, name) {
  await prepare(page, name);
  await page.click('#' + PAGES[name].button);
}

// Whether each command is greyed, read with Datei open as a user sees it.
async function offInOpenMenu(page) {
  await page.click('#Datei1');
  const off = await page.$$eval(COMMANDS.map((c) => '#' + c).join(','), (es) =>
    Object.fromEntries(es.map((e) => [e.id, e.getAttribute('aria-disabled') === 'true'])));
  await press(page, 'Escape');
  await press(page, 'Escape');
  return off;
}
const allOff = (off) => Object.fromEntries(COMMANDS.map((c) => [c, off]));

// window.print stood in for, so that a print leaves a trace and opens no dialog:
// the text in place and its number of printed pages.
const stubPrint = (page) =>
  page.evaluate(() => {
    window.__printed = [];
    window.__printedPages = [];
    window.print = () => {
      window.__printed.push(document.getElementById('record').textContent);
      window.__printedPages.push(document.querySelectorAll('#record .record-page').length);
    };
  });
const printed = (page) => page.evaluate(() => window.__printed);
const printedPages = (page) => page.evaluate(() => window.__printedPages);

// The page prints 60 lines a page.
const LINES_A_PAGE = 60;
// The list page calculated over `n` values, pasted as one column through the
// real clipboard into the list's field.
async function calculateValues(page, n) {
  await showPage(page, PAGE_3);
  await focus(page, 'Edit11');
  await paste(page, Array.from({ length: n }, (_, i) => (0.1 + (i % 1000) / 10000).toFixed(4)).join('\n'));
  await page.click('#Button5');
}
// The printed lines a list page's record has besides its values.
async function linesBesideValues(page) {
  await calculateValues(page, 3);
  return (await page.$eval('#record', (e) => e.textContent)).split('\n').length - 3;
}
const QUESTION_CAPTION = 'Protokoll drucken';
const question = (pages) => `Das Protokoll umfasst ${pages} Seiten. Trotzdem drucken?`;
const tooLongNotice = (pages) =>
  `Das Protokoll umfasst ${pages} Seiten und wird nur über Datei → „Drucken…“ (Strg+P) gedruckt.`;
// Presses a button of the open box by its label with the mouse.
async function clickBoxButton(page, label) {
  const at = await page.evaluate((l) =>
    [...document.querySelectorAll('dialog[open] .box-buttons button')].findIndex((b) => b.textContent === l), label);
  assert.ok(at >= 0, `a button "${label}"`);
  await page.click(`dialog[open] .box-buttons button:nth-child(${at + 1})`);
}

// [name, pages of the record, how the question is answered (none: not asked), whether it prints]
const LONG_PRINTS = [
  ['a hundred pages print without a question', 100, null, true],
  ['a hundred and one pages ask; Ja by mouse prints them', 101, (p) => clickBoxButton(p, 'Ja'), true],
  ['Nein by mouse prints nothing', 101, (p) => clickBoxButton(p, 'Nein'), false],
  ['Enter takes Nein, which has the focus', 101, (p) => press(p, 'Enter'), false],
  ['Tab to Ja and Enter prints', 101, async (p) => { await press(p, 'Tab', { shift: true }); await press(p, 'Enter'); }, true],
  ['Escape prints nothing', 101, (p) => press(p, 'Escape'), false],
];

// Datei's entries before its separator, in order.
const DATEI = ['Protokollkopieren1', 'Protokollspeichern1', 'Protokollffnen1', 'Protokollprfen1', 'Drucken1'];

// The ways to choose a command of Datei: by mouse, by Alt+D and its access
// key, and by F10, the arrows and Enter.
const CHOOSE = {
  mouse: async (page, id) => {
    await page.click('#Datei1');
    await page.click('#' + id);
  },
  accessKey: async (page, id) => {
    await press(page, 'd', { alt: true });
    await press(page, { Protokollkopieren1: 'p', Drucken1: 'd' }[id]);
  },
  f10: async (page, id) => {
    await press(page, 'F10');
    await press(page, 'ArrowDown');
    for (let i = DATEI.indexOf(id); i > 0; i--) await press(page, 'ArrowDown');
    await press(page, 'Enter');
  },
};

// The record's lines, checked for what every record holds: the program, its
// ID, the time with its offset, the page's caption, the result lines exactly
// as the result box shows them, the lines to sign, the end and the mark.
function assertRecord(lines, { caption, memoText, message = [] }) {
  assert.match(lines[0], /^Qarvel BorVanto v\d/);
  assert.match(lines[1], /^Protokoll-ID: BV-\d{8}-\d{6}-[0-9A-F]{6}$/);
  assert.match(lines[2], /^Berechnet am \d{4}-\d\d-\d\d \d\d:\d\d:\d\d [+-]\d\d:\d\d$/);
  assert.equal(lines[3], caption);
  const at = lines.indexOf('Ergebnis');
  assert.ok(at > 0, 'the record has its result');
  const shown = memoText === '' ? [] : memoText.split('\n');
  assert.deepEqual(lines.slice(at + 1, at + 1 + shown.length + message.length), [...shown, ...message]);
  assert.deepEqual(lines.slice(-6, -1), ['Probe / Charge:', 'Bearbeiter:', 'Datum:', 'Geprüft:', 'Ende des Protokolls']);
  assert.match(lines.at(-1), /^Prüfsumme: [0-9a-f]{4}( [0-9a-f]{4}){15}$/);
}

// The foot each printed page of a record carries: the program and version,
// the record's ID, the page.
const footOf = (record, n, pages) =>
  `${record[0]} · ${record[1].replace('Protokoll-ID: ', '')} · Seite ${n} von ${pages}`;

// [name, page, how Protokoll kopieren is chosen]
const COPIES = [
  ['the volume page by mouse', 'volume', 'mouse'],
  ['the mass page by Alt+D and the access key', 'mass', 'accessKey'],
  ['the deviation page by F10, ArrowDown and Enter', 'deviation', 'f10'],
];

// [name, how Drucken… is chosen, where the focus is]
const PRINTS = [
  ['Drucken… by mouse', (p) => CHOOSE.mouse(p, 'Drucken1')],
  ['Drucken… by Alt+D and the access key', (p) => CHOOSE.accessKey(p, 'Drucken1')],
  ['Drucken… by F10, the arrows and Enter', (p) => CHOOSE.f10(p, 'Drucken1')],
  ['Ctrl+P in a field', async (p) => { await focus(p, 'Edit2'); await press(p, 'p', { ctrl: true }); }],
  ['Ctrl+P on the button', async (p) => { await focus(p, 'Button1'); await press(p, 'p', { ctrl: true }); }],
];

inEachBrowser('the record', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });

  for (const name of Object.keys(PAGES)) {
    test(`${name}: the commands are off until this page is calculated`, async () => {
      await reload(page);
      await stubPrint(page);
      await prepare(page, name);
      assert.deepEqual(await offInOpenMenu(page), allOff(true), 'off before the calculation');

      // Off means nothing: not by mouse, by the access key, by Enter or by Ctrl+P.
      await putOnClipboard(page, 'vorher');
      for (const way of Object.keys(CHOOSE)) {
        await CHOOSE[way](page, 'Protokollkopieren1');
        assert.equal(await page.$eval('#Datei1', (e) => e.getAttribute('aria-expanded')), 'true', `${way}: Datei stays open`);
        await press(page, 'Escape');
        await press(page, 'Escape');
      }
      await press(page, 'p', { ctrl: true });
      assert.equal(await clipboardText(page), 'vorher', 'nothing copied');
      assert.deepEqual(await printed(page), [], 'nothing printed');

      await page.click('#' + PAGES[name].button);
      assert.deepEqual(await offInOpenMenu(page), allOff(false), 'on after the calculation');
      await showPage(page, PAGES[NEXT_PAGE[name]].sheet);
      assert.deepEqual(await offInOpenMenu(page), allOff(true), 'off on a page not yet calculated');
      await press(page, 'p', { ctrl: true });
      assert.deepEqual(await printed(page), [], 'Ctrl+P does nothing there');
      await showPage(page, PAGES[name].sheet);
      assert.deepEqual(await offInOpenMenu(page), allOff(false), 'on again on the calculated page');
      noScriptErrors(page);
    });
  }

  for (const [name, pageName, way] of COPIES) {
    test(`Protokoll kopieren: ${name}`, async () => {
      await reload(page);
      await calculate(page, pageName);
      const p = PAGES[pageName];
      const memoText = await value(page, p.memo);
      await p.changeAfter(page);
      await putOnClipboard(page, 'vorher');
      await CHOOSE[way](page, 'Protokollkopieren1');
      const lines = (await clipboardText(page)).split('\n');
      assertRecord(lines, { caption: p.caption, memoText });
      assert.ok(lines.includes(p.line), `the record holds "${p.line}" as calculated`);
      assert.equal(await page.$eval('#Datei1', (e) => e.getAttribute('aria-expanded')), 'false', 'Datei is closed');
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  test('Protokoll kopieren: a calculation ended by the error box', async () => {
    await reload(page);
    await fill(page, 'Edit1', '1e4000');
    await page.click('#Button1');
    const boxes = await openBoxes(page);
    assert.equal(boxes.length, 1, 'the error box is open');
    await press(page, 'Enter');
    const memoText = await value(page, 'Memo1');
    await CHOOSE.mouse(page, 'Protokollkopieren1');
    const lines = (await clipboardText(page)).split('\n');
    const [first, ...more] = boxes[0].text.split('\n');
    assertRecord(lines, {
      caption: PAGES.volume.caption, memoText, message: ['Fehlermeldung: ' + first, ...more.map((l) => '  ' + l)],
    });
    assert.ok(lines.includes('Masse m(min) = 1e4000 Gramm'), 'the field as the calculation read it');
    noScriptErrors(page);
  });

  for (const [name, choose] of PRINTS) {
    test(`${name} prints the record through the browser's print`, async () => {
      await reload(page);
      await stubPrint(page);
      await calculate(page, 'volume');
      await choose(page);
      await CHOOSE.mouse(page, 'Protokollkopieren1');
      const record = await clipboardText(page);
      assert.deepEqual(await printed(page), [record], 'printed once, with the record in place');
      noScriptErrors(page);
    });
  }

  test('the record in place follows the page shown and its last calculation', async () => {
    await reload(page);
    const record = () => page.$eval('#record', (e) => e.textContent);
    assert.equal(await record(), '', 'no record before a calculation');
    await calculate(page, 'volume');
    const first = await record();
    assertRecord(first.split('\n'), { caption: PAGES.volume.caption, memoText: await value(page, 'Memo1') });
    await showPage(page, PAGE_2);
    assert.equal(await record(), '', 'none on a page not yet calculated');
    await showPage(page, PAGE_1);
    assert.equal(await record(), first);
    await fill(page, 'Edit1', '0.2');
    await page.click('#Button1');
    assert.ok((await record()).split('\n').includes('Masse m(min) = 0.2 Gramm'), 'the new calculation replaces it');
    noScriptErrors(page);
  });

  // The window is out of the document while the record prints; it comes back
  // as it was.
  test('after Drucken… the window is as it was: the list scrolled, the focus, the field', async () => {
    await reload(page);
    await stubPrint(page);
    await calculateValues(page, 200);
    await page.evaluate(() => { document.getElementById('ListBox1').scrollTop = 1000; });
    await fill(page, 'Edit11', '0.5');
    await focus(page, 'Edit11');
    const before = await page.evaluate(() => document.getElementById('ListBox1').scrollTop);
    assert.ok(before > 0, 'the list is scrolled');
    await press(page, 'p', { ctrl: true });
    assert.equal((await printed(page)).length, 1);
    assert.deepEqual(await page.evaluate(() => ({
      scrolled: document.getElementById('ListBox1').scrollTop,
      focus: document.activeElement && document.activeElement.id,
      field: document.getElementById('Edit11').value,
      values: document.getElementById('ListBox1').childElementCount,
    })), { scrolled: before, focus: 'Edit11', field: '0.5', values: 200 });
    noScriptErrors(page);
  });

  let besides = 0;
  for (const [name, pages, answer, prints] of LONG_PRINTS) {
    test(`Drucken…: ${name}`, async () => {
      await reload(page);
      if (!besides) {
        besides = await linesBesideValues(page);
        await reload(page);
      }
      await stubPrint(page);
      await calculateValues(page, pages * LINES_A_PAGE - besides);
      await press(page, 'p', { ctrl: true });
      if (answer) {
        assert.deepEqual(await openBoxes(page), [{ caption: QUESTION_CAPTION, text: question(pages), modal: true }]);
        assert.deepEqual(await printedPages(page), [], 'nothing printed before the answer');
        await press(page, 'p', { ctrl: true });
        assert.equal((await openBoxes(page)).length, 1, 'Ctrl+P again asks no second question');
        await answer(page);
      }
      assert.deepEqual(await openBoxes(page), [], 'no box left open');
      assert.deepEqual(await printedPages(page), prints ? [pages] : [], 'the pages counted, printed once');
      // Afterwards the browser's own menu prints what it did before.
      const rest = await page.$eval('#record', (e) => e.textContent);
      if (pages > 100) assert.equal(rest, tooLongNotice(pages));
      else assert.equal(rest.split('\n').length, pages * LINES_A_PAGE);
      noScriptErrors(page);
    });
  }

}, { clipboardRead: true, webkit: true });

// ---- on paper: Chromium's and Firefox's PDF of the print media ---------------------

const collapse = (line) => line.replace(/\s+/g, ' ').trim();
const WINDOW_TEXTS = ['Ergebnis berechnen', 'Protokoll kopieren', 'Datei', 'Hilfe', 'Beenden'];
const LONG_NAME = 'Natriumhydrogencarbonatlösung'.repeat(5);
const SIXTY = Array.from({ length: 60 }, (_, i) => (0.1 + i / 10000).toFixed(4));

// [name, how the page gets there, the pages the print must have]
const PAPER = [
  ['the volume page', (p) => calculate(p, 'volume'), 1],
  ['the mass page', (p) => calculate(p, 'mass'), 1],
  ['the deviation page', (p) => calculate(p, 'deviation'), 1],
  ['a list of 60 values goes on overleaf', async (p) => { await addValues(p, SIXTY); await p.click('#Button5'); }, 2],
  ['a long titrand name wraps and is not cut', async (p) => { await fill(p, 'Edit9', LONG_NAME); await p.click('#Button1'); }, 1],
];

inEachBrowser('the record on paper', (ctx) => {
  if (ctx.name === 'webkit') {
    test('only Chromium and Firefox print to PDF from a script', { skip: `${ctx.name} has no page.pdf()` }, () => {});
    return;
  }
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });

  for (const [name, reach, pages] of PAPER) {
    test(name, async () => {
      await reload(page);
      await reach(page);
      await CHOOSE.mouse(page, 'Protokollkopieren1');
      const record = (await clipboardText(page)).split('\n');
      const paper = await printedText(page);
      assert.equal(paper.pages, pages);
      const lines = paper.text.split('\n').map(collapse);
      for (const t of WINDOW_TEXTS) assert.ok(!paper.text.includes(t), `nothing of the window: "${t}"`);
      // Each page's foot on its own page, in the order of the pages.
      const feet = lines.filter((l) => / · Seite \d+ von \d+$/.test(l));
      assert.deepEqual(feet, Array.from({ length: pages }, (_, i) => footOf(record, i + 1, pages)), 'a foot on each page');
      const paperPages = paper.text.split('\f').filter((t) => t.trim());
      paperPages.forEach((t, i) => assert.ok(t.split('\n').map(collapse).includes(footOf(record, i + 1, pages)), `page ${i + 1} carries its foot`));
      const mark = record.at(-1);
      assert.ok(paperPages.at(-1).split('\n').map(collapse).includes(mark), 'the last page holds the mark');
      // Every line of the record whole, in order: a line wider than the
      // paper continues on the next lines, nothing of it cut.
      const joined = lines.filter((l) => l && !feet.includes(l)).join('').replace(/ /g, '');
      let from = 0;
      for (const line of record.map(collapse).filter(Boolean)) {
        const at = joined.indexOf(line.replace(/ /g, ''), from);
        assert.ok(at >= 0, `on paper: "${line}"`);
        from = at + 1;
      }
      const wide = record.map(collapse).filter((l) => l.includes(LONG_NAME));
      if (name.includes('long titrand name')) {
        assert.ok(wide.length > 0);
        for (const l of wide) assert.ok(!lines.includes(l), 'the long line wraps');
      } else {
        for (const l of record.map(collapse).filter(Boolean)) assert.ok(lines.includes(l), `one line on paper: "${l}"`);
      }
      noScriptErrors(page);
    });
  }

  // The print style gives the page exactly the lines the module counts: a
  // record of a hundred full pages fills a hundred; one more line is a record
  // too long for the browser's own menu, which prints the notice instead.
  for (const [pages, extra, paperPages] of [[100, 0, 100], [101, 1, 1]]) {
    test(`the browser's own print of a record of ${pages} pages`, async () => {
      await reload(page);
      const besides = await linesBesideValues(page);
      await reload(page);
      await calculateValues(page, 100 * LINES_A_PAGE - besides + extra);
      const paper = await printedText(page);
      assert.equal(paper.pages, paperPages);
      if (paperPages === 1) {
        assert.equal(collapse(paper.text.split('\n').find((l) => l.trim()) || ''), collapse(tooLongNotice(pages)));
      } else {
        const lines = paper.text.split('\n').map(collapse);
        for (const n of [1, 50, 100]) assert.ok(lines.some((l) => l.endsWith(` · Seite ${n} von 100`)), `the footer of page ${n}`);
      }
      noScriptErrors(page);
    });
  }

  test('after the browser\'s own print the window is as it was', ctx.name === 'firefox'
    ? { skip: 'Firefox\'s print to PDF through WebDriver BiDi fires no afterprint once the window is set aside' } : {}, async () => {
    await reload(page);
    await calculateValues(page, 200);
    await page.evaluate(() => { document.getElementById('ListBox1').scrollTop = 1000; });
    await focus(page, 'Edit11');
    const before = await page.evaluate(() => document.getElementById('ListBox1').scrollTop);
    assert.ok(before > 0, 'the list is scrolled');
    assert.equal((await printedText(page)).pages, 4);
    assert.deepEqual(await page.evaluate(() => ({
      scrolled: document.getElementById('ListBox1').scrollTop,
      focus: document.activeElement && document.activeElement.id,
    })), { scrolled: before, focus: 'Edit11' });
    noScriptErrors(page);
  });

  test('a page not yet calculated prints the window', async () => {
    await reload(page);
    await calculate(page, 'volume');
    await showPage(page, PAGE_2);
    const paper = await printedText(page);
    assert.ok(paper.text.includes('Ergebnis berechnen'), 'the window is printed');
    assert.ok(!paper.text.includes('Bearbeiter:'), 'the other page\'s record is not');
    noScriptErrors(page);
  });

}, { clipboardRead: true });
