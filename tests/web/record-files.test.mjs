// A record as a file in the page: "Protokoll speichern…" (Ctrl+S) hands it
// over (Chromium's save picker, stood in for; a download elsewhere),
// "Protokoll öffnen…" (Ctrl+O) and a file dropped on the page restore its
// page and show the check's verdict, "Protokoll prüfen…" checks a record
// pasted into its box through the real clipboard or opened from a file, and
// records made by the desktop's core hold in the page and the other way
// round. Files are chosen through the browser's own file chooser where the
// driver can answer it (Chromium, Firefox), by WebDriver's keys to the file
// input in WebKit.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, truncateSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, test } from 'node:test';
import {
  PAGE_1, PAGE_2, PAGE_3, ROOT, activeId, addValues, fill, focus, inEachBrowser, listItems, noScriptErrors, open,
  openBoxes, press, putOnClipboard, reload, showPage, tempDir, value, visiblePage,
} from './lib.mjs';
import { keepSaves, saveWay, saves } from './saves.mjs';
import { phoneScreen, tap } from './touch-input.mjs';

const FIXTURES = join(ROOT, 'tests', 'web', 'fixtures');
const OPEN_CAPTION = 'Protokoll öffnen';
const CHECK_CAPTION = 'Protokoll prüfen';
const HOLDS = 'Die Prüfsumme stimmt: der Text ist der, den das Programm erstellt hat.';

// Each page: how it is filled and calculated, the field whose text the
// record restores, and the result box.
const PAGES = {
  volume: { sheet: PAGE_1, memo: 'Memo1', field: 'Edit1', typed: '0.2', button: 'Button1' },
  mass: { sheet: PAGE_2, memo: 'Memo3', field: 'Edit20', typed: '0.02', button: 'Button6' },
  deviation: { sheet: PAGE_3, memo: 'Memo2', values: ['0.1012', '0.1009', '0.1011'], button: 'Button5' },
};
async function calculate(page, name) {
  const p = PAGES[name];
  if (p.values) {
    await addValues(page, p.values);
  } else {
    await showPage(page, p.sheet);
    await fill(page, p.field, p.typed);
  }
  await page.click('#' + p.button);
}

// The ways to choose a command of Datei: by mouse, by Alt+D and the entry's
// access key, by its own key.
const ACCESS_KEYS = { Protokollspeichern1: 'r', Protokollffnen1: 'o', Protokollprfen1: 't' };
const SHORT_CUTS = { Protokollspeichern1: 's', Protokollffnen1: 'o' };
const CHOOSE = {
  mouse: async (page, id) => {
    await page.click('#Datei1');
    await page.click('#' + id);
  },
  accessKey: async (page, id) => {
    await press(page, 'd', { alt: true });
    await press(page, ACCESS_KEYS[id]);
  },
  shortCut: (page, id) => press(page, SHORT_CUTS[id], { ctrl: true }),
};

// A file chosen for what `trigger` opens: the browser's chooser answered
// with it, or in WebKit the file input given it.
async function chooseFile(ctx, page, trigger, path) {
  if (ctx.name === 'webkit') {
    await trigger();
    await page.uploadFile('#record-file', path);
    return;
  }
  // On a loaded machine (CI's lanes side by side) Chromium once showed no
  // chooser for the first Ctrl+O after a reload, and passed alone: the
  // trigger is given once more after 10 s, so that a chooser lost under load
  // is told from one that never comes (which still fails).
  let chooser;
  try {
    [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), trigger()]);
  } catch {
    [chooser] = await Promise.all([page.waitForFileChooser(), trigger()]);
  }
  await chooser.accept([path]);
}

// The box shown last, once one is open: its caption, text, and whether it is
// the stop box (else the information box).
async function lastBox(page, caption) {
  await page.waitForFunction((c) => [...document.querySelectorAll('dialog[open] .box-title')].some((t) => t.textContent === c), {}, caption);
  const boxes = await openBoxes(page);
  const stop = await page.$$eval('dialog[open]', (ds) => ds.map((d) => d.getAttribute('role') === 'alertdialog'));
  return { ...boxes.at(-1), stop: stop.at(-1), count: boxes.length };
}
const closeBoxes = async (page) => {
  while ((await openBoxes(page)).length) await press(page, 'Escape');
};

