// @ts-check
// What the user does to the list: the mouse selects and double-click edits,
// the keys select, delete, edit, copy, paste and open the context menu (touch
// is in touch.js, which calls the same handlers). Kept
// apart from the list's state (list.js) because every change but the
// selection goes to the module, which then changes the list through formView.

import { withCopyEvent } from './clipboard.js';
import { doc } from './dom.js';
import { contextMenuOpen, openContextMenu } from './list-context-menu.js';
import { pasteOntoListFromClipboard } from './list-paste.js';
import { list } from './list.js';
import { core } from './module-calls.js';
import { selectAsText } from './primary-selection.js';
import { on } from './session.js';

let rightPressed = false;
let pasteAwaited = false;

// The index of the item an event's target lies in, -1 outside the items.
/**
 * @param {HTMLElement} box
 * @param {EventTarget | null} target
 */
export function itemIndex(box, target) {
  const o = target instanceof Element ? target.closest('[role="option"]') : null;
  return o && o.parentNode === box ? Array.prototype.indexOf.call(box.children, o) : -1;
}

// A press of either button, and a long press by touch: the item under it
// selected and the list focused.
/**
 * @param {HTMLElement} box
 * @param {EventTarget | null} target
 */
export function pressList(box, target) {
  const i = itemIndex(box, target);
  if (i >= 0) list.select(i);
  list.flushScroll();
  box.focus({ preventScroll: true });
  offerSelected();
}

// The selected value as the page's selection, for the primary selection.
function offerSelected() {
  if (list.selected() >= 0) selectAsText(list.item(list.selected()));
}

// A double-click, and a double tap: the item under it opened for editing.
/**
 * @param {HTMLElement} box
 * @param {EventTarget | null} target
 */
export function openListItem(box, target) {
  if (itemIndex(box, target) >= 0) core.listOpen();
}

/** @param {HTMLElement} box */
export function bindList(box) {
  on(box, 'mousedown', (e) => {
    rightPressed = e.button === 2;
    if (e.button !== 0 && e.button !== 2) return;
    pressList(box, e.target);
    e.preventDefault();
  });
  on(box, 'dblclick', (e) => openListItem(box, e.target));
  on(box, 'keydown', (e) => {
    const n = list.count();
    const ctrl = e.ctrlKey || e.metaKey;
    if (ctrl && !e.altKey && !e.shiftKey && (e.key === 'c' || e.key === 'C' || e.key === 'Insert')) {
      e.preventDefault();
      core.copy(false);
      return;
    }
    // Firefox gives Shift+Insert on the list no paste event: then the list
    // reads the clipboard itself, once the key's own paste has not come.
    if ((ctrl && !e.shiftKey && (e.key === 'v' || e.key === 'V')) || (e.shiftKey && !ctrl && e.key === 'Insert')) {
      if (e.altKey) return;
      pasteAwaited = true;
      setTimeout(() => {
        if (!pasteAwaited) return;
        pasteAwaited = false;
        pasteOntoListFromClipboard();
      }, 0);
      return;
    }
    if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
      e.preventDefault();
      openContextMenu(null);
      return;
    }
    if (e.altKey || ctrl) return;
    const sel = list.selected();
    const moves = {
      ArrowDown: sel + 1,
      ArrowUp: sel < 0 ? 0 : sel - 1,
      Home: 0,
      End: n - 1,
      PageDown: sel + list.rows() - 1,
      PageUp: sel - list.rows() + 1,
    };
    if (e.key in moves) {
      e.preventDefault();
      if (n) list.select(Math.max(0, Math.min(n - 1, moves[/** @type {keyof moves} */ (e.key)])));
      list.flushScroll();
      offerSelected();
    } else if (e.key === 'Delete') {
      e.preventDefault();
      core.listDelete();
    } else if (e.key === 'Enter') {
      e.preventDefault();
      if (list.selected() >= 0) core.listOpen();
    }
  });
  // Copy from the browser's own menu while the list has the focus.
  on(box, 'copy', (e) => {
    withCopyEvent(e, () => core.copy(false));
    e.preventDefault();
  });
  // A column pasted onto the list, as into its field. The paste event comes
  // to the list in Chromium and to the body in Firefox, which has no editable
  // element to give it to; so it is heard on the document while the list has
  // the focus.
  on(doc, 'paste', (e) => {
    if (doc.activeElement !== box || e.defaultPrevented) return;
    pasteAwaited = false;
    e.preventDefault();
    core.pasteList(e.clipboardData ? e.clipboardData.getData('text/plain') : '');
  });
  on(box, 'contextmenu', (e) => {
    e.preventDefault();
    if (contextMenuOpen()) return;
    openContextMenu(rightPressed ? { x: e.clientX, y: e.clientY } : null);
    rightPressed = false;
  });
}
