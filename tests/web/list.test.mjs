// The measured-values list on page 3, what only the page shows: the list's
// own keys and the double-click reaching the core's list editor (held against
// borvanto-calc's EditList for the same steps), a paste that is no column,
// pastes onto the list by keys and by its context menu, and the context
// menu's copies. The editor's rules themselves run in the page as the case
// table of the window-free and the window tests (list-contract.test.mjs).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_3, activeId, clipboardText, fieldSelection, fill, focus, inEachBrowser, listItems, listSelected, notInWebKit,
  noScriptErrors, openBoxes, pageWithDriver, paste, press, putOnClipboard, showPage,
} from './lib.mjs';

const warningShown = (page) => page.$eval('#Label18', (e) => !e.hidden && getComputedStyle(e).display !== 'none');
const option = (i) => `#ListBox1 [role=option]:nth-child(${i + 1})`;

// Each step: what the user does on the page, and the same in the driver's words.
const STEPS = {
  add: (v) => [async (p) => { await fill(p, 'Edit11', v); await press(p, 'Enter'); }, [{ type: v }, 'enter']],
  click: (i) => [(p) => p.click(option(i)), [{ select: i }]],
  doubleClick: (i) => [(p) => p.click(option(i), { count: 2 }), [{ select: i }, 'edit']],
  listKey: (key, action) => [async (p) => { await focus(p, 'ListBox1'); await press(p, key); }, [action]],
};
const { add, click, doubleClick, listKey } = STEPS;
const three = [add('1.5'), add('2.5'), add('3.5')];

// [name, steps, whether the field must end focused with its whole value selected]:
// the list's Delete key and the double-click, which the case table does not
// take (it deletes with Löschen and opens with Enter on the list).
const EDITS = [
  ['Delete on the list removes the selected value', [...three, click(2), listKey('Delete', 'delete')]],
  ['End and Up select on the list, Delete removes that value',
    [...three, click(0), listKey('End', { select: 2 }), listKey('ArrowUp', { select: 1 }), listKey('Delete', 'delete')]],
  ['a double-click opens the value', [...three, doubleClick(2)], 'selected'],
];

// [name, items before, text typed into the field first (not taken), whether it is then
//  selected, clipboard text, items after, field after, warning, the field's text selected]:
// a text without a line break is no column, and the browser pastes it into the field.
const PASTES = [
  ['one line without a break pastes into the field', ['9'], '', false, '4.4', ['9'], '4.4', false],
];

// [name, items before, clipboard text, how it is pasted onto the list, items after,
//  field after, warning]: taken as a column, as a paste into the field takes one.
const ONTO_LIST = {
  ctrlV: async (p) => {
    await focus(p, 'ListBox1');
    await press(p, 'v', { ctrl: true });
  },
  shiftInsert: async (p) => {
    await focus(p, 'ListBox1');
    await press(p, 'Insert', { shift: true });
  },
  menuByMouse: async (p) => {
    await p.click('#ListBox1', { button: 'right' });
    await p.click('.contextmenu:not([hidden]) [role=menuitem]:nth-child(4)');
  },
  menuByKeys: async (p) => {
    await focus(p, 'ListBox1');
    await press(p, 'F10', { shift: true });
    await press(p, 'End');
    await press(p, 'Enter');
  },
};
const LIST_PASTES = [
  ['Ctrl+V takes a column', [], '1.1\n2.2\n', 'ctrlV', ['1.1', '2.2'], '', false],
  ['Shift+Insert takes a column', ['9'], '1.1\r\n2.2', 'shiftInsert', ['9', '1.1', '2.2'], '', false],
  ['a single value is taken into the list', [], '4.4', 'ctrlV', ['4.4'], '', false],
  ['spreadsheet cells are taken without their tabs', [], '\t1.5\t\r\n2.5\t\n', 'ctrlV', ['1.5', '2.5'], '', false],
  ['one invalid line refuses the column and shows in the field', ['9'], '1.1\nabc', 'ctrlV', ['9'], 'abc', true],
  ['Einfügen in the context menu by mouse', [], '3.3\n4.4', 'menuByMouse', ['3.3', '4.4'], '', false],
  ['Einfügen in the context menu by keys', ['9'], '5\n6', 'menuByKeys', ['9', '5', '6'], '', false],
];

