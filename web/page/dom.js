// @ts-check
// The document, its root and the app element the window is built into, and
// making an element with its attributes and text in one call.

export const doc = document;
export const root = doc.documentElement;
export const app = /** @type {HTMLElement} */ (doc.getElementById('app'));

/**
 * @template {keyof HTMLElementTagNameMap} K
 * @param {K} tag
 * @param {Record<string, string> | null} [attrs]
 * @param {string} [text]
 * @returns {HTMLElementTagNameMap[K]}
 */
export const make = (tag, attrs, text) => {
  const e = doc.createElement(tag);
  if (attrs) for (const k in attrs) e.setAttribute(k, attrs[k]);
  if (text !== undefined) e.textContent = text;
  return e;
};