const recordId = (text) => /^Protokoll-ID: (\S+)$/m.exec(text)[1];
function writeRecord(name, text) {
  const path = join(tempDir('borvanto-record-'), name);
  writeFileSync(path, text);
  return path;
}

// What the page shows of a calculated page: the page, the field the record
// restores (or the list), the result box.
const shown = async (page, name) => {
  const p = PAGES[name];
  return {
    page: await visiblePage(page),
    input: p.values ? await listItems(page) : await value(page, p.field),
    results: await value(page, p.memo),
  };
};

inEachBrowser('saving and opening a record', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });

  // [name, page, how it is saved, how it is opened]
  const ROUND_TRIPS = [
    ['the volume page: Ctrl+S, then Ctrl+O', 'volume', 'shortCut', 'shortCut'],
    ['the mass page: Datei by mouse', 'mass', 'mouse', 'mouse'],
    ['the list page: Alt+D and the access keys', 'deviation', 'accessKey', 'accessKey'],
  ];
  for (const [name, pageName, saveBy, openBy] of ROUND_TRIPS) {
    test(`saved, then opened: ${name}`, async () => {
      await reload(page);
      await keepSaves(page);
      await calculate(page, pageName);
      const before = await shown(page, pageName);
      await CHOOSE[saveBy](page, 'Protokollspeichern1');
      const [saved, ...more] = await saves(page);
      assert.deepEqual(more, [], 'saved once');
      const id = recordId(saved.text);
      assert.deepEqual({ ...saved, text: undefined }, { name: `${id}.txt`, type: 'text/plain;charset=utf-8', text: undefined, via: saveWay(ctx) });
      assert.ok(saved.text.endsWith('\nEnde des Protokolls\n' + saved.text.split('\n').at(-2) + '\n'), 'the file ends with the mark and a line feed');
      assert.match(saved.text.split('\n').at(-2), /^Prüfsumme: /);

      // A fresh page, another page shown: the file brings it all back.
      await reload(page);
      await showPage(page, pageName === 'volume' ? PAGE_2 : PAGE_1);
      await chooseFile(ctx, page, () => CHOOSE[openBy](page, 'Protokollffnen1'), writeRecord(saved.name, saved.text));
      const box = await lastBox(page, OPEN_CAPTION);
      assert.equal(box.stop, false, 'the information box');
      assert.ok(box.text.startsWith(`Protokoll ${id}\n`), box.text);
      assert.ok(box.text.includes(HOLDS), box.text);
      assert.deepEqual(await shown(page, pageName), before, 'the page, its input and its results as saved');
      // The browser's own print has the record recalculated from the file.
      assert.ok((await page.$eval('#record', (e) => e.textContent)).includes('Ergebnis'), 'the record in place for printing');
      await closeBoxes(page);
      noScriptErrors(page);
    });
  }

  test('Ctrl+S and Ctrl+O never reach the browser, with or without a record', async () => {
    await reload(page);
    await keepSaves(page);
    await page.evaluate(() => {
      window.__keys = [];
      window.addEventListener('keydown', (e) => window.__keys.push([e.key, e.defaultPrevented]));
    });
    await focus(page, 'Edit1');
    await press(page, 's', { ctrl: true });
    await page.click('#Button1');
    await focus(page, 'Edit2');
    await press(page, 's', { ctrl: true });
    await closeBoxes(page);
    assert.deepEqual(await page.evaluate(() => window.__keys.filter(([k]) => k === 's')), [['s', true], ['s', true]]);
    assert.equal((await saves(page)).length, 1, 'saved only once the page had a record');
    await press(page, 'o', { ctrl: true });
    assert.deepEqual(await page.evaluate(() => window.__keys.filter(([k]) => k === 'o')), [['o', true]]);
    noScriptErrors(page);
  });

  test('opening a list record over other values asks; Nein keeps them, Ja replaces them', async () => {
    await reload(page);
    await calculate(page, 'deviation');
    await keepSaves(page);
    await CHOOSE.shortCut(page, 'Protokollspeichern1');
    const [saved] = await saves(page);
    const path = writeRecord(saved.name, saved.text);
    await reload(page);
    await addValues(page, ['7', '8']);
    for (const [answer, items] of [['Nein', ['7', '8']], ['Ja', PAGES.deviation.values]]) {
      await chooseFile(ctx, page, () => CHOOSE.shortCut(page, 'Protokollffnen1'), path);
      const question = await lastBox(page, OPEN_CAPTION);
      assert.equal(question.text, 'Die Liste enthält 2 Werte, die durch die Werte des Protokolls ersetzt werden. Fortfahren?');
      await page.click(`dialog[open] .box-buttons button:nth-child(${answer === 'Ja' ? 1 : 2})`);
      assert.deepEqual(await listItems(page), items, `after ${answer}`);
      if (answer === 'Ja') {
        assert.ok((await page.$eval('#record', (e) => e.textContent)).includes('Anzahl der Werte = 3'), 'the record in place for printing');
      }
      await closeBoxes(page);
    }
    noScriptErrors(page);
  });

  test('a file larger than 64 MB is not read, and says so', async () => {
    await reload(page);
    await calculate(page, 'volume');
    const before = await shown(page, 'volume');
    const path = join(tempDir('borvanto-large-'), 'gross.txt');
    writeFileSync(path, '');
    truncateSync(path, 64 * 1024 * 1024 + 1);
    await chooseFile(ctx, page, () => CHOOSE.shortCut(page, 'Protokollffnen1'), path);
    const box = await lastBox(page, OPEN_CAPTION);
    assert.deepEqual([box.text, box.stop], ['Die Datei „gross.txt“ kann nicht gelesen werden: Die Datei ist größer als 64 MB.', true]);
    assert.deepEqual(await shown(page, 'volume'), before, 'nothing changed');
    await closeBoxes(page);
    noScriptErrors(page);
  });

  // A dropped file, as the browser hands it to the page: a drop event whose
  // data holds the file (the drivers of Firefox and WebKit drag no files).
  const dropFile = (p, name, text, target) =>
    p.evaluate((n, t, sel) => {
      const data = new DataTransfer();
      data.items.add(new File([t], n, { type: 'text/plain' }));
      const at = document.querySelector(sel);
      const r = at.getBoundingClientRect();
      const init = { bubbles: true, cancelable: true, dataTransfer: data, clientX: r.left + 5, clientY: r.top + 5 };
      at.dispatchEvent(new DragEvent('dragenter', init));
      const over = new DragEvent('dragover', init);
      at.dispatchEvent(over);
      const drop = new DragEvent('drop', init);
      at.dispatchEvent(drop);
      return [over.defaultPrevented, drop.defaultPrevented];
    }, name, text, target);

  // [name, where it is dropped]
  for (const [name, target] of [['on a field', '#Edit3'], ['on the list', '#ListBox1'], ['on the window\'s frame', '.client']]) {
    test(`a record file dropped ${name} opens it`, async () => {
      const text = readFileSync(join(FIXTURES, 'desktop-volume.txt'), 'utf8');
      await reload(page);
      await showPage(page, target === '#ListBox1' ? PAGE_3 : PAGE_2);
      if (target === '#Edit3') await showPage(page, PAGE_1);
      const field = await value(page, 'Edit3');
      assert.deepEqual(await dropFile(page, 'BV-20270104-195945-E03DBB.txt', text, target), [true, true], 'the page takes the drop');
      const box = await lastBox(page, OPEN_CAPTION);
      assert.ok(box.text.includes(HOLDS), box.text);
      assert.deepEqual(await visiblePage(page), [PAGE_1]);
      assert.equal(await value(page, 'Edit3'), field, 'the field took no text of the file');
      await closeBoxes(page);
      noScriptErrors(page);
    });
  }

  test('a file dropped while a modal box is open changes nothing', async () => {
    await reload(page);
    await CHOOSE.mouse(page, 'Protokollprfen1');
    const text = readFileSync(join(FIXTURES, 'desktop-volume.txt'), 'utf8');
    await dropFile(page, 'r.txt', text, '.client');
    assert.deepEqual((await openBoxes(page)).map((b) => b.caption), [CHECK_CAPTION]);
    assert.deepEqual(await visiblePage(page), [PAGE_1]);
    await closeBoxes(page);
    noScriptErrors(page);
  });

  if (ctx.name === 'chromium') {
    // Chromium's driver drags a real file from outside the page.
    test('a record file dragged onto the page from outside opens it', async () => {
      await reload(page);
      await showPage(page, PAGE_3);
      const r = await page.$eval('.client', (e) => { const b = e.getBoundingClientRect(); return { x: b.left + 40, y: b.top + 40 }; });
      const cdp = await page.createCDPSession();
      const data = { items: [], files: [join(FIXTURES, 'desktop-volume.txt')], dragOperationsMask: 1 };
      for (const type of ['dragEnter', 'dragOver', 'drop']) await cdp.send('Input.dispatchDragEvent', { type, ...r, data });
      await cdp.detach();
      const box = await lastBox(page, OPEN_CAPTION);
      assert.ok(box.text.includes(HOLDS), box.text);
      assert.deepEqual(await visiblePage(page), [PAGE_1]);
      await closeBoxes(page);
      noScriptErrors(page);
    });

    // [name, how the picker answers, the box afterwards]
    const PICKER = [
      ['a cancelled save picker saves nothing and says nothing', 'cancel', []],
      ['a file the picker cannot write is said in a box', 'readOnly', [{
        caption: 'Protokoll speichern', text: 'Die Datei „%ID%.txt“ konnte nicht geschrieben werden:\nDie Datei ist schreibgeschützt.', modal: false,
      }]],
    ];
    for (const [name, answer, boxes] of PICKER) {
      test(name, async () => {
        await reload(page);
        await keepSaves(page);
        await page.evaluate((a) => { window.__pickerAnswer = a; }, answer);
        await calculate(page, 'volume');
        await CHOOSE.shortCut(page, 'Protokollspeichern1');
        await page.waitForFunction(() => window.__pickerOptions.length === 1);
        const [options] = await page.evaluate(() => window.__pickerOptions);
        assert.deepEqual(options.types, [{ description: 'Textdatei', accept: { 'text/plain': ['.txt'] } }]);
        const id = options.suggestedName.replace(/\.txt$/, '');
        if (boxes.length) await page.waitForFunction(() => document.querySelectorAll('dialog[open]').length > 0);
        assert.deepEqual(await openBoxes(page), boxes.map((b) => ({ ...b, text: b.text.replace('%ID%', id) })));
        assert.deepEqual(await saves(page), []);
        assert.equal(await value(page, 'Edit1'), '0.2', 'the page as it was');
        await closeBoxes(page);
        noScriptErrors(page);
      });
    }
  }
}, { clipboardRead: true });

