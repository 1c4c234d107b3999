// @ts-check
// The form description the build wrote into the page (web/build-page.mjs),
// the same the module gives, read at once so that the window is built while
// the module is still compiling; null where the page holds none, and then
// the module's is taken once it has loaded.

import { doc } from './dom.js';

/** @returns {import('./form-description').FormDescription | null} */
export function formInPage() {
  const block = doc.getElementById('form-description');
  return block && block.textContent ? JSON.parse(block.textContent) : null;
}
