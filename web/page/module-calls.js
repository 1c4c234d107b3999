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
import { MODULE } from './page-calls.js';
import { hasEnded, theModule } from './session.js';

/** @typedef {import('./core-module').CoreModule} CoreModule */
/** @typedef {import('./core-module').CType} CType */
/** @typedef {import('./form-description').FormDescription} FormDescription */
/** @typedef {import('./page-call-types').ModuleCall} ModuleCall */
/**
 * @template {{ args: readonly unknown[] }} C
 * @typedef {import('./page-call-types').Args<C>} Args
 */
/**
 * @template {{ result: unknown }} C
 * @typedef {import('./page-call-types').Result<C>} Result
 */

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

// Bytes as they are in a buffer of the module's heap: [pointer, length], or
// null when the heap cannot grow that far.
/**
 * @param {Uint8Array} bytes
 * @returns {[number, number] | null}
 */
function bytesToHeap(bytes) {
  const Module = running();
  const p = Module._malloc(bytes.length + 1);
  if (!p) return null;
  Module.HEAPU8.set(bytes, p);
  return [p, bytes.length];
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

// How each of the table's calls (page-calls.js) crosses, worked out once
// when the page loads: the C arguments' types (a text is two numbers, where
// it lies and its length), the result's, and the answer for nothing.
/**
 * @typedef {object} Crossing
 * @property {readonly string[]} args
 * @property {CType[]} cTypes
 * @property {CType} ret
 * @property {boolean} bool
 * @property {unknown} nothing
 */
/** @type {Map<string, Crossing>} */
const crossings = new Map();
for (const [name, declared] of Object.entries(/** @type {Record<string, { readonly args: readonly string[], readonly result: string }>} */ (MODULE))) {
  /** @type {CType[]} */
  const cTypes = [];
  for (const type of declared.args) {
    if (type === 'text' || type === 'text16' || type === 'bytes') cTypes.push('number', 'number');
    else cTypes.push('number');
  }
  const result = declared.result;
  crossings.set(name, {
    args: declared.args,
    cTypes,
    ret: result === 'none' ? null : result === 'cstring' ? 'string' : 'number',
    bool: result === 'bool',
    nothing: result === 'none' ? undefined : result === 'bool' ? false : result === 'cstring' ? '' : 0,
  });
}

// Every call is one of the table's, its arguments converted as the table
// types them. noRoom is what it answers when a text found no room on the
// heap (the error box has said so then); once the session has ended it
// answers as for nothing: 0, false or ''.
/**
 * @template {ModuleCall} N
 * @param {N} name
 * @param {Args<(typeof MODULE)[N]>} args
 * @param {Result<(typeof MODULE)[N]>} [noRoom]
 * @returns {Result<(typeof MODULE)[N]>}
 */
function call(name, args, noRoom) {
  const crossing = /** @type {Crossing} */ (crossings.get(name));
  const nothing = /** @type {Result<(typeof MODULE)[N]>} */ (crossing.nothing);
  if (hasEnded() || !theModule()) return nothing;
  /** @type {number[]} */
  const held = [];
  try {
    /** @type {number[]} */
    const cArgs = [];
    for (let i = 0; i < crossing.args.length; i++) {
      const type = crossing.args[i];
      const value = /** @type {unknown[]} */ (args)[i];
      if (type === 'text' || type === 'text16' || type === 'bytes') {
        const t =
          type === 'text'
            ? toHeap(/** @type {string} */ (value))
            : type === 'bytes'
              ? bytesToHeap(/** @type {Uint8Array} */ (value))
              : toHeap16(/** @type {string} */ (value));
        if (!t) throw noRoomFor;
        held.push(t[0]);
        cArgs.push(t[0], t[1]);
      } else {
        cArgs.push(type === 'bool' ? (value ? 1 : 0) : Number(value));
      }
    }
    const r = running().ccall(name, crossing.ret, crossing.cTypes, cArgs);
    return crossing.bool ? /** @type {Result<(typeof MODULE)[N]>} */ (r !== 0) : r;
  } catch (e) {
    if (e !== noRoomFor) throw e;
    running().ccall('borvanto_out_of_memory', null, [], []);
    return noRoom === undefined ? nothing : noRoom;
  } finally {
    const Module = theModule();
    if (Module) for (const p of held) Module._free(p);
    list.flushScroll();
  }
}
// What call() throws to itself when a text finds no room on the heap.
const noRoomFor = {};

export const core = {
  // The window's description (the form and its controls), as the module holds it.
  /** @returns {FormDescription} */
  formDescription: () => JSON.parse(call('borvanto_form_json', [])),
  /** @param {number} control */
  click: (control) => call('borvanto_click', [control]),
  /** @param {number} control */
  enabled: (control) => call('borvanto_enabled', [control]),
  // The active page's record cut into its printed lines and pages (lines by
  // line feeds, pages by form feeds); empty when it has none or more pages
  // than are printed unasked.
  record: () => {
    const length = call('borvanto_record', []);
    return length ? fromHeap(call('borvanto_record_text', []), length) : '';
  },
  // The number of printed pages of the record core.record() last looked at; 0 without one.
  recordPages: () => call('borvanto_record_pages', []),
  // The feet of the pages core.record() last gave, joined by form feeds.
  recordFeet: () => fromHeap(call('borvanto_record_feet', []), call('borvanto_record_feet_length', [])),
  // A file chosen or dropped, or a check box's text: its name, its bytes, and
  // why it was not read ('' when it was).
  /**
   * @param {boolean} dropped
   * @param {string} name
   * @param {Uint8Array} bytes
   * @param {string} reason
   */
  fileOpened: (dropped, name, bytes, reason) => call('borvanto_file_opened', [dropped, name, bytes, reason]),
  recordFileLimit: () => call('borvanto_record_file_limit', []),
  recordFileTooLarge: () => call('borvanto_record_file_too_large', []),
  /** @param {boolean} yes */
  answer: (yes) => call('borvanto_answer', [yes]),
  /**
   * @param {number} control
   * @param {number} key
   */
  keyPress: (control, key) => call('borvanto_key_press', [control, key]),
  listOpen: () => call('borvanto_list_open', []),
  listDelete: () => call('borvanto_list_delete', []),
  /** @param {boolean} all */
  copy: (all) => call('borvanto_copy', [all]),
  /** @param {boolean} all */
  canCopy: (all) => call('borvanto_can_copy', [all]),
  exportValues: () => call('borvanto_export', []),
  canExport: () => call('borvanto_can_export', []),
  /** @param {number} code */
  setDecimalPoint: (code) => call('borvanto_set_decimal_point', [code]),
  // What a field inserts of a pasted or dropped text, keeping `kept` code
  // units of its own text beside it; null when the module took it, refused
  // it as too long, or found no room for it (a paste is then not left to
  // the browser either).
  /**
   * @param {number} control
   * @param {string} text
   * @param {number} kept
   * @returns {string | null}
   */
  pasteField: (control, text, kept) =>
    call('borvanto_paste_field', [control, text, kept], true)
      ? null
      : fromHeap(call('borvanto_pasted_text', []), call('borvanto_pasted_text_length', [])),
  /** @param {string} text */
  pasteList: (text) => call('borvanto_paste_list', [text]),
  // Ctrl+Z: whether the module took back a paste (else the field undoes).
  /** @returns {boolean} */
  listUndo: () => !!call('borvanto_list_undo', []),
  listFieldEdited: () => call('borvanto_list_field_edited', []),
  // The blank-separated word at a position of a text, { begin, end }; null once ended.
  /**
   * @param {string} text
   * @param {number} position
   * @returns {{ begin: number, end: number } | null}
   */
  blankWord: (text, position) => {
    const begin = call('borvanto_blank_word', [text, position]);
    return hasEnded() ? null : { begin, end: call('borvanto_blank_word_end', []) };
  },
};