// ---- Protokoll prüfen… ---------------------------------------------------------------

// [name, the change to the record, whether the verdict is the stop box, what
// its text says, whether it names the record's ID]
const CHANGES = [
  ['the record as made holds', (t) => t, false, HOLDS, true],
  ['a digit of a result changed', (t) => t.replace('= 0.0160377 Mol', '= 0.0160378 Mol'), true,
    'Die neu berechneten Ergebnisse weichen vom Protokoll ab (1 Ergebniszeile):', true],
  ['a line to sign filled in', (t) => t.replace('\nBearbeiter:\n', '\nBearbeiter: M. Muster\n'), true,
    'Die Prüfsumme stimmt nicht: der Text wurde geändert, nachdem das Programm ihn erstellt hat.', true],
  ['the mark cut off', (t) => t.slice(0, t.lastIndexOf('\nPrüfsumme')), true, 'der Text ist abgeschnitten.', false],
  ['a text that is no record', () => 'Hallo Welt', true, 'Der Text ist kein Protokoll von', false],
];
// [name, how "Prüfen" is pressed]
const PRESS_CHECK = [
  (p) => p.click('dialog[open] .box-buttons button:nth-child(1)'),
  (p) => press(p, 'Enter', { ctrl: true }),
  async (p) => { await press(p, 'Tab'); await press(p, 'Enter'); },
  async (p) => { await press(p, 'Tab'); await press(p, ' '); },
  (p) => p.click('dialog[open] .box-buttons button:nth-child(1)'),
];

