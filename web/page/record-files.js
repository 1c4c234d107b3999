// @ts-check
// Record files coming into the page: the file picker of "Protokoll öffnen…"
// and of the check box's "Datei öffnen…", and a file dropped on the page.
// Each file is read as its bytes, which go to the module as they are, so
// that the record it reads is the file's own text, as on the desktop; one
// larger than the module's limit is not read at all, and the module hears
// why. The module runs what the menu item asked for with it.

import { recordTextBox } from './boxes.js';
import { commandStateChanged } from './commands.js';
import { doc, make } from './dom.js';
import { core } from './module-calls.js';
import { hasEnded, on } from './session.js';

/** @type {HTMLInputElement | null} */
let picker = null;
// What runs with the file the user picks next. A cancelled picker leaves it:
// only the next pick, which replaces it, can bring a file.
/** @type {((file: File) => void) | null} */
let onPicked = null;

export function buildRecordFiles() {
  picker = make('input', { type: 'file', id: 'record-file', accept: '.txt,text/plain', hidden: '', 'aria-hidden': 'true' });
  doc.body.appendChild(picker);
  const input = picker;
  on(input, 'change', () => {
    const file = input.files && input.files[0];
    const run = onPicked;
    onPicked = null;
    input.value = '';
    if (file && run) run(file);
  });
  on(doc, 'dragover', onDragOver);
  on(doc, 'drop', onDrop);
}

export function dropRecordFiles() {
  if (picker) picker.remove();
  picker = null;
  onPicked = null;
}

// The picker opened; `picked` runs once with the file chosen, never when
// the user cancels. Called from the user's click or key, which a browser
// asks of a picker.
/** @param {(file: File) => void} picked */
function pick(picked) {
  if (!picker || hasEnded()) return;
  onPicked = picked;
  picker.value = '';
  picker.click();
}

// A file, or a check box's text, to the module; an opened record has been
// calculated again afterwards, which changes the commands and the record.
/**
 * @param {boolean} dropped
 * @param {string} name
 * @param {Uint8Array} bytes
 * @param {string} reason
 */
function opened(dropped, name, bytes, reason) {
  core.fileOpened(dropped, name, bytes, reason);
  commandStateChanged();
}

// The file read and handed to the module, or why it was not read: the
// module's own reason for one too large, the browser's for a failed read.
/**
 * @param {File} file
 * @param {boolean} dropped
 */
async function hand(file, dropped) {
  if (file.size > core.recordFileLimit()) {
    opened(dropped, file.name, new Uint8Array(0), core.recordFileTooLarge());
    return;
  }
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (e) {
    const reason = e instanceof Error && e.message ? e.message : String(e);
    opened(dropped, file.name, new Uint8Array(0), reason || 'Die Datei lässt sich nicht lesen.');
    return;
  }
  opened(dropped, file.name, bytes, '');
}

// "Protokoll öffnen…": the file chosen goes to the open.
export function openTextFile() {
  pick((file) => void hand(file, false));
}

const encoder = new TextEncoder();

// "Protokoll prüfen…": the box; its text, or the file opened from it, goes to the check.
/** @param {string} caption */
export function askRecordText(caption) {
  recordTextBox(
    caption,
    (text) => opened(false, '', encoder.encode(text), ''),
    (close) =>
      pick((file) => {
        close();
        void hand(file, false);
      }),
  );
}

// A drag that carries files: the page takes them (the browser would open
// the file in the page's place), except over a modal box, which blocks the
// window behind it.
/** @param {DragEvent} e */
const carriesFiles = (e) => !!e.dataTransfer && Array.from(e.dataTransfer.types).includes('Files');
const blocked = () => !!doc.querySelector('dialog.box:modal');

/** @param {DragEvent} e */
function onDragOver(e) {
  if (hasEnded() || !carriesFiles(e)) return;
  e.preventDefault();
  if (e.dataTransfer) e.dataTransfer.dropEffect = blocked() ? 'none' : 'copy';
}

// A file dropped anywhere on the page opens as "Protokoll öffnen…" opens
// it; of several, the first.
/** @param {DragEvent} e */
function onDrop(e) {
  if (hasEnded() || !carriesFiles(e)) return;
  e.preventDefault();
  const file = e.dataTransfer && e.dataTransfer.files[0];
  if (!file || blocked()) return;
  void hand(file, true);
}
