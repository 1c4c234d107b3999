// @ts-check
// On Linux the browsers fill the primary selection (a middle-click pastes it
// into another program) from the page's selection, but not from every
// selection a script makes: Firefox takes one made by its own editing
// commands or by Selection.modify, not by setSelectionRange, select() or a
// range; Chromium takes a script's selection while it handles the user's
// key or click. Where the page selects by itself, it selects in those ways,
// so that the primary selection holds exactly what is shown selected.

import { doc, make } from './dom.js';

// A focused field's whole text selected as its select-all command does; an
// unfocused field's as select() does, for when it takes the focus.
/** @param {HTMLInputElement | HTMLTextAreaElement} e */
export function selectWholeField(e) {
  if (doc.activeElement === e && e.value.length > 0) {
    try {
      if (doc.execCommand('selectAll')) return;
    } catch (_) {
      // a browser without the command: select() below
    }
  }
  e.select();
}

// The list's items cannot be selected as text (a long press on one opens the
// list's menu), so the selected value's text is the page's selection in a
// copy of it that is laid out but never seen. The list keeps the focus.
/** @type {HTMLElement | null} */
let mirror = null;

/** @param {string} text */
export function selectAsText(text) {
  const sel = doc.getSelection();
  if (!sel || !text) return;
  if (!mirror) {
    mirror = make('span', { 'aria-hidden': 'true', 'data-primary': '' });
    Object.assign(mirror.style, {
      position: 'fixed', left: '0', top: '0', width: '1px', height: '1px', overflow: 'hidden',
      opacity: '0', whiteSpace: 'pre', pointerEvents: 'none', userSelect: 'text', webkitUserSelect: 'text',
    });
    doc.body.append(mirror);
  }
  mirror.textContent = text;
  const t = /** @type {Text} */ (mirror.firstChild);
  // All but the last character as a range, the last by Selection.modify,
  // which Firefox counts as the user's.
  sel.setBaseAndExtent(t, 0, t, t.length - 1);
  try {
    sel.modify('extend', 'forward', 'character');
  } catch (_) {
    // no modify: the range alone
  }
  if (sel.toString() !== text) sel.setBaseAndExtent(t, 0, t, t.length);
}