// Under WebDriver, WebKitGTK never answers the page's own read of the
// clipboard (Shift+Insert, Einfügen): the session waits until it is ended.
const READS_CLIPBOARD = 'WebKitGTK under WebDriver never answers the page\'s clipboard read (Shift+Insert, Einfügen)';

// The menu's and Firefox's Shift+Insert read the clipboard asynchronously: the
// list is read once it holds what it should, or after two seconds.
async function listSettles(page, items) {
  await page
    .waitForFunction((want) => JSON.stringify([...document.querySelectorAll('#ListBox1 [role=option]')].map((o) => o.textContent)) === want,
      { timeout: 2000 }, JSON.stringify(items))
    .catch(() => {});
}

inEachBrowser('the list', (ctx) => {
  const shared = pageWithDriver(ctx, async (page) => {
    await showPage(page, PAGE_3);
    await focus(page, 'Edit11');
  });

  for (const [name, steps, selected] of EDITS) {
    test(name, async () => {
      const { page, driver } = shared;
      for (const [run] of steps) await run(page);
      const core = await driver.ask({ op: 'EditList', actions: steps.flatMap(([, actions]) => actions) });
      assert.deepEqual(core.errors, [], 'the core raised nothing');
      const field = await fieldSelection(page);
      assert.deepEqual(
        { items: await listItems(page), selected: await listSelected(page), field: field.value, warning: await warningShown(page) },
        { items: core.items, selected: core.selected, field: core.field, warning: core.warning },
      );
      if (selected) {
        assert.deepEqual(field, { value: core.field, start: 0, end: core.field.length, focused: true }, 'the field has the focus, its value selected');
      }
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  for (const [name, itemsBefore, typed, typedSelected, clip, items, field, warning, fieldSelected] of PASTES) {
    test(`paste: ${name}`, async () => {
      const { page } = shared;
      for (const v of itemsBefore) await add(v)[0](page);
      await fill(page, 'Edit11', typed);
      if (typedSelected) await page.$eval('#Edit11', (e) => e.select());
      await paste(page, clip);
      const state = await fieldSelection(page);
      assert.deepEqual({ items: await listItems(page), field: state.value, warning: await warningShown(page) }, { items, field, warning });
      assert.equal(state.focused, true, 'the field keeps the focus');
      if (fieldSelected) assert.deepEqual([state.start, state.end], [0, field.length], 'the refused line is selected');
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  for (const [name, itemsBefore, clip, how, items, field, warning] of LIST_PASTES) {
    test(`paste onto the list: ${name}`, notInWebKit(ctx, how === 'ctrlV' ? false : READS_CLIPBOARD), async () => {
      const { page } = shared;
      for (const v of itemsBefore) await add(v)[0](page);
      await putOnClipboard(page, clip);
      await ONTO_LIST[how](page);
      await listSettles(page, items);
      const state = await fieldSelection(page);
      assert.deepEqual({ items: await listItems(page), field: state.value, warning: await warningShown(page) }, { items, field, warning });
      if (warning) assert.deepEqual([state.start, state.end, state.focused], [0, field.length, true], 'the refused line is selected in the field');
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  // [name, what the user does after pasting "3\n4.5\n" onto "1" with "4.2" typed, the
  // list afterwards, the field afterwards where the page decides it]: Ctrl+Z right after
  // the paste takes it back, also pressed again or followed by redo; after any other
  // change it is the field's own undo (which differs between browsers, as does a second
  // Ctrl+Z) and the pasted values stay.
  const ctrlZ = (p) => press(p, 'z', { ctrl: true });
  const UNDOS = [
    ['Ctrl+Z takes the paste back', ctrlZ, ['1'], '4.2'],
    ['Ctrl+Z twice, then Ctrl+Y and Ctrl+Shift+Z, leave it taken back', async (p) => {
      await ctrlZ(p);
      await ctrlZ(p);
      await press(p, 'y', { ctrl: true });
      await press(p, 'z', { ctrl: true, shift: true });
    }, ['1']],
    ['a typed character, then Ctrl+Z', async (p) => { await press(p, '9'); await ctrlZ(p); }, ['1', '3', '4.5']],
    ['Backspace, then Ctrl+Z', async (p) => { await press(p, 'Backspace'); await ctrlZ(p); }, ['1', '3', '4.5']],
    ['a value pasted into the field, then Ctrl+Z', async (p) => { await paste(p, '7'); await ctrlZ(p); }, ['1', '3', '4.5']],
    ['Delete on the list, then Ctrl+Z', async (p) => {
      await p.click(option(0));
      await press(p, 'Delete');
      await focus(p, 'Edit11');
      await ctrlZ(p);
    }, ['3', '4.5']],
  ];
  for (const [name, after, items, field] of UNDOS) {
    test(`undo: ${name}`, async () => {
      const { page } = shared;
      await add('1')[0](page);
      await fill(page, 'Edit11', '4.2');
      await paste(page, '3\n4.5\n');
      assert.deepEqual(await listItems(page), ['1', '3', '4.5'], 'the column was taken');
      await after(page);
      assert.deepEqual(await listItems(page), items);
      if (field !== undefined) assert.equal((await fieldSelection(page)).value, field, 'the typed text is back');
      assert.deepEqual(await openBoxes(page), []);
      noScriptErrors(page);
    });
  }

  // [name, values, how the copy is asked for, the clipboard afterwards]
  // (Ctrl+C on the list runs in the case table.)
  const COPIES = [
    ['the context menu by keyboard: Alle Werte kopieren', ['7', '8', '9.5'], async (p) => {
      await focus(p, 'ListBox1');
      await press(p, 'F10', { shift: true });
      const menu = await p.$$eval('.contextmenu:not([hidden]) [role=menuitem]', (ms) =>
        ms.map((m) => `${m.textContent}:${m.getAttribute('aria-disabled')}`));
      assert.deepEqual(menu, ['Wert kopieren:true', 'Alle Werte kopieren:false', 'Werte exportieren…:false', 'Einfügen:false'],
        'the menu, with nothing selected');
      await press(p, 'ArrowDown');
      await press(p, 'Enter');
      assert.equal(await activeId(p), 'ListBox1', 'the focus is back on the list');
    }, '7\n8\n9.5\n'],
    ['the context menu by mouse: Wert kopieren of the right-clicked value', ['7', '8'], async (p) => {
      await p.click(option(1), { button: 'right' });
      await p.click('.contextmenu:not([hidden]) [role=menuitem]:nth-child(1)');
    }, '8'],
    ['the context menu by mouse: Alle Werte kopieren', ['7', '8'], async (p) => {
      await p.click(option(0), { button: 'right' });
      await p.click('.contextmenu:not([hidden]) [role=menuitem]:nth-child(2)');
    }, '7\n8\n'],
  ];
  for (const [name, values, copy, wanted] of COPIES) {
    test(`copy: ${name}`, async () => {
      const { page } = shared;
      for (const v of values) await add(v)[0](page);
      await putOnClipboard(page, 'before');
      await copy(page);
      assert.equal(await page.$$eval('.contextmenu:not([hidden])', (m) => m.length), 0, 'no context menu left open');
      assert.equal(await clipboardText(page), wanted);
      noScriptErrors(page);
    });
  }
}, { clipboardRead: true });

// Where the browser refuses the page the clipboard, Einfügen says so and leaves
// the list as it was; Ctrl+V, which needs no permission, still pastes.
inEachBrowser('the list where the clipboard is refused', (ctx) => {
  const shared = pageWithDriver(ctx, async (page) => {
    await showPage(page, PAGE_3);
  });
  const skip = ctx.name === 'chromium' ? false : ctx.name === 'webkit' ? READS_CLIPBOARD
    : 'Firefox lets a page read what it copied itself, so it cannot be made to refuse here';
  test('Einfügen in the context menu tells why nothing was pasted', { skip }, async () => {
    const { page } = shared;
    await putOnClipboard(page, '1.1\n2.2');
    await ONTO_LIST.menuByKeys(page);
    await page.waitForSelector('dialog[open]', { timeout: 2000 });
    const boxes = await openBoxes(page);
    assert.equal(boxes.length, 1);
    assert.match(boxes[0].text, /Zwischenablage/);
    assert.equal(boxes[0].modal, false);
    assert.deepEqual(await listItems(page), []);
    await press(page, 'Enter');
    assert.equal(await activeId(page), 'ListBox1', 'the focus is back on the list');
    await press(page, 'v', { ctrl: true });
    assert.deepEqual(await listItems(page), ['1.1', '2.2']);
    noScriptErrors(page);
  });
});
