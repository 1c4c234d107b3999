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

const memoLines = new Map();
export const formView = {
  fieldText: (name) => {
    const e = ctl(name);
    return e && 'value' in e ? e.value : '';
  },
  clearMemo(name) {
    const e = ctl(name);
    if (!e) return;
    e.value = '';
    memoLines.set(name, 0);
  },
  appendLine(name, line) {
    const e = ctl(name);
    if (!e) return;
    const n = memoLines.get(name) || 0;
    e.value = n ? e.value + '\n' + line : String(line);
    memoLines.set(name, n + 1);
  },
  showBox: (caption, text, icon) => showBox(caption, text, icon, false),
  showErrorBox: (caption, text) => showBox(caption, text, 'stop', true),
  endProcess,
  setClipboard,
  // The shown tab sheet by its name, empty if none.
  activePageName,
  printRecord,
  listCount: () => list.items.length,
  listItem: (i) => (i >= 0 && i < list.items.length ? list.items[i] : ''),
  listSelected: () => list.sel,
  listAppend: (text) => list.append(text),
  listReplace: (i, text) => list.replace(i, text),
  listDelete: (i) => list.remove(i),
  listClear: () => list.clear(),
  field: () => formView.fieldText(LIST_FIELD),
  setField(text) {
    const e = ctl(LIST_FIELD);
    if (e) e.value = String(text);
  },
  // Whether the field's whole text, not empty, is selected (a paste then replaces it).
  fieldSelected() {
    const e = ctl(LIST_FIELD);
    return e && e.value.length > 0 && e.selectionStart === 0 && e.selectionEnd === e.value.length ? 1 : 0;
  },
  selectField() {
    const e = ctl(LIST_FIELD);
    if (e) e.select();
  },
  showWarning(show) {
    const e = ctl(LIST_WARNING);
    if (e) e.hidden = !show;
  },
  focusField() {
    const e = ctl(LIST_FIELD);
    if (e) e.focus();
  },
};
