// @ts-check
// formView, the page as the module sees it: the C++ handlers call these
// functions to read fields, fill the result boxes, show boxes, change the
// list, copy and end. This is the only surface the module knows, so the page
// can change everything behind it without the handlers noticing. Its
// functions, their arguments and results are the table's in page-calls.js;
// a control comes as its index in the description.

import { askBox, showBox } from './boxes.js';
import { setClipboard } from './clipboard.js';
import { commandStateChanged } from './commands.js';
import { LIST_FIELD, LIST_WARNING, controlAt, ctl } from './controls.js';
import { saveFile } from './download.js';
import { endProcess } from './end.js';
import { list } from './list.js';
import { core } from './module-calls.js';
import { selectWholeField } from './primary-selection.js';
import { printRecord } from './record.js';
import { askRecordText, openTextFile } from './record-files.js';
import { activePageControl, showPageControl } from './tabs.js';

/** @typedef {HTMLInputElement | HTMLTextAreaElement | null} TextElement */
// A field's or a result box's element: both hold their text as value.
/** @param {number} control */
const textAt = (control) => /** @type {TextElement} */ (controlAt(control));
/** @param {string} name */
const textControl = (name) => /** @type {TextElement} */ (ctl(name));
// The element's text; none when there is no such element or it holds no value.
/** @param {TextElement} e */
const valueOf = (e) => (e && 'value' in e ? e.value : '');

/** @type {Map<number, number>} */
const memoLines = new Map();
/** @satisfies {import('./page-call-types').FormView} */
export const formView = {
  /** @param {number} control */
  fieldText: (control) => valueOf(textAt(control)),
  /** @param {number} control */
  clearMemo(control) {
    const e = textAt(control);
    if (!e) return;
    e.value = '';
    memoLines.set(control, 0);
  },
  /**
   * @param {number} control
   * @param {string} line
   */
  appendLine(control, line) {
    const e = textAt(control);
    if (!e) return;
    const n = memoLines.get(control) || 0;
    e.value = n ? e.value + '\n' + line : String(line);
    memoLines.set(control, n + 1);
  },
  /**
   * @param {string} caption
   * @param {string} text
   * @param {boolean} stop
   */
  showBox: (caption, text, stop) => showBox(caption, text, stop ? 'stop' : 'information', false),
  /**
   * @param {string} caption
   * @param {string} text
   */
  showErrorBox: (caption, text) => showBox(caption, text, 'stop', true),
  endProcess,
  setClipboard,
  activePage: activePageControl,
  printRecord,
  /**
   * @param {string} caption
   * @param {string} text
   */
  // What the answer ran (a record opened over the list's values) may change the commands and the record.
  ask: (caption, text) =>
    askBox(caption, text, (yes) => {
      core.answer(yes);
      commandStateChanged();
    }),
  saveFile,
  openTextFile,
  askRecordText,
  /**
   * @param {number} control
   * @param {string} text
   */
  setFieldText(control, text) {
    const e = textAt(control);
    if (e) e.value = String(text);
  },
  showPage: showPageControl,
  listCount: list.count,
  /** @param {number} i */
  listItem: (i) => (i >= 0 && i < list.count() ? list.item(i) : ''),
  listSelected: list.selected,
  /** @param {string} text */
  listAppend: (text) => list.append(text),
  /** @param {string} lines */
  listAppendLines: (lines) => list.appendLines(lines),
  /**
   * @param {number} i
   * @param {string} text
   */
  listReplace: (i, text) => list.replace(i, text),
  /** @param {number} i */
  listDelete: (i) => list.remove(i),
  listClear: () => list.clear(),
  /** @param {number} i */
  listDeleteFrom: (i) => list.removeFrom(i),
  /** @param {number} i */
  listSelect: (i) => list.select(i),
  field: () => valueOf(textControl(LIST_FIELD)),
  /** @param {string} text */
  setField(text) {
    const e = textControl(LIST_FIELD);
    if (e) e.value = String(text);
  },
  // Whether the field's whole text, not empty, is selected (a paste then replaces it).
  fieldSelected() {
    const e = textControl(LIST_FIELD);
    return !!e && e.value.length > 0 && e.selectionStart === 0 && e.selectionEnd === e.value.length;
  },
  selectField() {
    const e = textControl(LIST_FIELD);
    if (e) selectWholeField(e);
  },
  /** @param {boolean} show */
  showWarning(show) {
    const e = ctl(LIST_WARNING);
    if (e) e.hidden = !show;
  },
  warningShown() {
    const e = ctl(LIST_WARNING);
    return !!e && !e.hidden;
  },
  focusField() {
    const e = ctl(LIST_FIELD);
    if (e) e.focus();
  },
};
