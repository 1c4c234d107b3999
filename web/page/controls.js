// @ts-check
// Each control's element, as the window's build makes them: by the control's
// index in the description, as the module names controls, and by its name,
// as the page itself names the list editor's.

export const LIST = 'ListBox1';
export const LIST_FIELD = 'Edit11';
export const LIST_WARNING = 'Label18';

/** @type {Map<string, HTMLElement>} */
const byName = new Map();
/** @type {(HTMLElement | undefined)[]} */
const byIndex = [];

/** @param {string} name */
export const ctl = (name) => byName.get(name) || null;

/** @param {number} index */
export const controlAt = (index) => byIndex[index] || null;

/**
 * @param {{ name: string, index: number }} control
 * @param {HTMLElement} element
 */
export function addControl(control, element) {
  byName.set(control.name, element);
  byIndex[control.index] = element;
}
