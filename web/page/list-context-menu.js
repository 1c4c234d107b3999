// @ts-check
// The list's context menu, "Wert kopieren", "Alle Werte kopieren", "Werte
// exportieren…" and "Einfügen": made on first use, the copies and the export
// enabled as the module says it can, and opened at the mouse or, from the
// keyboard, under the selected value. Each entry's access key is underlined
// and runs it, the desktop's letters. A menu of its own rather than the
// browser's, because the copy, the export and the paste go through the module.

import { LIST, ctl } from './controls.js';
import { doc, make } from './dom.js';
import { pasteOntoListFromClipboard } from './list-paste.js';
import { list } from './list.js';
import { moveInMenu } from './menu-walk.js';
import { core } from './module-calls.js';
import { on } from './session.js';

/** @type {HTMLElement | null} */
let contextMenu = null;

export const contextMenuOpen = () => !!contextMenu && !contextMenu.hidden;

/** @param {{ x: number, y: number } | null} at */
export function openContextMenu(at) {
  if (!contextMenu) {
    const menu = make('div', { class: 'popup contextmenu', role: 'menu', 'aria-label': 'Messwerte', hidden: '' });
    // [text, its access key, what it does]: a copy of one value ('0') or all
    // ('1', core.copy's all), the values saved as a file, or the clipboard
    // pasted as a column.
    const entries = /** @type {const} */ ([
      ['Wert kopieren', 'W', '0'],
      ['Alle Werte kopieren', 'A', '1'],
      ['Werte exportieren…', 'x', 'export'],
      ['Einfügen', 'E', 'paste'],
    ]).map(([text, key, action]) => {
      const item = make('div', { class: 'menuentry', role: 'menuitem', tabindex: '-1', 'aria-keyshortcuts': key.toUpperCase() });
      const at = text.indexOf(key);
      item.append(text.slice(0, at), make('u', null, key), text.slice(at + 1));
      item.dataset.action = action;
      item.dataset.key = key.toLowerCase();
      return item;
    });
    menu.append(...entries);
    /** @param {HTMLElement} item */
    const run = (item) => {
      if (item.getAttribute('aria-disabled') === 'true') return;
      closeContextMenu(true);
      if (item.dataset.action === 'paste') pasteOntoListFromClipboard();
      else if (item.dataset.action === 'export') core.exportValues();
      else core.copy(item.dataset.action === '1');
    };
    /** @param {EventTarget | null} target */
    const itemAt = (target) =>
      target instanceof Element ? /** @type {HTMLElement | null} */ (target.closest('[role="menuitem"]')) : null;
    on(menu, 'click', (e) => {
      const item = itemAt(e.target);
      if (item) run(item);
    });
    on(menu, 'mousedown', (e) => e.preventDefault());
    // The menu key's own contextmenu event reaches the menu once it has the focus.
    on(menu, 'contextmenu', (e) => e.preventDefault());
    on(menu, 'mouseover', (e) => {
      const item = itemAt(e.target);
      if (item) item.focus();
    });
    on(menu, 'keydown', (e) => {
      const active = /** @type {HTMLElement} */ (doc.activeElement);
      if (moveInMenu(/** @type {HTMLElement[]} */ ([...menu.children]), e.key)) {
        e.preventDefault();
      } else if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        if (active.parentNode === menu) run(active);
      } else if (e.key === 'Escape' || e.key === 'Tab' || e.key === 'ContextMenu') {
        e.preventDefault();
        closeContextMenu(true);
      } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
        // An access key runs its entry; one that is off does nothing, and the menu stays.
        e.preventDefault();
        const item = entries.find((x) => x.dataset.key === e.key.toLowerCase());
        if (item) run(item);
      }
    });
    on(menu, 'focusout', (e) => {
      if (!menu.contains(/** @type {Node | null} */ (e.relatedTarget))) closeContextMenu(false);
    });
    ctl(LIST)?.closest('.window')?.appendChild(menu);
    contextMenu = menu;
  }
  const menu = contextMenu;
  /** @type {HTMLElement[]} */ ([...menu.children]).forEach((item) => {
    const action = item.dataset.action;
    const can = action === 'paste' || (action === 'export' ? core.canExport() : core.canCopy(action === '1'));
    item.setAttribute('aria-disabled', can ? 'false' : 'true');
  });
  if (!at) {
    const box = /** @type {HTMLElement} */ (ctl(LIST)).getBoundingClientRect();
    const sel = list.element()?.children[list.selected()];
    const r = sel ? sel.getBoundingClientRect() : box;
    at = { x: box.left + 8, y: Math.min(Math.max(r.bottom, box.top), box.bottom) };
  }
  menu.hidden = false;
  // Kept inside what the screen shows (a zoomed-in phone shows less than the
  // page's viewport), its fractions of a pixel rounded up.
  const r = menu.getBoundingClientRect();
  const seen = visualViewport ?? { offsetLeft: 0, offsetTop: 0, width: doc.documentElement.clientWidth, height: innerHeight };
  const x0 = seen.offsetLeft;
  const y0 = seen.offsetTop;
  menu.style.left = Math.max(x0, Math.min(at.x, Math.floor(x0 + seen.width - Math.ceil(r.width)))) + 'px';
  menu.style.top = Math.max(y0, Math.min(at.y, Math.floor(y0 + seen.height - Math.ceil(r.height)))) + 'px';
  /** @type {HTMLElement} */ (menu.firstChild).focus();
}

/** @param {boolean} refocus */
function closeContextMenu(refocus) {
  if (!contextMenu || contextMenu.hidden) return;
  contextMenu.hidden = true;
  if (refocus) list.element()?.focus({ preventScroll: true });
}

// A press of the mouse anywhere else closes the menu, as a click beside it does.
/** @param {MouseEvent} e */
export function closeContextMenuOutside(e) {
  if (contextMenu && !contextMenu.hidden && !contextMenu.contains(/** @type {Node | null} */ (e.target)))
    closeContextMenu(false);
}
