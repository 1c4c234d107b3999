// @ts-check
// The window on a screen narrower than the designed one, or on a touch
// screen of any width: each group frame a column of rows, a row a field with
// the label that names it before it and the unit that stands right of it
// after it, in the order Tab walks them; the group frames side by side where
// the screen has room (reflow.css).
// The rows are read off the same description the designed layout is placed
// from, so that a control added there gets its row here too; the page then
// only switches between the two with a class (page.css), keeping one set of
// elements, so that focus and values stay when a phone is turned.

import { root } from './dom.js';
import { inTabOrder } from './layout.js';
import { on } from './session.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
// A row's label; a field with its unit beside it; the unit; a control, a
// field without a unit among them, that takes the row's whole width.
/** @typedef {'label' | 'field' | 'unit' | 'wide'} Cell */

// The controls a row is built around: what a label can name or a unit follow.
const FIELDS = new Set(['Edit', 'Memo', 'ListBox']);

// A label with no field of its own is a unit when it stands on a one-line
// field's line just right of it; of several such fields, the nearest.
/**
 * @param {ControlDesc} label
 * @param {ControlDesc[]} fields
 */
function unitOf(label, fields) {
  const middle = label.top + label.height / 2;
  let best = null;
  for (const f of fields) {
    if (f.class !== 'Edit') continue;
    const gap = label.left - (f.left + f.width);
    if (middle < f.top || middle > f.top + f.height || gap < 0 || gap > f.height) continue;
    if (!best || gap < label.left - (best.left + best.width)) best = f;
  }
  return best;
}

// For the children of one control: each child's row (from 0, in tab order)
// and its cell in the row. A row is a field with its label and unit; any
// other control, a button, a group frame or a lone label, is a row alone.
/**
 * @param {ControlDesc[]} kids
 * @returns {Map<string, { row: number, cell: Cell }>}
 */
export function reflowRows(kids) {
  const fields = kids.filter((k) => FIELDS.has(k.class));
  const names = new Set(fields.map((f) => f.name));
  /** @type {Map<string, string>} the field whose row a label joins */
  const joins = new Map();
  /** @type {Map<string, Cell>} */
  const cells = new Map();
  for (const k of kids) {
    if (k.class !== 'Label') continue;
    if (names.has(k.focusControl)) {
      joins.set(k.name, k.focusControl);
      cells.set(k.name, 'label');
      continue;
    }
    const f = k.focusControl ? null : unitOf(k, fields);
    if (f) {
      joins.set(k.name, f.name);
      cells.set(k.name, 'unit');
      cells.set(f.name, 'field');
    }
  }
  /** @type {Map<string, number>} */
  const rowOf = new Map();
  /** @type {Map<string, { row: number, cell: Cell }>} */
  const out = new Map();
  for (const k of inTabOrder(kids)) {
    const key = joins.get(k.name) ?? k.name;
    if (!rowOf.has(key)) rowOf.set(key, rowOf.size);
    out.set(k.name, { row: /** @type {number} */ (rowOf.get(key)), cell: cells.get(k.name) ?? 'wide' });
  }
  return out;
}

// The row and cell on the element as custom properties and a data attribute,
// which only the reflowed layout reads. A row takes two lines of its
// parent's grid: its label's and then its field's with the unit.
/**
 * @param {HTMLElement} e
 * @param {{ row: number, cell: Cell } | undefined} place
 */
export function markRow(e, place) {
  if (!place) return;
  e.dataset.cell = place.cell;
  e.style.setProperty('--row', String(place.row * 2 + (place.cell === 'label' ? 1 : 2)));
}

// The reflowed layout wherever the designed window is wider than the
// viewport, and at every width on a touch screen: a finger needs targets of
// 44px and text of 16px, and the designed window, its list rows 15px high,
// would have to be scaled three times over, wider than any tablet. Switched as the viewport changes (a phone
// turned, a zoom, a mouse plugged into a tablet).
/** @param {number} designedWidth */
export function followViewport(designedWidth) {
  const reflowed = matchMedia(`(pointer: coarse), not all and (min-width: ${designedWidth}px)`);
  const apply = () => root.classList.toggle('reflow', reflowed.matches);
  apply();
  on(reflowed, 'change', apply);
}
