// @ts-check
// A file the module saves. Where the browser has the File System Access
// API's save picker, the user chooses where, as on the desktop; elsewhere
// the file is handed to the browser as a download, which the browser saves
// where the user keeps downloads, or asks where, as it is set.

import { showBox } from './boxes.js';
import { doc, make } from './dom.js';
import { hasEnded } from './session.js';

// Long enough for every browser to have taken the file before the address is
// given up; Firefox cancels a download whose address is revoked at once.
const KEEP_ADDRESS_MS = 60_000;

// What a name's ending makes of the file: its type, and what a picker calls it.
/** @param {string} name */
function kindOf(name) {
  if (/\.csv$/i.test(name)) return { type: 'text/csv', ending: '.csv', description: 'CSV-Datei' };
  return { type: 'text/plain', ending: '.txt', description: 'Textdatei' };
}

/**
 * @param {string} name
 * @param {Blob} blob
 */
function download(name, blob) {
  const url = URL.createObjectURL(blob);
  const link = make('a', { href: url, download: name, hidden: '' });
  doc.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), KEEP_ADDRESS_MS);
}

/**
 * @typedef {object} SaveHandle
 * @property {string} name
 * @property {() => Promise<{ write(data: Blob): Promise<void>, close(): Promise<void> }>} createWritable
 */

// The picker's answer: the file written there, a cancel left alone, a
// picker the browser refuses here (no user's action before it, a frame
// that may not) handed over as a download instead, and a file that cannot
// be written said in a box, under the dialog's caption.
/**
 * @param {string} caption
 * @param {string} name
 * @param {Blob} blob
 * @param {(options: object) => Promise<SaveHandle>} picker
 */
async function saveWithPicker(caption, name, blob, picker) {
  const kind = kindOf(name);
  /** @type {SaveHandle} */
  let handle;
  try {
    handle = await picker({ suggestedName: name, types: [{ description: kind.description, accept: { [kind.type]: [kind.ending] } }] });
  } catch (e) {
    if (e instanceof DOMException && e.name === 'AbortError') return;
    download(name, blob);
    return;
  }
  try {
    const writable = await handle.createWritable();
    await writable.write(blob);
    await writable.close();
  } catch (e) {
    if (hasEnded()) return;
    const reason = e instanceof Error && e.message ? e.message : String(e);
    showBox(caption, `Die Datei „${handle.name}“ konnte nicht geschrieben werden:\n${reason}`, 'stop', false);
  }
}

/**
 * @param {string} caption the save dialog's
 * @param {string} name the file name suggested
 * @param {string} text
 */
export function saveFile(caption, name, text) {
  name = String(name);
  const blob = new Blob([String(text)], { type: kindOf(name).type + ';charset=utf-8' });
  const picker = /** @type {{ showSaveFilePicker?: (options: object) => Promise<SaveHandle> }} */ (/** @type {unknown} */ (window)).showSaveFilePicker;
  if (typeof picker === 'function') void saveWithPicker(String(caption), name, blob, (options) => picker.call(window, options));
  else download(name, blob);
}
