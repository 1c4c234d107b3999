// The list's context menu, "Wert kopieren", "Alle Werte kopieren" and
// "Einfügen": made on first use, the copies enabled as the module says it can
// copy, and opened at the mouse or, from the keyboard, under the selected
// value. A menu of its own rather than the browser's, because the copy and
// the paste go through the module.

import { LIST, ctl } from './controls.js';
import { doc, make } from './dom.js';
import { pasteOntoListFromClipboard } from './list-paste.js';
import { list } from './list.js';
import { moveInMenu } from './menu-walk.js';
import { core } from './module-calls.js';
import { on } from './session.js';

let contextMenu = null;

export const contextMenuOpen = () => !!contextMenu && !contextMenu.hidden;

export function openContextMenu(at) {
  if (!contextMenu) {
    contextMenu = make('div', { class: 'popup contextmenu', role: 'menu', 'aria-label': 'Messwerte', hidden: '' });
    // [text, what it does]: a copy of one value or all (as core.copy names
    // them), or the clipboard pasted as a column.
    const entries = [
      ['Wert kopieren', '0'],
      ['Alle Werte kopieren', '1'],
      ['Einfügen', 'paste'],
    ].map(([text, action]) => {
      const item = make('div', { class: 'menuentry', role: 'menuitem', tabindex: '-1' }, text);
      item.dataset.action = action;
      return item;
    });
    contextMenu.append(...entries);
    const run = (item) => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      closeContextMenu(true);
      if (item.dataset.action === 'paste') pasteOntoListFromClipboard();
      else core.copy(Number(item.dataset.action));
    };
    on(contextMenu, 'click', (e) => {
      const item = e.target.closest('[role="menuitem"]');
      if (item) run(item);
    });
    on(contextMenu, 'mousedown', (e) => e.preventDefault());
    // The menu key's own contextmenu event reaches the menu once it has the focus.
    on(contextMenu, 'contextmenu', (e) => e.preventDefault());
    on(contextMenu, 'mouseover', (e) => {
      const item = e.target.closest('[role="menuitem"]');
      if (item) item.focus();
    });
    on(contextMenu, 'keydown', (e) => {
      if (moveInMenu([...contextMenu.children], e.key)) {
        e.preventDefault();
      } else if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (doc.activeElement.parentNode === contextMenu) run(doc.activeElement);
      } else if (e.key === 'Escape' || e.key === 'Tab' || e.key === 'ContextMenu') {
        e.preventDefault();
        closeContextMenu(true);
      }
    });
    on(contextMenu, 'focusout', (e) => {
      if (!contextMenu.contains(e.relatedTarget)) closeContextMenu(false);
    });
    ctl(LIST).closest('.window').appendChild(contextMenu);
  }
  [...contextMenu.children].forEach((item) => {
    const can = item.dataset.action === 'paste' || core.canCopy(Number(item.dataset.action));
    item.setAttribute('aria-disabled', can ? 'false' : 'true');
  });
  if (!at) {
    const box = ctl(LIST).getBoundingClientRect();
    const sel = list.el.children[list.sel];
    const r = sel ? sel.getBoundingClientRect() : box;
    at = { x: box.left + 8, y: Math.min(Math.max(r.bottom, box.top), box.bottom) };
  }
  contextMenu.hidden = false;
  const w = contextMenu.offsetWidth;
  const h = contextMenu.offsetHeight;
  contextMenu.style.left = Math.max(0, Math.min(at.x, innerWidth - w)) + 'px';
  contextMenu.style.top = Math.max(0, Math.min(at.y, innerHeight - h)) + 'px';
  contextMenu.firstChild.focus();
}

function closeContextMenu(refocus) {
  if (!contextMenu || contextMenu.hidden) return;
  contextMenu.hidden = true;
  if (refocus) list.el.focus({ preventScroll: true });
}

// A press of the mouse anywhere else closes the menu, as a click beside it does.
export function closeContextMenuOutside(e) {
  if (contextMenu && !contextMenu.hidden && !contextMenu.contains(e.target)) closeContextMenu(false);
}
