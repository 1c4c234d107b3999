// @ts-check
// formView, the page as the module sees it: the C++ handlers call these
// functions to read fields, fill the result boxes, show boxes, change the
// list, copy and end. This is the only surface the module knows, so the page
// can change everything behind it without the handlers noticing.

import { showBox } from './boxes.js';
import { setClipboard } from './clipboard.js';
import { LIST_FIELD, LIST_WARNING, ctl } from './controls.js';
import { endProcess } from './end.js';
import { list } from './list.js';
import { printRecord } from './record.js';
import { activePageName } from './tabs.js';

// A field's or a result box's element: both hold their text as value.
/** @param {string} name */
const textControl = (name) => /** @type {HTMLInputElement | HTMLTextAreaElement | null} */ (ctl(name));

/** @type {Map<string, number>} */
const memoLines = new Map();
export const formView = {
  /** @param {string} name */
  fieldText: (name) => {
    const e = textControl(name);
    return e && 'value' in e ? e.value : '';
  },
  /** @param {string} name */
  clearMemo(name) {
    const e = textControl(name);
    if (!e) return;
    e.value = '';
    memoLines.set(name, 0);
  },
  /**
   * @param {string} name
   * @param {string} line
   */
  appendLine(name, line) {
    const e = textControl(name);
    if (!e) return;
    const n = memoLines.get(name) || 0;
    e.value = n ? e.value + '\n' + line : String(line);
    memoLines.set(name, n + 1);
  },
  /**
   * @param {string} caption
   * @param {string} text
   * @param {string} icon
   */
  showBox: (caption, text, icon) => showBox(caption, text, icon, false),
  /**
   * @param {string} caption
   * @param {string} text
   */
  showErrorBox: (caption, text) => showBox(caption, text, 'stop', true),
  endProcess,
  setClipboard,
  // The shown tab sheet by its name, empty if none.
  activePageName,
  printRecord,
  listCount: () => list.items.length,
  /** @param {number} i */
  listItem: (i) => (i >= 0 && i < list.items.length ? list.items[i] : ''),
  listSelected: () => list.sel,
  /** @param {string} text */
  listAppend: (text) => list.append(text),
  /**
   * @param {number} i
   * @param {string} text
   */
  listReplace: (i, text) => list.replace(i, text),
  /** @param {number} i */
  listDelete: (i) => list.remove(i),
  listClear: () => list.clear(),
  field: () => formView.fieldText(LIST_FIELD),
  /** @param {string} text */
  setField(text) {
    const e = textControl(LIST_FIELD);
    if (e) e.value = String(text);
  },
  // Whether the field's whole text, not empty, is selected (a paste then replaces it).
  fieldSelected() {
    const e = textControl(LIST_FIELD);
    return e && e.value.length > 0 && e.selectionStart === 0 && e.selectionEnd === e.value.length ? 1 : 0;
  },
  selectField() {
    const e = textControl(LIST_FIELD);
    if (e) e.select();
  },
  /** @param {number} show */
  showWarning(show) {
    const e = ctl(LIST_WARNING);
    if (e) e.hidden = !show;
  },
  focusField() {
    const e = ctl(LIST_FIELD);
    if (e) e.focus();
  },
};
