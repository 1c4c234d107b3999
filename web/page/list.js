// @ts-check
// The measured values' list (ListBox1) as the module sees it through
// formView: the items, the selection, and scrolling an item into view. Kept
// apart from the list's keys and mouse (list-input.js) because the module
// changes the list from its handlers while the user changes it by input, and
// both must end up in the same state.

// Items are kept as strings beside their elements; the selection is an
// index. New items' elements wait in a fragment, and scrolling an item into
// view waits too, until the end of the module call, so that a pasted column
// of a million values is inserted and laid out once.

import { LIST } from './controls.js';
import { doc, make } from './dom.js';
import { hasEnded } from './session.js';

// The list's state is this file's own; other files read it through list's
// accessors and change it through its functions.
/** @type {HTMLElement | null} */
let el = null;
/** @type {string[]} */
let items = [];
let sel = -1;
/** @type {DocumentFragment | null} */
let pending = null;
let pendingScroll = -1;
let itemHeight = 15;
/** @type {HTMLElement | null} */
let proto = null;

// The list's element where it must be there: attach() sets it while the
// window is built, before anything else runs.
const box = () => /** @type {HTMLElement} */ (el);

// A copy of one made element, which costs a million items far less than making each.
/** @param {string} text */
function option(text) {
  if (!proto) proto = make('div', { role: 'option', 'aria-selected': 'false', class: 'option' });
  const o = /** @type {HTMLElement} */ (proto.cloneNode(false));
  o.textContent = text;
  return o;
}

// The waiting elements into the list, before anything reads its children.
function showPending() {
  if (!pending) return;
  const f = pending;
  pending = null;
  box().appendChild(f);
}

export const list = {
  // The list's element, null until the window's build has made it.
  element: () => el,
  count: () => items.length,
  /** @param {number} i */
  item: (i) => items[i],
  // The selected item's index, -1 for none.
  selected: () => sel,
  itemHeight: () => itemHeight,
  // The list's element, once the window's build has made it, and its items' height.
  /**
   * @param {HTMLElement} element
   * @param {number} height
   */
  attach(element, height) {
    el = element;
    if (height > 0) itemHeight = height;
  },
  /** @param {number} i */
  select(i) {
    showPending();
    const old = box().children[sel];
    if (old) {
      old.setAttribute('aria-selected', 'false');
      old.removeAttribute('id');
    }
    sel = i;
    const now = box().children[i];
    if (now) {
      now.setAttribute('aria-selected', 'true');
      now.id = LIST + '-selected';
      box().setAttribute('aria-activedescendant', now.id);
      pendingScroll = i;
    } else {
      sel = -1;
      box().removeAttribute('aria-activedescendant');
    }
  },
  /** @param {string} text */
  append(text) {
    text = String(text);
    items.push(text);
    if (!pending) pending = doc.createDocumentFragment();
    pending.appendChild(option(text));
    pendingScroll = items.length - 1;
  },
  // A column's lines at once, one a line of the text.
  /** @param {string} lines */
  appendLines(lines) {
    if (!pending) pending = doc.createDocumentFragment();
    for (const text of String(lines).split('\n')) {
      items.push(text);
      pending.appendChild(option(text));
    }
    pendingScroll = items.length - 1;
  },
  /**
   * @param {number} i
   * @param {string} text
   */
  replace(i, text) {
    if (i < 0 || i >= items.length) return;
    showPending();
    text = String(text);
    items[i] = text;
    box().children[i].textContent = text;
    pendingScroll = i;
  },
  /** @param {number} i */
  remove(i) {
    if (i < 0 || i >= items.length) return;
    showPending();
    if (i === sel) this.select(-1);
    items.splice(i, 1);
    box().children[i].remove();
    if (sel > i) sel--;
    if (pendingScroll >= items.length) pendingScroll = items.length - 1;
  },
  // Every item from i on, in one removal.
  /** @param {number} i */
  removeFrom(i) {
    if (i < 0 || i >= items.length) return;
    showPending();
    if (sel >= i) this.select(-1);
    items.length = i;
    const range = doc.createRange();
    range.setStartBefore(box().children[i]);
    range.setEndAfter(/** @type {Node} */ (box().lastChild));
    range.deleteContents();
    if (pendingScroll >= items.length) pendingScroll = items.length - 1;
  },
  clear() {
    pending = null;
    this.select(-1);
    items = [];
    box().replaceChildren();
    pendingScroll = -1;
  },
  // The height a row has as shown: the description's, or more where the
  // screen asks for rows a finger can hit (reflow.css).
  rowHeight() {
    const first = /** @type {HTMLElement | null} */ (el?.firstElementChild ?? null);
    return first?.offsetHeight || itemHeight;
  },
  flushScroll() {
    if (!hasEnded() && el) showPending();
    const i = pendingScroll;
    pendingScroll = -1;
    if (hasEnded() || !el || i < 0) return;
    const b = el;
    const rowHeight = this.rowHeight();
    const top = i * rowHeight;
    const pad = b.clientTop + 2;
    if (top < b.scrollTop) b.scrollTop = top;
    else if (top + rowHeight + pad > b.scrollTop + b.clientHeight) b.scrollTop = top + rowHeight + pad - b.clientHeight;
  },
  rows() {
    return Math.max(1, Math.floor((box().clientHeight - 4) / this.rowHeight()));
  },
};
