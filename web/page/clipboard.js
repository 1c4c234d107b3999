// @ts-check
// Putting text on the clipboard for the module's copy handlers. It has its own
// file because of the one trick it needs: from file:// the asynchronous
// clipboard is often refused, while a copy event inside the user's gesture
// always works.

import { doc } from './dom.js';

// Inside a user gesture a copy event carries the text on every page, file://
// included; the asynchronous clipboard is the fallback where that fails.
/** @type {ClipboardEvent | null} */
let copyEvent = null;

// Runs fn with the copy event the browser has fired, so that what the module
// copies meanwhile goes into that event.
/**
 * @param {ClipboardEvent} event
 * @param {() => void} fn
 */
export function withCopyEvent(event, fn) {
  copyEvent = event;
  try {
    fn();
  } finally {
    copyEvent = null;
  }
}

/** @param {string} text */
export function setClipboard(text) {
  text = String(text);
  if (copyEvent) {
    copyEvent.clipboardData?.setData('text/plain', text);
    copyEvent.preventDefault();
    return;
  }
  let done = false;
  /** @param {ClipboardEvent} e */
  const onCopy = (e) => {
    e.clipboardData?.setData('text/plain', text);
    e.preventDefault();
    e.stopImmediatePropagation();
    done = true;
  };
  doc.addEventListener('copy', onCopy, true);
  try {
    doc.execCommand('copy');
  } catch (_) {
    // some browsers throw outside a gesture; the fallback below tries again
  } finally {
    doc.removeEventListener('copy', onCopy, true);
  }
  if (!done && navigator.clipboard && navigator.clipboard.writeText)
    navigator.clipboard.writeText(text).catch(() => {});
}
