// @ts-check
// The record of the shown page's last calculation, kept in an element that
// only print shows: the window is printed as the record, whether printing
// starts with Drucken… or from the browser's own menu. Without a record the
// element is empty and the window prints as it looks.

import { doc, make, root } from './dom.js';
import { core } from './module-calls.js';

/** @type {HTMLPreElement | null} */
let recordEl = null;

export function buildRecord() {
  recordEl = make('pre', { class: 'record', id: 'record', 'aria-hidden': 'true' });
  doc.body.appendChild(recordEl);
}

/** @param {string} text */
function showRecord(text) {
  if (!recordEl) return;
  text = String(text || '');
  recordEl.textContent = text;
  if (text) root.dataset.record = '1';
  else delete root.dataset.record;
}

export function refreshRecord() {
  showRecord(core.record());
}

// Drucken…: the browser's print of the record, looked up when called so that
// the browser's own print dialog (or a test's stand-in) is what runs.
/** @param {string} text */
export function printRecord(text) {
  showRecord(text);
  window.print();
}

export function dropRecord() {
  showRecord('');
  if (recordEl) recordEl.remove();
  recordEl = null;
}
