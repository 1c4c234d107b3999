// The list editor's rules in the page: the table of cases that the
// window-free list and the window's list are held against
// (tests/list/ListContract.cpp, written out as JSON by
// bin/list-contract-cases.js), run in each browser against the page's list
// through the module. Every case starts from a fresh page; its start is
// brought about and its steps taken as a user does them (keys typed into the
// field, clicks on the items and buttons, a real paste from the clipboard);
// its end is read from what the page shows, and each part that differs is
// one line of the failure, as the C++ tests report it.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { before, beforeEach, test } from 'node:test';
import {
  BUILD, PAGE_3, clipboardText, fill, focus, inEachBrowser, open, openBoxes, press, putOnClipboard, reload, showPage,
} from './lib.mjs';

const CASES = JSON.parse(
  execFileSync(process.execPath, [join(BUILD, 'bin', 'list-contract-cases.js')], { encoding: 'utf8', maxBuffer: 1 << 26 }),
);

const FIELD = 'Edit11';
const LIST = 'ListBox1';
const BUTTONS = { edit: '#Button4', delete: '#Button2', clear: '#Button3' };
const option = (i) => `#ListBox1 [role=option]:nth-child(${i + 1})`;
const OVERFLOW = 'Gleitkommaüberlauf.';
// Values no case uses: one refused, to show the warning; one valid, added and
// deleted again to leave an edit running with no item selected; and one
// valid, typed after the end has been read, whose Enter shows whether an edit
// is running and on which item.
const REFUSED = 'abc';
const SPARE = '0.125';
const PROBE = '98765';
// On the clipboard before the steps, so that a copy that copies nothing shows.
const BEFORE = 'vor den Schritten';

// The focus goes to the field as the user moves it there, keeping the
// field's selection (a click would put the caret under the mouse instead).
async function intoField(page) {
  await focus(page, FIELD);
}

// What the user does for each step; each answers whether it leaves the focus
// in the field, where the user's own keys put it (Enter and a paste in the
// field are pressed there), or elsewhere, where only the editor can have
// moved it to the field.
const STEPS = {
  type: async (page, step) => {
    await fill(page, FIELD, step.text);
    return true;
  },
  select: async (page, step) => {
    await page.click(option(step.index));
    return false;
  },
  enter: async (page) => {
    await intoField(page);
    await press(page, 'Enter');
    return true;
  },
  edit: async (page) => {
    await page.click(BUTTONS.edit);
    return false;
  },
  delete: async (page) => {
    await page.click(BUTTONS.delete);
    return false;
  },
  clear: async (page) => {
    await page.click(BUTTONS.clear);
    return false;
  },
  // Enter on the list opens its selected item; a double-click selects one
  // first, so it cannot open without a selection (list.test.mjs has it).
  open: async (page) => {
    await focus(page, LIST);
    await press(page, 'Enter');
    return false;
  },
  paste: async (page, step, run) => {
    await intoField(page);
    await putOnClipboard(page, step.text);
    run.lastPut = step.text;
    await press(page, 'v', { ctrl: true });
    return true;
  },
  // Ctrl+C on the list: "Wert kopieren".
  copyValue: async (page) => {
    await focus(page, LIST);
    await press(page, 'c', { ctrl: true });
    return false;
  },
  // The list's context menu by keys: its second entry.
  copyAll: async (page) => {
    await focus(page, LIST);
    await press(page, 'F10', { shift: true });
    await press(page, 'ArrowDown');
    await press(page, 'Enter');
    return false;
  },
  pasteCopied: async (page) => {
    await intoField(page);
    await press(page, 'v', { ctrl: true });
    return true;
  },
  undo: async (page) => {
    await intoField(page);
    await press(page, 'z', { ctrl: true });
    return true;
  },
  undoOnList: async (page) => {
    await focus(page, LIST);
    await press(page, 'z', { ctrl: true });
    return false;
  },
};

// The list page as it shows: the items, the one selected, the field with its
// selection and focus, the warning.
const shown = (page) =>
  page.evaluate(() => {
    const options = [...document.querySelectorAll('#ListBox1 [role=option]')];
    const field = document.getElementById('Edit11');
    const warning = document.getElementById('Label18');
    return {
      items: options.map((o) => o.textContent),
      selected: options.findIndex((o) => o.getAttribute('aria-selected') === 'true'),
      field: field.value,
      fieldSelected: field.value.length > 0 && field.selectionStart === 0 && field.selectionEnd === field.value.length,
      warning: !warning.hidden && getComputedStyle(warning).display !== 'none',
      focused: document.activeElement === field,
    };
  });

// A value typed over the field's text and taken by Enter.
async function enterValue(page, text) {
  await fill(page, FIELD, text);
  await press(page, 'Enter');
}

// The case's start reached from an empty list as a user reaches it: the items
// typed, an edit begun with Bearbeiten (with an extra item deleted again when
// no item stays selected), the warning shown by a refused value, the field's
// text typed and selected with Ctrl+A, the item clicked; then the focus on
// the list, elsewhere than in the field.
async function reachStart(page, start) {
  const spare = start.editing && start.selected < 0;
  for (const item of [...start.items, ...(spare ? [SPARE] : [])]) await enterValue(page, item);
  if (start.editing) {
    await page.click(option(start.editIndex));
    await page.click(BUTTONS.edit);
    if (spare) {
      await page.click(option(start.items.length));
      await page.click(BUTTONS.delete);
    }
  }
  if (start.warning) await enterValue(page, REFUSED);
  await fill(page, FIELD, start.field);
  if (start.fieldSelected) await press(page, 'a', { ctrl: true });
  if (start.selected >= 0) await page.click(option(start.selected));
  await focus(page, LIST);
}

