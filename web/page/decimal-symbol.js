// @ts-check
// The decimal symbol of the browser's language, told to the module as the
// desktop program takes it from the system's locale, so that values are read
// and written with the symbol the user is used to.

import { core } from './module-calls.js';
import { on } from './session.js';

/** @returns {number} */
function decimalSymbol() {
  const lang = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  try {
    const part = new Intl.NumberFormat(lang).formatToParts(1.5).find((p) => p.type === 'decimal');
    const code = part && [...part.value].length === 1 ? part.value.codePointAt(0) : undefined;
    if (code !== undefined) return code;
  } catch (_) {
    // an unknown language tag: the point
  }
  return 46;
}

// The browser's first number format takes it a while to prepare its locale
// data, so the page asks for the symbol while the module is still compiling
// (the main thread waits then) and tells the module once it has loaded; a
// language changed in between is caught here as well.
/** @returns {() => void} */
export function askDecimalSymbolEarly() {
  let symbol = decimalSymbol();
  const changed = () => {
    symbol = decimalSymbol();
  };
  window.addEventListener('languagechange', changed);
  return () => {
    window.removeEventListener('languagechange', changed);
    followDecimalSymbol(symbol);
  };
}

// The module is told the symbol at the start and whenever the browser's language changes.
/** @param {number} [symbol] the symbol already asked for */
export function followDecimalSymbol(symbol = decimalSymbol()) {
  core.setDecimalPoint(symbol);
  on(window, 'languagechange', () => core.setDecimalPoint(decimalSymbol()));
}
