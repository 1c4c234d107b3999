// @ts-check
// How texts enter the single-line fields and leave the result boxes: a pasted
// or dropped text is cut at its first line break, the keypad's decimal key
// types a point in a number field, and a double-click in a result box selects
// the blank-separated word under the pointer whole. The rules are the
// module's; the page only inserts and selects, through the browser's own
// editing where it can, so that Ctrl+Z still undoes an insertion.

import { doc } from './dom.js';
import { core } from './module-calls.js';
import { on } from './session.js';

// Inserts text over a field's selection as typing would: on the browser's
// undo stack, with the input event a typed text fires.
/** @typedef {import('./form-description').ControlDesc} ControlDesc */

/**
 * @param {HTMLInputElement} e
 * @param {string} text
 */
function insertAtSelection(e, text) {
  if (doc.activeElement !== e) e.focus({ preventScroll: true });
  let done = false;
  try {
    done = doc.execCommand('insertText', false, text);
  } catch (_) {
    // an older browser without insertText in form fields; set the text below
  }
  if (done) return;
  e.setRangeText(text, e.selectionStart ?? 0, e.selectionEnd ?? 0, 'end');
  e.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: text }));
}

// The position in a field's or a box's text under the pointer, or -1.
/**
 * @param {HTMLElement} e
 * @param {number} x
 * @param {number} y
 */
function textPositionAt(e, x, y) {
  const at = doc.caretPositionFromPoint ? doc.caretPositionFromPoint(x, y) : null;
  return at && at.offsetNode === e ? at.offset : -1;
}

// A single-line field (every Edit): the browser would join a pasted column's
// lines with spaces ("1 2"), so a text the module cuts is inserted here; one
// it leaves whole is the browser's own paste or drop. The list's field takes
// a column into the list, and the browser then inserts nothing.
/**
 * @param {HTMLInputElement} e
 * @param {ControlDesc} c
 */
export function bindEditTexts(e, c) {
  // The field keeps its text beside the insertion, but for the selection a
  // paste replaces (a drop lands beside it).
  /** @param {string} text @param {boolean} [overSelection] */
  const take = (text, overSelection = true) => {
    const replaced = overSelection ? (e.selectionEnd ?? 0) - (e.selectionStart ?? 0) : 0;
    return core.pasteField(c.index, text, e.value.length - replaced);
  };
  on(e, 'paste', (ev) => {
    if (e.readOnly || !ev.clipboardData) return;
    const text = ev.clipboardData.getData('text/plain');
    const into = take(text);
    if (into === text) return;
    ev.preventDefault();
    if (into !== null) insertAtSelection(e, into);
  });
  on(e, 'drop', (ev) => {
    if (e.readOnly || !ev.dataTransfer) return;
    const text = ev.dataTransfer.getData('text/plain');
    if (!text) return;
    const into = take(text, false);
    if (into === text) return;
    ev.preventDefault();
    if (into === null) return;
    const at = textPositionAt(e, ev.clientX, ev.clientY);
    e.focus({ preventScroll: true });
    if (at >= 0) e.setSelectionRange(at, at);
    insertAtSelection(e, into);
  });
  // With Num Lock off the key is Delete, and stays that.
  if (c.keypadDecimal)
    on(e, 'keydown', (ev) => {
      if (ev.code !== 'NumpadDecimal' || ev.key.length !== 1 || ev.isComposing) return;
      if (ev.ctrlKey || ev.altKey || ev.metaKey || e.readOnly) return;
      ev.preventDefault();
      insertAtSelection(e, c.keypadDecimal);
    });
}

// A result box (Memo): the browser's word stops at a point or a minus sign,
// so "-1.5E-5" would be copied as "1.5E"; the module names the whole word.
// The browser's double-click selection, and a drag on from it by its words,
// is widened to whole blank-separated words when the button is released,
// before the browser takes its selection as the primary selection (Firefox
// takes none that a script makes later), and again at the double-click,
// which Firefox and Chromium fire after the release.
/** @param {HTMLTextAreaElement} e */
export function bindMemoTexts(e) {
  /** @param {MouseEvent} ev */
  const widen = (ev) => {
    if (ev.button !== 0 || ev.detail !== 2) return;
    // Without the blanks a browser's word may take along after it.
    const blank = (/** @type {number} */ i) => /[ \t\r\n]/.test(e.value[i]);
    let start = e.selectionStart;
    let end = e.selectionEnd;
    while (start < end && blank(start)) start++;
    while (end > start && blank(end - 1)) end--;
    if (start === end) {
      let at = textPositionAt(e, ev.clientX, ev.clientY);
      if (at < 0) at = start;
      const word = core.blankWord(e.value, at);
      if (word) e.setSelectionRange(word.begin, word.end);
      return;
    }
    const first = core.blankWord(e.value, start);
    const last = core.blankWord(e.value, end - 1);
    if (!first || !last) return;
    const begin = Math.min(first.begin, start);
    const stop = Math.max(last.end, end);
    if (begin !== e.selectionStart || stop !== e.selectionEnd) e.setSelectionRange(begin, stop, e.selectionDirection);
  };
  on(e, 'mouseup', widen);
  on(e, 'dblclick', widen);
}