inEachBrowser('checking a record', (ctx) => {
  let page;
  let made;
  before(async () => {
    page = await open(ctx.browser);
    await keepSaves(page);
    await page.click('#Button1');
    await CHOOSE.shortCut(page, 'Protokollspeichern1');
    made = (await saves(page))[0].text;
    assert.ok(made.includes('= 0.0160377 Mol'), 'the volume page as it starts');
  });

  CHANGES.forEach(([name, change, stop, says, namesId], i) => {
    test(`pasted into the box: ${name}`, async () => {
      await reload(page);
      await calculate(page, 'mass');
      const before = await shown(page, 'mass');
      // Copied before the box opens, which keeps the focus to itself.
      await putOnClipboard(page, change(made));
      await focus(page, 'Edit20');
      await CHOOSE[i % 2 ? 'accessKey' : 'mouse'](page, 'Protokollprfen1');
      const box = await lastBox(page, CHECK_CAPTION);
      assert.equal(box.modal, true, 'the check box blocks the window');
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'TEXTAREA', 'the text area has the focus');
      await press(page, 'v', { ctrl: true });
      await PRESS_CHECK[i](page);
      const verdict = await lastBox(page, CHECK_CAPTION);
      assert.equal(verdict.count, 1, 'the check box has closed');
      assert.equal(verdict.stop, stop);
      assert.ok(verdict.text.includes(says), verdict.text);
      if (namesId) assert.ok(verdict.text.startsWith(`Protokoll ${recordId(made)}`), verdict.text);
      assert.deepEqual(await shown(page, 'mass'), before, 'nothing the user entered changed');
      await closeBoxes(page);
      assert.equal(await activeId(page), 'Edit20', 'the focus back where it was');
      noScriptErrors(page);
    });
  });

  test('"Datei öffnen…" in the box checks the file chosen', async () => {
    await reload(page);
    await CHOOSE.mouse(page, 'Protokollprfen1');
    await lastBox(page, CHECK_CAPTION);
    await chooseFile(ctx, page, () => page.click('dialog[open] .box-buttons button:nth-child(2)'), writeRecord('r.txt', made));
    await page.waitForFunction(() => !document.querySelector('dialog[open] textarea'));
    const verdict = await lastBox(page, CHECK_CAPTION);
    assert.equal(verdict.count, 1);
    assert.ok(verdict.text.includes(HOLDS), verdict.text);
    assert.equal(await value(page, 'Edit1'), '0.170', 'the page as it was: a check opens nothing');
    await closeBoxes(page);
    noScriptErrors(page);
  });

  // [name, how the box is left]
  for (const [name, leave] of [
    ['Abbrechen by mouse', (p) => p.click('dialog[open] .box-buttons button:nth-child(3)')],
    ['Escape', (p) => press(p, 'Escape')],
  ]) {
    test(`${name} closes the box and checks nothing`, async () => {
      await reload(page);
      await putOnClipboard(page, made);
      await focus(page, 'Edit2');
      await CHOOSE.accessKey(page, 'Protokollprfen1');
      await lastBox(page, CHECK_CAPTION);
      await press(page, 'v', { ctrl: true });
      assert.equal(await page.$eval('dialog[open] textarea', (e) => e.value), made);
      await leave(page);
      assert.deepEqual(await openBoxes(page), []);
      assert.equal(await activeId(page), 'Edit2');
      noScriptErrors(page);
    });
  }
}, { clipboardRead: true });

