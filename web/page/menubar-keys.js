// @ts-check
// Opening, closing and walking the menu bar: F10, the arrows, Enter, Escape
// and access letters inside it, and the focus going back where it was when
// the bar is left. The browser has no native menu bar, so the desktop
// window's behaviour is rebuilt here, with the state it needs: the menus, the
// one open, and where the focus was before the bar had it.

import { clickCommand, commandEnabled, refreshCommands } from './commands.js';
import { doc } from './dom.js';
import { moveInMenu } from './menu-walk.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
// A menu of the bar: its caption, its popup, its entries with their access
// keys (separators are no entries), and the caption's access key.
/** @typedef {{ el: HTMLElement, key: string, desc: ControlDesc }} MenuEntry */
/** @typedef {{ top: HTMLElement, popup: HTMLElement, entries: MenuEntry[], key: string }} Menu */

/** @type {Menu[]} */
const menus = [];
let openMenu = -1;
/** @type {HTMLElement | null} */
let focusBeforeMenu = null;

// A menu of the bar, in the order of the bar's captions.
/** @param {Menu} menu */
export function addMenu(menu) {
  menus.push(menu);
}

// The index of the open menu, -1 if none.
export const openMenuIndex = () => openMenu;

function closeMenus() {
  for (const m of menus) {
    m.popup.hidden = true;
    m.top.setAttribute('aria-expanded', 'false');
  }
  openMenu = -1;
}

// The bar has lost the focus: its menus closed, and the focus it had before forgotten.
export function closeMenusAndForgetFocus() {
  closeMenus();
  focusBeforeMenu = null;
}

/**
 * @param {number} index
 * @param {boolean} open
 * @param {boolean | 'last'} focusEntry
 */
export function enterMenubar(index, open, focusEntry) {
  const bar = menus.length && menus[0].top.closest('[role="menubar"]');
  if (!bar) return;
  if (!bar.contains(doc.activeElement)) focusBeforeMenu = /** @type {HTMLElement | null} */ (doc.activeElement);
  closeMenus();
  const m = menus[(index + menus.length) % menus.length];
  m.top.focus();
  if (open) {
    refreshCommands();
    openMenu = menus.indexOf(m);
    m.popup.hidden = false;
    m.top.setAttribute('aria-expanded', 'true');
    if (focusEntry === 'last') m.entries[m.entries.length - 1].el.focus();
    else if (focusEntry) m.entries[0].el.focus();
  }
}

export function leaveMenubar() {
  const back = focusBeforeMenu;
  closeMenus();
  focusBeforeMenu = null;
  if (back && back.isConnected && back !== doc.body) back.focus({ preventScroll: true });
  else if (doc.activeElement instanceof HTMLElement && doc.activeElement.closest('[role="menubar"]')) doc.activeElement.blur();
}

// A command that cannot run now does nothing, and its menu stays open, as on
// the desktop.
/** @param {ControlDesc} desc */
export function activateEntry(desc) {
  if (desc.event === 'OnClick' && !commandEnabled(desc)) {
    refreshCommands();
    return;
  }
  leaveMenubar();
  if (desc.event === 'OnClick') clickCommand(desc.index);
}

/** @param {KeyboardEvent} e */
export function onMenuKey(e) {
  const ti = menus.findIndex((m) => m.top === doc.activeElement);
  const mi = menus.findIndex((m) => m.popup.contains(doc.activeElement));
  const current = ti >= 0 ? ti : mi;
  if (current < 0) return;
  const m = menus[current];
  const key = e.key;
  let handled = true;
  if (key === 'Escape') {
    if (mi >= 0) {
      closeMenus();
      m.top.focus();
    } else if (openMenu >= 0) closeMenus();
    else leaveMenubar();
  } else if (key === 'Tab' || key === 'F10' || key === 'Alt') {
    leaveMenubar();
  } else if (key === 'ArrowLeft' || key === 'ArrowRight') {
    const step = key === 'ArrowRight' ? 1 : -1;
    enterMenubar(current + step, openMenu >= 0 || mi >= 0, mi >= 0);
  } else if (ti >= 0 && (key === 'ArrowDown' || key === 'Enter' || key === ' ')) {
    enterMenubar(ti, true, true);
  } else if (ti >= 0 && key === 'ArrowUp') {
    enterMenubar(ti, true, 'last');
  } else if (mi >= 0 && moveInMenu(m.entries.map((x) => x.el), key)) {
    // moveInMenu has moved the focus
  } else if (mi >= 0 && (key === 'Enter' || key === ' ')) {
    const entry = m.entries.find((x) => x.el === doc.activeElement);
    if (entry) activateEntry(entry.desc);
  } else if (key.length === 1 && !e.ctrlKey && !e.metaKey) {
    const ch = key.toLowerCase();
    if (mi >= 0 || openMenu >= 0) {
      const entry = m.entries.find((x) => x.key === ch);
      if (entry) activateEntry(entry.desc);
    } else openMenuWithKey(ch);
  } else handled = false;
  if (handled) {
    e.preventDefault();
    e.stopPropagation();
  }
}

// Opens the menu whose caption has the access key ch, at its first entry;
// whether there is one. Alt+letter from the window and a plain letter on the bar.
/** @param {string} ch */
export function openMenuWithKey(ch) {
  const t = menus.findIndex((m) => m.key === ch);
  if (t >= 0) enterMenubar(t, true, true);
  return t >= 0;
}
