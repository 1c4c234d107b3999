// @ts-check
// Ctrl+Z in the list's field or on the list first goes to the module, which
// takes back a column paste that was the last change; otherwise it is the
// field's own undo. Whatever the user changes in the field ends that chance.

import { core } from './module-calls.js';
import { on } from './session.js';

/** @param {KeyboardEvent} e */
const isUndoKey = (e) =>
  (e.ctrlKey || e.metaKey) && !e.altKey && !e.shiftKey && (e.key === 'z' || e.key === 'Z');

/** @param {Event} e */
function offerUndo(e) {
  if (e.defaultPrevented) return;
  if (core.listUndo()) e.preventDefault();
}

// The field: its keys, the browser's own undo (its menu's command comes as
// an input of type historyUndo) and the user's edits.
/** @param {HTMLInputElement} field */
export function bindFieldUndo(field) {
  on(field, 'keydown', (e) => {
    if (isUndoKey(e)) offerUndo(e);
  });
  on(field, 'beforeinput', (e) => {
    if (e.inputType === 'historyUndo') offerUndo(e);
  });
  on(field, 'input', () => core.listFieldEdited());
}

// The list, which has nothing of its own to undo.
/** @param {HTMLElement} box */
export function bindListUndo(box) {
  on(box, 'keydown', (e) => {
    if (isUndoKey(e)) {
      e.preventDefault();
      core.listUndo();
    }
  });
}