// ---- the desktop's records and the page's -------------------------------------------

// [the fixture made by the desktop's core, its page, what the page shows once it is opened]
const DESKTOP = [
  ['desktop-volume.txt', 'volume', { field: ['Edit1', '0.170'], memoLine: 'c(Titrand-min)  = 0.0160377 Mol / Liter' }],
  ['desktop-list-60.txt', 'deviation', { values: 60, first: '0,1000' }],
];

// The native driver's check of a record's text (the release build's, or
// BORVANTO_NATIVE_DRIVER's), or null while it answers no VerifyRecord.
function nativeCheck(text) {
  const driver = process.env.BORVANTO_NATIVE_DRIVER || join(ROOT, 'build', 'tools', 'borvanto-calc');
  if (!existsSync(driver)) return null;
  const run = spawnSync(driver, [], { input: JSON.stringify({ op: 'VerifyRecord', text }) + '\n', encoding: 'utf8' });
  const answer = JSON.parse(run.stdout.split('\n')[0] || '{}');
  return answer.verdict ? answer : null;
}

inEachBrowser('records of the desktop and of the page', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });

  for (const [file, pageName, expected] of DESKTOP) {
    test(`the desktop's ${file} opens and holds in the page`, async () => {
      await reload(page);
      await chooseFile(ctx, page, () => CHOOSE.shortCut(page, 'Protokollffnen1'), join(FIXTURES, file));
      const box = await lastBox(page, OPEN_CAPTION);
      assert.ok(box.text.includes(HOLDS), box.text);
      assert.deepEqual(await visiblePage(page), [PAGES[pageName].sheet]);
      if (expected.field) {
        assert.equal(await value(page, expected.field[0]), expected.field[1]);
        assert.ok((await value(page, PAGES[pageName].memo)).split('\n').includes(expected.memoLine));
      } else {
        const items = await listItems(page);
        assert.deepEqual([items.length, items[0]], [expected.values, expected.first]);
      }
      await closeBoxes(page);
      // The page's record of it again is the desktop's, line for line below its ID and time.
      await keepSaves(page);
      await CHOOSE.shortCut(page, 'Protokollspeichern1');
      const again = (await saves(page))[0].text.split('\n');
      const desktop = readFileSync(join(FIXTURES, file), 'utf8').split('\n');
      assert.deepEqual(again.slice(3, -2), desktop.slice(3, -2));
      noScriptErrors(page);
    });
  }

  test('a record the page made holds for the desktop\'s core', async (t) => {
    await reload(page);
    await keepSaves(page);
    await calculate(page, 'deviation');
    await CHOOSE.shortCut(page, 'Protokollspeichern1');
    const [saved] = await saves(page);
    const checked = nativeCheck(saved.text);
    if (!checked) {
      t.skip('the native driver (build/tools/borvanto-calc) answers no VerifyRecord');
      return;
    }
    assert.equal(checked.verdict, 'holds', checked.message);
    assert.equal(checked.id, recordId(saved.text));
  });

  // The foot of each page as the print shows it, in every engine: Drucken…
  // with the browser's print stood in for.
  test('each printed page of a 60-value record carries its foot, the last the mark', async () => {
    await reload(page);
    await addValues(page, Array.from({ length: 60 }, (_, i) => (0.1 + i / 10000).toFixed(4)));
    await page.click('#Button5');
    await page.evaluate(() => {
      window.__pages = [];
      window.print = () => {
        window.__pages = [...document.querySelectorAll('#record .record-page')].map((p) => [p.textContent, p.dataset.foot]);
      };
    });
    await keepSaves(page);
    await CHOOSE.shortCut(page, 'Protokollspeichern1');
    const record = (await saves(page))[0].text.split('\n');
    await press(page, 'p', { ctrl: true });
    const pages = await page.evaluate(() => window.__pages);
    const id = recordId(record.join('\n'));
    assert.deepEqual(pages.map(([, foot]) => foot), [
      `${record[0]} · ${id} · Seite 1 von 2`,
      `${record[0]} · ${id} · Seite 2 von 2`,
    ]);
    assert.equal(pages[1][0].split('\n').at(-1), record.at(-2), 'the mark is the last page\'s last line');
    noScriptErrors(page);
  });
});

