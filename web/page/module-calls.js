// @ts-check
// The page's way into the module: every call goes through call(), which does
// nothing once the session has ended and afterwards shows the list's new
// items and scrolls it once to whatever the handler changed last. core names
// the handlers the page's events go to, so that no other file spells a C
// function's name or its argument types.
//
// A 'text' argument crosses as UTF-8 on the module's heap with its length
// (two arguments of the C function), never as a C string on the module's
// small stack: a NUL stays part of the text, and a paste of megabytes fits.
// encodeInto turns a lone surrogate into U+FFFD, so it cannot swallow the
// line break after it.

import { list } from './list.js';
import { hasEnded, theModule } from './session.js';

/** @typedef {import('./core-module').CoreModule} CoreModule */
/** @typedef {import('./core-module').CType} CType */
/** @typedef {import('./form-description').FormDescription} FormDescription */

// The module while the session runs: every caller has checked hasEnded() and theModule() first.
const running = () => /** @type {CoreModule} */ (theModule());

const encoder = new TextEncoder();

// The text's bytes in a buffer of the module's heap: [pointer, length], or
// null when the heap cannot grow that far.
/**
 * @param {string} text
 * @returns {[number, number] | null}
 */
export function toHeap(text) {
  const Module = running();
  text = String(text);
  // Enough for ASCII; otherwise the bound of three bytes a UTF-16 unit.
  for (const size of [text.length, text.length * 3]) {
    const p = Module._malloc(size + 1);
    if (!p) return null;
    const r = encoder.encodeInto(text, Module.HEAPU8.subarray(p, p + size));
    if (r.read === text.length) return [p, r.written];
    Module._free(p);
  }
  return null;
}

// A text as UTF-16 code units on the module's heap, for the calls that
// answer with positions in it as the page counts them: [pointer, length].
/**
 * @param {string} text
 * @returns {[number, number] | null}
 */
function toHeap16(text) {
  const Module = running();
  text = String(text);
  const p = Module._malloc(2 * text.length + 2);
  if (!p) return null;
  const units = Module.HEAPU16;
  for (let i = 0, at = p >> 1; i < text.length; i++) units[at + i] = text.charCodeAt(i);
  return [p, text.length];
}

// A text the module holds, read where it lies with its length.
const decoder = new TextDecoder();
/**
 * @param {number} p
 * @param {number} n
 */
export const fromHeap = (p, n) => {
  const Module = theModule();
  return hasEnded() || !Module ? '' : decoder.decode(Module.HEAPU8.subarray(p, p + n));
};

// noRoom is what the call answers when a text found no room on the heap; the
// error box has said so then. A 'text' or 'text16' argument is a string, any
// other a number.
/**
 * @param {string} fn
 * @param {CType} ret
 * @param {('number' | 'text' | 'text16')[]} types
 * @param {(number | string)[]} args
 * @param {number | null} [noRoom]
 * @returns {any}
 */
function call(fn, ret, types, args, noRoom = ret === 'number' ? 0 : null) {
  if (hasEnded() || !theModule()) return ret === 'number' ? 0 : null;
  /** @type {number[]} */
  const held = [];
  try {
    /** @type {CType[]} */
    const cTypes = [];
    /** @type {(number | string)[]} */
    const cArgs = [];
    for (let i = 0; i < types.length; i++) {
      if (types[i] !== 'text' && types[i] !== 'text16') {
        cTypes.push('number');
        cArgs.push(args[i]);
        continue;
      }
      const t = types[i] === 'text' ? toHeap(String(args[i])) : toHeap16(String(args[i]));
      if (!t) {
        running().ccall('borvanto_out_of_memory', null, [], []);
        return noRoom;
      }
      held.push(t[0]);
      cTypes.push('number', 'number');
      cArgs.push(t[0], t[1]);
    }
    return running().ccall(fn, ret, cTypes, cArgs);
  } finally {
    const Module = theModule();
    if (Module) for (const p of held) Module._free(p);
    list.flushScroll();
  }
}
export const core = {
  // The window's description (the form and its controls), as the module holds it.
  /** @returns {FormDescription} */
  formDescription: () => JSON.parse(call('borvanto_form_json', 'string', [], [])),
  /** @param {string} name */
  click: (name) => call('borvanto_click', null, ['text'], [name]),
  /** @param {string} name */
  enabled: (name) => call('borvanto_enabled', 'number', ['text'], [name]) === 1,
  // The active page's record as text; empty when it has none.
  record: () => {
    const length = call('borvanto_record', 'number', [], []);
    return length ? fromHeap(call('borvanto_record_text', 'number', [], []), length) : '';
  },
  /**
   * @param {string} name
   * @param {number} key
   */
  keyPress: (name, key) => call('borvanto_key_press', 'number', ['text', 'number'], [name, key]),
  listOpen: () => call('borvanto_list_open', null, [], []),
  listDelete: () => call('borvanto_list_delete', null, [], []),
  /** @param {number} all */
  copy: (all) => call('borvanto_copy', null, ['number'], [all]),
  /** @param {number} all */
  canCopy: (all) => call('borvanto_can_copy', 'number', ['number'], [all]),
  /** @param {number} code */
  setDecimalPoint: (code) => call('borvanto_set_decimal_point', null, ['number'], [code]),
  // What a field inserts of a pasted or dropped text; null when the module
  // took it, or found no room for it (a paste is then not left to the
  // browser either).
  /**
   * @param {string} name
   * @param {string} text
   * @returns {string | null}
   */
  pasteField: (name, text) =>
    call('borvanto_paste_field', 'number', ['text', 'text'], [name, text], 1) === 1
      ? null
      : fromHeap(call('borvanto_pasted_text', 'number', [], []), call('borvanto_pasted_text_length', 'number', [], [])),
  /** @param {string} text */
  pasteList: (text) => call('borvanto_paste_list', null, ['text'], [text]),
  // The blank-separated word at a position of a text, { begin, end }; null once ended.
  /**
   * @param {string} text
   * @param {number} position
   * @returns {{ begin: number, end: number } | null}
   */
  blankWord: (text, position) => {
    const begin = call('borvanto_blank_word', 'number', ['text16', 'number'], [text, position]);
    return hasEnded() ? null : { begin, end: call('borvanto_blank_word_end', 'number', [], []) };
  },
};
