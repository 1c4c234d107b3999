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

export const list = {
  // The list's element: attach() sets it while the window is built, before anything else runs.
  el: /** @type {HTMLElement} */ (/** @type {unknown} */ (null)),
  /** @type {string[]} */
  items: [],
  sel: -1,
  /** @type {DocumentFragment | null} */
  pending: null,
  pendingScroll: -1,
  itemHeight: 15,
  /** @type {HTMLElement | null} */
  proto: null,
  // The list's element, once the window's build has made it, and its items' height.
  /**
   * @param {HTMLElement} el
   * @param {number} itemHeight
   */
  attach(el, itemHeight) {
    this.el = el;
    if (itemHeight > 0) this.itemHeight = itemHeight;
  },
  // A copy of one made element, which costs a million items far less than making each.
  /** @param {string} text */
  option(text) {
    if (!this.proto) this.proto = make('div', { role: 'option', 'aria-selected': 'false', class: 'option' });
    const o = /** @type {HTMLElement} */ (this.proto.cloneNode(false));
    o.textContent = text;
    return o;
  },
  // The waiting elements into the list, before anything reads its children.
  showPending() {
    if (!this.pending) return;
    const f = this.pending;
    this.pending = null;
    this.el.appendChild(f);
  },
  /** @param {number} i */
  select(i) {
    this.showPending();
    const old = this.el.children[this.sel];
    if (old) {
      old.setAttribute('aria-selected', 'false');
      old.removeAttribute('id');
    }
    this.sel = i;
    const now = this.el.children[i];
    if (now) {
      now.setAttribute('aria-selected', 'true');
      now.id = LIST + '-selected';
      this.el.setAttribute('aria-activedescendant', now.id);
      this.pendingScroll = i;
    } else {
      this.sel = -1;
      this.el.removeAttribute('aria-activedescendant');
    }
  },
  /** @param {string} text */
  append(text) {
    text = String(text);
    this.items.push(text);
    if (!this.pending) this.pending = doc.createDocumentFragment();
    this.pending.appendChild(this.option(text));
    this.pendingScroll = this.items.length - 1;
  },
  /**
   * @param {number} i
   * @param {string} text
   */
  replace(i, text) {
    if (i < 0 || i >= this.items.length) return;
    this.showPending();
    text = String(text);
    this.items[i] = text;
    this.el.children[i].textContent = text;
    this.pendingScroll = i;
  },
  /** @param {number} i */
  remove(i) {
    if (i < 0 || i >= this.items.length) return;
    this.showPending();
    if (i === this.sel) this.select(-1);
    this.items.splice(i, 1);
    this.el.children[i].remove();
    if (this.sel > i) this.sel--;
    if (this.pendingScroll >= this.items.length) this.pendingScroll = this.items.length - 1;
  },
  clear() {
    this.pending = null;
    this.select(-1);
    this.items = [];
    this.el.replaceChildren();
    this.pendingScroll = -1;
  },
  flushScroll() {
    if (!hasEnded() && this.el) this.showPending();
    const i = this.pendingScroll;
    this.pendingScroll = -1;
    if (hasEnded() || !this.el || i < 0) return;
    const box = this.el;
    const top = i * this.itemHeight;
    const pad = box.clientTop + 2;
    if (top < box.scrollTop) box.scrollTop = top;
    else if (top + this.itemHeight + pad > box.scrollTop + box.clientHeight)
      box.scrollTop = top + this.itemHeight + pad - box.clientHeight;
  },
  rows() {
    return Math.max(1, Math.floor((this.el.clientHeight - 4) / this.itemHeight));
  },
};