// A box the step opened, closed with Enter as the user closes it: the
// overflow's error box is what the case expects of an overflow; any other is
// a difference.
async function closeBoxes(page, run, stepNumber) {
  for (let boxes = await openBoxes(page); boxes.length; ) {
    const text = boxes[boxes.length - 1].text;
    if (text === OVERFLOW) run.overflow = true;
    else run.broken.push(`step ${stepNumber} showed a box: ${show(text)}`);
    await press(page, 'Enter');
    const left = await openBoxes(page);
    if (left.length >= boxes.length) {
      run.broken.push(`step ${stepNumber}: Enter did not close the box ${show(text)}`);
      return;
    }
    boxes = left;
  }
}

// As ListContract.cpp's Run shows the parts.
function show(value) {
  if (Array.isArray(value)) return '[' + value.map((v) => `"${v}"`).join(', ') + ']';
  if (value === null) return 'nothing';
  if (typeof value === 'string')
    return value.length > 60 ? `"${value.slice(0, 40)}..." (${value.length} characters)` : `"${value}"`;
  return String(value);
}
function compare(out, part, expected, seen) {
  if (JSON.stringify(expected) !== JSON.stringify(seen)) out.push(`${part}: expected ${show(expected)}, seen ${show(seen)}`);
}

// Whether Enter of a new value appended it (no edit running) or stored it
// in place (an edit of that item).
async function editingShown(page, before) {
  await enterValue(page, PROBE);
  const after = (await shown(page)).items;
  const same = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);
  if (after.length === before.length + 1 && after[before.length] === PROBE && same(after.slice(0, -1), before))
    return { editing: false };
  const changed = after.map((v, i) => (v === before[i] ? -1 : i)).filter((i) => i >= 0);
  if (after.length === before.length && changed.length === 1 && after[changed[0]] === PROBE)
    return { editing: true, editIndex: changed[0] };
  return { unclear: `Enter of ${show(PROBE)} turned ${show(before)} into ${show(after)}` };
}

// The case run on a freshly loaded page: its differences, one part a line.
async function runCase(page, c) {
  await reachStart(page, c.start);
  const out = [];
  const reached = await shown(page);
  for (const part of ['items', 'selected', 'field', 'fieldSelected', 'warning'])
    compare(out, `start ${part}`, c.start[part], reached[part]);
  if (out.length) return out;

  await putOnClipboard(page, BEFORE);
  const run = { lastPut: BEFORE, overflow: false, broken: [] };
  let userFocusInField = false;
  for (const [i, step] of c.steps.entries()) {
    userFocusInField = await STEPS[step.kind](page, step, run);
    await closeBoxes(page, run, i + 1);
  }

  const seen = await shown(page);
  const e = c.end;
  out.push(...run.broken);
  compare(out, 'items', e.items, seen.items);
  compare(out, 'selected', e.selected, seen.selected);
  compare(out, 'field', e.field, seen.field);
  compare(out, 'field selected', e.fieldSelected, seen.fieldSelected);
  compare(out, 'warning', e.warning, seen.warning);
  // The field keeps the focus the user's keys gave it; elsewhere it has it
  // only if the editor took it there.
  compare(out, 'field focused', e.focused || userFocusInField, seen.focused);
  const clip = await clipboardText(page);
  // A paste into a textarea, as the clipboard is read back, makes every line
  // break LF.
  const unchanged = clip === run.lastPut.replace(/\r\n?/g, '\n');
  compare(out, 'copied', e.copied, unchanged ? null : clip);
  compare(out, 'overflow', e.overflow, run.overflow);
  const editing = await editingShown(page, seen.items);
  if (editing.unclear) out.push(`editing: ${editing.unclear}`);
  else {
    compare(out, 'editing', e.editing, editing.editing);
    if (e.editing && editing.editing) compare(out, 'edit index', e.editIndex, editing.editIndex);
  }
  if (page.errors.length) out.push('script errors: ' + page.errors.join('; '));
  return out;
}

// The cases a user cannot bring about in the page, with the reason.
const NOT_IN_THE_PAGE = {
  'Alle Werte kopieren of an empty list copies an empty text':
    'the command is greyed on an empty list, in the page as in the window, so what the editor copies then reaches no clipboard',
};

test('every case left out of the page is one of the table', () => {
  const names = new Set(CASES.map((c) => c.name));
  assert.deepEqual(Object.keys(NOT_IN_THE_PAGE).filter((n) => !names.has(n)), []);
});

inEachBrowser('the list editor\'s rules', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });
  beforeEach(async () => {
    await reload(page);
    page.errors.length = 0;
    await showPage(page, PAGE_3);
  });
  for (const c of CASES) {
    test(c.name, { skip: NOT_IN_THE_PAGE[c.name] || false }, async () => {
      const differences = await runCase(page, c);
      assert.equal(differences.join('\n'), '', `the page differs from the case:\n${differences.join('\n')}`);
    });
  }
}, { webkit: true });