// ---- by touch on a phone ---------------------------------------------------------------

inEachBrowser('a record by touch on a phone', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });

  test('Protokoll speichern… and Protokoll prüfen… by taps alone; the verdict closed by its OK', async () => {
    await reload(page);
    await phoneScreen(page, 390, 844);
    await keepSaves(page);
    await tap(page, '#Button1');
    await tap(page, '#Datei1');
    await tap(page, '#Protokollspeichern1');
    const [saved] = await saves(page);
    assert.equal(saved.name, `${recordId(saved.text)}.txt`);

    await putOnClipboard(page, saved.text);
    await tap(page, '#Datei1');
    await tap(page, '#Protokollprfen1');
    await lastBox(page, CHECK_CAPTION);
    await press(page, 'v', { ctrl: true });
    await tap(page, 'dialog[open] .box-buttons button:nth-child(1)');
    const verdict = await lastBox(page, CHECK_CAPTION);
    assert.equal(verdict.count, 1);
    assert.ok(verdict.text.includes(HOLDS), verdict.text);
    await tap(page, 'dialog[open] .box-buttons button');
    assert.deepEqual(await openBoxes(page), []);

    await tap(page, '#Datei1');
    await tap(page, '#Protokollprfen1');
    await lastBox(page, CHECK_CAPTION);
    await tap(page, 'dialog[open] .box-buttons button:nth-child(3)');
    assert.deepEqual(await openBoxes(page), [], 'Abbrechen by a tap');
    noScriptErrors(page);
  });
}, { webkit: false, clipboardRead: true, coarse: true });
