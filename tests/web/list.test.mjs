// The measured-values list on page 3: what the page shows after keys, buttons
// and the mouse against the core's list editor (borvanto-calc's EditList) for
// the same steps; pasted columns and copying through the real clipboard.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  PAGE_3, activeId, clipboardText, fieldSelection, fill, focus, inEachBrowser, listItems, listSelected,
  noScriptErrors, openBoxes, pageWithDriver, paste, press, putOnClipboard, showPage,
} from './lib.mjs';

const warningShown = (page) => page.$eval('#Label18', (e) => !e.hidden && getComputedStyle(e).display !== 'none');
const option = (i) => `#ListBox1 [role=option]:nth-child(${i + 1})`;

// Each step: what the user does on the page, and the same in the driver's words.
const STEPS = {
  add: (v) => [async (p) => { await fill(p, 'Edit11', v); await press(p, 'Enter'); }, [{ type: v }, 'enter']],
  typeOver: (v) => [(p) => fill(p, 'Edit11', v), [{ type: v }]],
  // Keys typed where the focus is: over an opened value only if it is selected.
  typeKeys: (v) => [(p) => p.keyboard.type(v), [{ type: v }]],
  enter: () => [(p) => press(p, 'Enter'), ['enter']],
  click: (i) => [(p) => p.click(option(i)), [{ select: i }]],
  doubleClick: (i) => [(p) => p.click(option(i), { count: 2 }), [{ select: i }, 'edit']],
  listKey: (key, action) => [async (p) => { await focus(p, 'ListBox1'); await press(p, key); }, [action]],
  button: (id, action) => [(p) => p.click('#' + id), [action]],
};
const { add, typeOver, typeKeys, enter, click, doubleClick, listKey, button } = STEPS;
const three = [add('1.5'), add('2.5'), add('3.5')];

// [name, steps, whether the field must end focused with its whole value selected]
const EDITS = [
  ['typing and Enter adds values', [add('1.5'), add('2.25'), add('10')]],
  ['an invalid value stays in the field with the warning', [add('1.5'), add('abc')]],
  ['a valid value after an invalid one hides the warning', [add('abc'), add('2')]],
  ['a negative value is refused', [add('-1')]],
  // Bearbeiten leaves the focus on itself, as a button does; the user goes to the field.
  ['Bearbeiten puts the selected value into the field', [...three, click(1), button('Button4', 'edit')]],
  ['Bearbeiten, a new value and Enter replace the value', [...three, click(1), button('Button4', 'edit'), typeOver('7'), enter()]],
  ['Bearbeiten without a selection', [...three, button('Button4', 'edit')]],
  ['Löschen removes the selected value', [...three, click(0), button('Button2', 'delete')]],
  ['Löschen without a selection', [...three, button('Button2', 'delete')]],
  ['Alles löschen empties the list', [...three, click(2), button('Button3', 'clear')]],
  ['Delete on the list removes the selected value', [...three, click(2), listKey('Delete', 'delete')]],
  ['End and Up select on the list, Löschen removes that value',
    [...three, click(0), listKey('End', { select: 2 }), listKey('ArrowUp', { select: 1 }), button('Button2', 'delete')]],
  ['Enter on the list opens the selected value', [...three, click(0), listKey('Enter', 'edit')], 'selected'],
  ['Enter on the list, 7 and Enter replace the value', [...three, click(0), listKey('Enter', 'edit'), typeKeys('7'), enter()]],
  ['a double-click opens the value', [...three, doubleClick(2)], 'selected'],
  ['a double-click, 7 and Enter replace the value', [...three, doubleClick(2), typeKeys('7'), enter()]],
  ['an invalid edit keeps the value in the list', [...three, doubleClick(1), typeOver('x'), enter()]],
];

// [name, items before, text typed into the field first (not taken), whether it is then
//  selected, clipboard text, items after, field after, warning, the field's text selected]
const PASTES = [
  ['a column adds every line', [], '', false, '1.1\n2.2\n\n3.3\n', ['1.1', '2.2', '3.3'], '', false],
  ['CR LF and CR line breaks', [], '', false, '1.1\r\n2.2\r3.3', ['1.1', '2.2', '3.3'], '', false],
  ['spreadsheet cells are taken without their tabs', [], '', false, '\t1.5\t\r\n2.5\t\n \t\n', ['1.5', '2.5'], '', false],
  ['one invalid line refuses the whole column', ['9'], '', false, '1.1\nabc\n3.3', ['9'], 'abc', true, 'selected'],
  ['typed text is kept after a pasted column', [], '4.4', false, '1.1\n2.2', ['1.1', '2.2'], '4.4', false],
  ['a selected typed text is replaced by the column', [], '4.4', true, '1.1\n2.2', ['1.1', '2.2'], '', false],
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
    await p.click('.contextmenu:not([hidden]) [role=menuitem]:nth-child(3)');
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

  test('paste: an overflowing line shows the error box, then stays selected in the field', async () => {
    const { page, driver } = shared;
    await add('9')[0](page);
    await paste(page, '1.1\n1e400\n2.2');
    assert.deepEqual(await openBoxes(page), [{ caption: 'Qarvel Borvanto', text: 'Gleitkommaüberlauf.', modal: true }]);
    await press(page, 'Enter');
    assert.deepEqual(await openBoxes(page), []);
    assert.deepEqual(await fieldSelection(page), { value: '1e400', start: 0, end: 5, focused: true });
    assert.deepEqual(await listItems(page), ['9'], 'the list is unchanged');
    assert.equal(await warningShown(page), false);
    // The core's editor agrees on a typed overflow.
    const core = await driver.ask({ op: 'EditList', actions: [{ type: '1e400' }, 'enter'] });
    assert.deepEqual([core.errors.map((e) => e.message), core.field], [['Gleitkommaüberlauf'], '1e400']);
    noScriptErrors(page);
  });

  for (const [name, itemsBefore, clip, how, items, field, warning] of LIST_PASTES) {
    test(`paste onto the list: ${name}`, async () => {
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

  // [name, values, how the copy is asked for, the clipboard afterwards]
  const COPIES = [
    ['Ctrl+C copies the selected value', ['7', '8'], async (p) => {
      await p.click(option(0));
      await press(p, 'c', { ctrl: true });
    }, '7'],
    ['Ctrl+C with nothing selected copies nothing', ['7', '8'], async (p) => {
      await focus(p, 'ListBox1');
      await press(p, 'c', { ctrl: true });
    }, 'unchanged'],
    ['the context menu by keyboard: Alle Werte kopieren', ['7', '8', '9.5'], async (p) => {
      await focus(p, 'ListBox1');
      await press(p, 'F10', { shift: true });
      const menu = await p.$$eval('.contextmenu:not([hidden]) [role=menuitem]', (ms) =>
        ms.map((m) => `${m.textContent}:${m.getAttribute('aria-disabled')}`));
      assert.deepEqual(menu, ['Wert kopieren:true', 'Alle Werte kopieren:false', 'Einfügen:false'], 'the menu, with nothing selected');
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
      assert.equal(await clipboardText(page), wanted === 'unchanged' ? 'before' : wanted);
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
  const skip = ctx.name === 'chromium' ? false : 'Firefox lets a page read what it copied itself, so it cannot be made to refuse here';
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
