// @ts-check
// A file the module saves, handed to the browser as a download: the browser
// then saves it where the user keeps downloads, or asks where, as it is set.

import { doc, make } from './dom.js';

// Long enough for every browser to have taken the file before the address is
// given up; Firefox cancels a download whose address is revoked at once.
const KEEP_ADDRESS_MS = 60_000;

/**
 * @param {string} name the file name suggested
 * @param {string} text
 */
export function saveFile(name, text) {
  const url = URL.createObjectURL(new Blob([String(text)], { type: 'text/csv;charset=utf-8' }));
  const link = make('a', { href: url, download: String(name), hidden: '' });
  doc.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), KEEP_ADDRESS_MS);
}
