// @ts-check
// Each control's element by the control's name, as the window's build makes
// them, and the names the formView contract itself gives the list editor.

export const LIST = 'ListBox1';
export const LIST_FIELD = 'Edit11';
export const LIST_WARNING = 'Label18';

/** @type {Map<string, HTMLElement>} */
const controls = new Map(); // name -> element

/** @param {string} name */
export const ctl = (name) => controls.get(name) || null;

/**
 * @param {string} name
 * @param {HTMLElement} element
 */
export function addControl(name, element) {
  controls.set(name, element);
}
