// @ts-check
// The record of the shown page's last calculation, kept in an element that
// only print shows: the window is printed as the record, whether printing
// starts with Drucken… or from the browser's own menu. Without a record the
// element is empty and the window prints as it looks.
//
// The module gives the record cut into its printed lines and pages, as it
// counted them; each page is a block of its own that ends the paper's page,
// so the browser lays out one page's text at a time and prints exactly the
// pages counted. A record of more pages than are printed unasked is never
// kept here: the browser's own menu, which cannot be stopped, then prints one
// page that says how to print it, and Drucken… asks first and lays the pages
// out only for its print.

import { doc, make, root } from './dom.js';
import { core } from './module-calls.js';

/** @type {HTMLElement | null} */
let recordEl = null;

export function buildRecord() {
  recordEl = make('div', { class: 'record', id: 'record', 'aria-hidden': 'true' });
  doc.body.appendChild(recordEl);
}

// The pages as the module cut them: lines joined by line feeds, pages by form
// feeds. Each page's text ends in a line feed but the last, so that the
// element's text is the printed lines, one a line.
/** @param {string} pages */
function showPages(pages) {
  if (!recordEl) return;
  pages = String(pages || '');
  const blocks = pages ? pages.split('\f') : [];
  recordEl.replaceChildren(
    ...blocks.map((text, i) => make('div', { class: 'record-page' }, i < blocks.length - 1 ? text + '\n' : text)),
  );
  if (pages) root.dataset.record = '1';
  else delete root.dataset.record;
}

/** @param {number} count */
const tooLongNotice = (count) =>
  `Das Protokoll umfasst ${count} Seiten und wird nur über Datei → „Drucken…“ (Strg+P) gedruckt.`;

// What the browser's own print shows now: the record, or for one too long the
// notice in its place.
export function refreshRecord() {
  const pages = core.record();
  const count = pages ? 0 : core.recordPages();
  showPages(count ? tooLongNotice(count) : pages);
}

// Drucken…: the browser's print of the record, looked up when called so that
// the browser's own print dialog (or a test's stand-in) is what runs. The
// browser's print returns when its dialog has closed; a long record's pages
// are dropped again then.
/** @param {string} pages */
export function printRecord(pages) {
  showPages(pages);
  try {
    window.print();
  } finally {
    refreshRecord();
  }
}

export function dropRecord() {
  showPages('');
  if (recordEl) recordEl.remove();
  recordEl = null;
}
