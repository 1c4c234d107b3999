// @ts-check
// The clipboard read for the list's "Einfügen" and where the browser gives a
// key no paste event; a browser that refuses says so, and Ctrl+V still works.

import { showBox } from './boxes.js';
import { doc } from './dom.js';
import { core } from './module-calls.js';

export function pasteOntoListFromClipboard() {
  const refused = () =>
    showBox(
      doc.title,
      'Der Browser gibt die Zwischenablage hier nicht frei. Mit Strg+V in der Liste lässt sich einfügen.',
      'information',
      false,
    );
  if (!navigator.clipboard || !navigator.clipboard.readText) {
    refused();
    return;
  }
  navigator.clipboard.readText().then((text) => core.pasteList(text), refused);
}
