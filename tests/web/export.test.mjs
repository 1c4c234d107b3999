// "Werte exportieren…" and the access keys of the list's context menu, by
// keys: Shift+F10 opens the menu, a letter runs its entry. The export hands
// the browser the values as CSV in the convention of the browser's language,
// through Chromium's save picker (stood in for) or as a download elsewhere;
// without the picker Chromium saves the download, and the file is read back
// from the download folder.
import assert from 'node:assert/strict';
import { readFile, readdir } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  PAGE_3, activeId, addValues, clipboardText, focus, inEachBrowser, listItems, noScriptErrors, pageWithDriver, press,
  putOnClipboard, showPage, tempDir,
} from './lib.mjs';
import { keepSaves, saves } from './saves.mjs';

const shownMenu = '.contextmenu:not([hidden])';

const keepDownloads = keepSaves;
const downloads = async (page) => (await saves(page)).map(({ name, type, text }) => ({ name, type, text }));

async function openMenuByKeys(page) {
  await focus(page, 'ListBox1');
  await press(page, 'F10', { shift: true });
  await page.waitForFunction((sel) => !!document.querySelector(sel), {}, shownMenu);
}

// The entries as shown: caption, its underlined letter, whether it is off.
const menuEntries = (page) =>
  page.$$eval(`${shownMenu} [role=menuitem]`, (items) =>
    items.map((i) => [i.textContent, i.querySelector('u')?.textContent ?? '', i.getAttribute('aria-disabled') === 'true']));

inEachBrowser('the list\'s context menu by its access keys', (ctx) => {
  const shared = pageWithDriver(ctx, async (page) => {
    await showPage(page, PAGE_3);
  });

  test('each entry underlines its own letter; Werte exportieren… follows Alle Werte kopieren', async () => {
    const { page } = shared;
    await addValues(page, ['7']);
    await openMenuByKeys(page);
    assert.deepEqual(await menuEntries(page), [
      ['Wert kopieren', 'W', true],
      ['Alle Werte kopieren', 'A', false],
      ['Werte exportieren…', 'x', false],
      ['Einfügen', 'E', false],
    ]);
    noScriptErrors(page);
  });

  // [name, the letter, the clipboard afterwards, the list afterwards, the focus
  // afterwards: a paste takes its values as the field's Enter does]
  const KEYS = [
    ['W copies the selected value', 'w', '8', ['7', '8'], 'ListBox1'],
    ['A copies every value', 'a', '7\n8\n', ['7', '8'], 'ListBox1'],
    ['E pastes the clipboard onto the list', 'e', '1.5\n2.5', ['7', '8', '1.5', '2.5'], 'Edit11'],
  ];
  for (const [name, key, clipboard, items, focused] of KEYS) {
    test(name, key === 'e' && ctx.name === 'webkit'
      ? { skip: 'WebKitGTK under WebDriver never answers the page\'s clipboard read (Einfügen)' } : {}, async () => {
      const { page } = shared;
      await addValues(page, ['7', '8']);
      await page.click('#ListBox1 [role=option]:nth-child(2)');
      await putOnClipboard(page, '1.5\n2.5');
      await openMenuByKeys(page);
      await press(page, key);
      await page.waitForFunction((n) => document.querySelectorAll('#ListBox1 [role=option]').length === n, {}, items.length);
      assert.equal(await page.$$eval(shownMenu, (m) => m.length), 0, 'the menu has closed');
      assert.equal(await activeId(page), focused);
      assert.deepEqual(await listItems(page), items);
      assert.equal(await clipboardText(page), clipboard);
      noScriptErrors(page);
    });
  }

  test('X on an empty list does nothing, and the menu stays open', async () => {
    const { page } = shared;
    await keepDownloads(page);
    await openMenuByKeys(page);
    await press(page, 'x');
    assert.equal(await page.$$eval(shownMenu, (m) => m.length), 1, 'the menu is still open');
    assert.deepEqual(await downloads(page), []);
    await press(page, 'Escape');
    noScriptErrors(page);
  });
}, { clipboardRead: true });

// [the browser's language, the values, the file's text]
const EXPORTS = [
  ['de-DE', ['0.0160377', '3', '4.5', '1E-3', '9.43E-5'], '"0,0160377"\r\n"3"\r\n"4,5"\r\n"1E-3"\r\n"9,43E-5"\r\n'],
  ['en-US', ['0.0160377', '1E-3'], '"0.0160377"\r\n"1E-3"\r\n'],
];
for (const [lang, values, csv] of EXPORTS) {
  inEachBrowser(`Werte exportieren… under ${lang}`, (ctx) => {
    const shared = pageWithDriver(ctx);

    // The volume page's calculation sets the point results are written with;
    // the file keeps the browser language's symbol.
    test('X downloads Messwerte.csv with the values in the language\'s convention', async () => {
      const { page } = shared;
      await page.click('#Button1');
      await addValues(page, values);
      await keepDownloads(page);
      await openMenuByKeys(page);
      await press(page, 'x');
      assert.deepEqual(await downloads(page), [{ name: 'Messwerte.csv', type: 'text/csv;charset=utf-8', text: csv }]);
      assert.deepEqual(await listItems(page), values, 'the list is as it was');
      noScriptErrors(page);
    });

    // Without the save picker (a page in a frame, an engine without it), the
    // download is what Chromium saves.
    if (ctx.name === 'chromium') {
      test('the browser saves the download as it is', async () => {
        const { page } = shared;
        await page.evaluate(() => { window.showSaveFilePicker = undefined; });
        const folder = await tempDir('borvanto-download-');
        const cdp = await page.createCDPSession();
        await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
        const done = new Promise((resolve) =>
          cdp.on('Browser.downloadProgress', (e) => { if (e.state === 'completed' || e.state === 'canceled') resolve(e.state); }));
        await addValues(page, values);
        await openMenuByKeys(page);
        await press(page, 'x');
        assert.equal(await done, 'completed');
        assert.deepEqual(await readdir(folder), ['Messwerte.csv']);
        assert.equal(await readFile(join(folder, 'Messwerte.csv'), 'latin1'), csv);
        await cdp.detach();
        noScriptErrors(page);
      });
    }
  }, { lang });
}
