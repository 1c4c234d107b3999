// @ts-check
// The session: the module while it runs, whether Beenden has ended it, and
// the one lifetime every listener is registered with, so that ending drops
// them all at once and leaves nothing running. What the window shows of it to
// tests and the start-up benchmark (window.borvanto) is written here only.

/** @typedef {import('./core-module').CoreModule} CoreModule */
/** @typedef {import('./page-call-types').FormView} FormView */
/** @typedef {HTMLElementEventMap & WindowEventMap} PageEvents */

/** @type {CoreModule | null} */
let module = null;
let ended = false;
const lifetime = new AbortController();

/**
 * @template {keyof PageEvents} T
 * @param {EventTarget} target
 * @param {T} type
 * @param {(event: PageEvents[T]) => void} fn
 * @param {AddEventListenerOptions} [options]
 */
export const on = (target, type, fn, options) =>
  target.addEventListener(type, /** @type {EventListener} */ (fn), Object.assign({ signal: lifetime.signal }, options));

// The module, or null before it has loaded and once the session has ended.
export const theModule = () => module;
export const hasEnded = () => ended;

/** @param {CoreModule} loaded */
export function startSession(loaded) {
  module = loaded;
}

// The running module and the page's side of its calls, on the window once
// the page is ready.
/** @param {FormView} formView */
export function showSession(formView) {
  window.borvanto = { module, formView };
  return window.borvanto;
}

// Every listener dropped and the module let go; nothing of the program runs after this.
export function endSession() {
  ended = true;
  lifetime.abort();
  module = null;
  if (window.borvanto) window.borvanto.module = null;
}
