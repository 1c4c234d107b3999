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

import { app, doc, make, root } from './dom.js';
import { core } from './module-calls.js';
import { on } from './session.js';

/** @type {HTMLElement | null} */
let recordEl = null;

export function buildRecord() {
  recordEl = make('div', { class: 'record', id: 'record', 'aria-hidden': 'true' });
  doc.body.appendChild(recordEl);
  on(window, 'beforeprint', setWindowAside);
  on(window, 'afterprint', putWindowBack);
  // Should a browser never say its print is over, the first key or click brings the window back.
  on(window, 'pointerdown', putWindowBack, { capture: true });
  on(window, 'keydown', putWindowBack, { capture: true });
  on(window, 'focus', putWindowBack, { capture: true });
}

// While the record prints, the window is out of the document: a browser lays
// out (or copies, for its preview) for print what the document holds even
// where print does not show it, and a list of 100,000 values made a one-page
// print take seconds and hundreds of megabytes. Where each control was
// scrolled, the page's scroll and the focus come back with it. Not while a
// modal box is open, which would come back without its modality.
/** @type {{ mark: Comment, focus: Element | null, scrolls: [Element, number, number][], page: [number, number] } | null} */
let aside = null;
function setWindowAside() {
  if (aside || !root.dataset.record || !app.isConnected || doc.querySelector('dialog:modal')) return;
  /** @type {[Element, number, number][]} */
  const scrolls = [];
  for (const e of [app, ...app.querySelectorAll('.client, .c, textarea')])
    if (e.scrollTop || e.scrollLeft) scrolls.push([e, e.scrollTop, e.scrollLeft]);
  aside = { mark: doc.createComment('app'), focus: doc.activeElement, scrolls, page: [window.scrollX, window.scrollY] };
  app.replaceWith(aside.mark);
}
function putWindowBack() {
  if (!aside) return;
  const { mark, focus, scrolls, page } = aside;
  aside = null;
  mark.replaceWith(app);
  for (const [e, top, left] of scrolls) {
    e.scrollTop = top;
    e.scrollLeft = left;
  }
  window.scrollTo(page[0], page[1]);
  if (focus instanceof HTMLElement && focus.isConnected) focus.focus({ preventScroll: true });
}

// The pages as the module cut them: lines joined by line feeds, pages by form
// feeds. Each page's text ends in a line feed but the last, so that the
// element's text is the printed lines, one a line. Each page's foot, which
// names the program, its version, the record's ID and the page, is the
// page's attribute, which the print style shows at the page's foot.
/**
 * @param {string} pages
 * @param {string} [feet] joined by form feeds as the pages are
 */
function showPages(pages, feet = '') {
  if (!recordEl) return;
  pages = String(pages || '');
  const blocks = pages ? pages.split('\f') : [];
  const footOf = String(feet || '').split('\f');
  recordEl.replaceChildren(
    ...blocks.map((text, i) => {
      const block = make('div', { class: 'record-page' }, i < blocks.length - 1 ? text + '\n' : text);
      if (footOf[i]) block.dataset.foot = footOf[i];
      return block;
    }),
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
  if (count) showPages(tooLongNotice(count));
  else showPages(pages, pages ? core.recordFeet() : '');
}

// Drucken…: the browser's print of the record, looked up when called so that
// the browser's own print dialog (or a test's stand-in) is what runs. The
// browser's print returns when its dialog has closed; a long record's pages
// are dropped again then.
/**
 * @param {string} pages
 * @param {string} feet
 */
export function printRecord(pages, feet) {
  showPages(pages, feet);
  setWindowAside();
  try {
    window.print();
  } finally {
    putWindowBack();
    refreshRecord();
  }
}

export function dropRecord() {
  putWindowBack();
  showPages('');
  if (recordEl) recordEl.remove();
  recordEl = null;
}
