// @ts-check
// Keys that work wherever the focus is in the window: a menu command's own
// key (Ctrl+P), F10 and Alt+letter to the menu bar, Ctrl+Tab and
// Ctrl+PageDown to turn the page. Listened for on
// the document, after the control that has the focus has had its chance; a
// modal box keeps them from the window behind it.

import { commandEnabled, commandForKeys } from './commands.js';
import { doc } from './dom.js';
import { activateEntry, enterMenubar, openMenuWithKey } from './menubar-keys.js';
import { hasEnded } from './session.js';
import { turnPage } from './tabs.js';

// A command's key, wherever the focus is: the command runs if it can, and the
// browser's own meaning of the key (Ctrl+P: printing the window) never
// applies. Whether the key was a command's.
/**
 * @param {KeyboardEvent} e
 * @param {boolean} blocked
 */
function runShortCut(e, blocked) {
  const desc = commandForKeys(e);
  if (!desc) return false;
  e.preventDefault();
  if (!blocked && commandEnabled(desc)) activateEntry(desc);
  return true;
}

/** @param {KeyboardEvent} e */
export function onWindowKey(e) {
  if (hasEnded() || e.defaultPrevented) return;
  const boxOpen = !!doc.querySelector('dialog.box:modal');
  if (runShortCut(e, boxOpen) || boxOpen) return;
  const plain = !e.ctrlKey && !e.altKey && !e.metaKey;
  if (e.key === 'F10' && plain && !e.shiftKey) {
    e.preventDefault();
    enterMenubar(0, false, false);
    return;
  }
  if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
    if (openMenuWithKey(e.code.slice(3).toLowerCase())) e.preventDefault();
    return;
  }
  if (e.ctrlKey && !e.altKey && !e.metaKey) {
    if (e.key === 'Tab') {
      e.preventDefault();
      turnPage(e.shiftKey ? -1 : 1);
    } else if (e.key === 'PageDown' || e.key === 'PageUp') {
      e.preventDefault();
      turnPage(e.key === 'PageDown' ? 1 : -1);
    }
  }
}
