// @ts-check
// Up, Down, Home and End among a menu's entries, round past either end: the
// menu bar's menus and the list's context menu walk the same way.

import { doc } from './dom.js';

/**
 * Whether the key was one of these.
 * @param {HTMLElement[]} items
 * @param {string} key
 */
export function moveInMenu(items, key) {
  if (key !== 'ArrowDown' && key !== 'ArrowUp' && key !== 'Home' && key !== 'End') return false;
  const i = items.indexOf(/** @type {HTMLElement} */ (doc.activeElement));
  const to = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: items.length - 1 }[key];
  items[(to + items.length) % items.length].focus();
  return true;
}
