// @ts-check
// The menu's commands as the module describes them: whether each can run now
// (the handler's own test, asked of the module), the key that runs it, shown
// in the entry as the desktop shows it, and which command a key is. The page
// decides none of this itself.

import { core } from './module-calls.js';
import { refreshRecord } from './record.js';
import { hasEnded, theModule } from './session.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */

/** @type {{ el: HTMLElement, desc: ControlDesc, keys: string[] }[]} */
const commandEntries = []; // every entry that runs a handler

// The desktop's German names of the modifier keys, and ARIA's names of them.
/** @type {Record<string, string>} */
const SHOWN_KEY = { Ctrl: 'Strg', Shift: 'Umschalt', Alt: 'Alt' };
/** @type {Record<string, string>} */
const ARIA_KEY = { Ctrl: 'Control', Shift: 'Shift', Alt: 'Alt' };
/** @param {string} shortCut */
const keyNames = (shortCut) => (shortCut ? String(shortCut).split('+') : []);
/** @param {string} shortCut */
export const shownShortCut = (shortCut) => keyNames(shortCut).map((k) => SHOWN_KEY[k] || k).join('+');
/** @param {string} shortCut */
export const ariaShortCut = (shortCut) => keyNames(shortCut).map((k) => ARIA_KEY[k] || k).join('+');

/**
 * @param {HTMLElement} el
 * @param {ControlDesc} desc
 */
export function addCommand(el, desc) {
  if (desc.event === 'OnClick') commandEntries.push({ el, desc, keys: keyNames(desc.shortCut) });
}

/** @param {ControlDesc} desc */
export const commandEnabled = (desc) => desc.event === 'OnClick' && core.enabled(desc.index);

// Every entry greyed or not as the module answers now.
export function refreshCommands() {
  if (hasEnded()) return;
  for (const c of commandEntries) c.el.setAttribute('aria-disabled', commandEnabled(c.desc) ? 'false' : 'true');
}

// What may change whether a command can run and what the record holds: a
// click handler has run, or another page is shown.
export function commandStateChanged() {
  if (hasEnded() || !theModule()) return;
  refreshCommands();
  refreshRecord();
}

// A click handler run; after it, whatever it changed of the commands and the record shows.
/** @param {number} control */
export function clickCommand(control) {
  core.click(control);
  commandStateChanged();
}

/**
 * @param {string[]} keys
 * @param {KeyboardEvent} e
 */
function matchesKeys(keys, e) {
  const mods = new Set(keys.slice(0, -1));
  const last = keys[keys.length - 1] || '';
  if (e.ctrlKey !== mods.has('Ctrl') || e.altKey !== mods.has('Alt') || e.shiftKey !== mods.has('Shift') || e.metaKey) return false;
  return /^[A-Z]$/.test(last) ? e.code === 'Key' + last : e.key === last;
}

// The command whose key the event is, or null.
/** @param {KeyboardEvent} e */
export function commandForKeys(e) {
  const c = commandEntries.find((x) => x.keys.length > 1 && matchesKeys(x.keys, e));
  return c ? c.desc : null;
}
