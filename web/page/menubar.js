// @ts-check
// Building the menu bar from the description's menu items, with an access key
// underlined in each caption as on the desktop, a separator line where the
// description has one, and a command's key beside its caption. Opening,
// closing, the keys and the state of the open menu are in menubar-keys.js,
// whether a command can run in commands.js.

import { addCommand, ariaShortCut, shownShortCut } from './commands.js';
import { addControl } from './controls.js';
import { make } from './dom.js';
import { activateEntry, addMenu, closeMenusAndForgetFocus, enterMenubar, leaveMenubar, onMenuKey, openMenuIndex } from './menubar-keys.js';
import { on } from './session.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
/** @typedef {{ ch: string, at: number }} AccessKey */

// The access key of each caption: its first letter not taken by an earlier sibling.
/**
 * @param {string[]} captions
 * @returns {AccessKey[]}
 */
function accessKeys(captions) {
  const used = new Set();
  return captions.map((text) => {
    for (let i = 0; i < text.length; i++) {
      const ch = text[i].toLowerCase();
      if (/\p{L}/u.test(ch) && !used.has(ch)) {
        used.add(ch);
        return { ch, at: i };
      }
    }
    return { ch: '', at: -1 };
  });
}
/**
 * @param {HTMLElement} e
 * @param {string} text
 * @param {AccessKey} key
 */
function captionWithKey(e, text, key) {
  if (key.at < 0) {
    e.textContent = text;
    return;
  }
  e.append(text.slice(0, key.at), make('u', null, text[key.at]), text.slice(key.at + 1));
}

/** @param {ControlDesc} desc */
const isSeparator = (desc) => desc.separator === true;

/**
 * @param {ControlDesc} s
 * @param {AccessKey} key
 */
function buildEntry(s, key) {
  const item = make('div', { class: 'menuentry', role: 'menuitem', id: s.name, tabindex: '-1' });
  const caption = make('span', { class: 'menucaption' });
  captionWithKey(caption, s.text, key);
  item.appendChild(caption);
  if (s.shortCut) {
    item.setAttribute('aria-keyshortcuts', ariaShortCut(s.shortCut));
    item.appendChild(make('span', { class: 'menushortcut', 'aria-hidden': 'true' }, shownShortCut(s.shortCut)));
  }
  addControl(s, item);
  addCommand(item, s);
  on(item, 'click', () => activateEntry(s));
  on(item, 'mouseover', () => item.focus());
  return item;
}

/**
 * @param {ControlDesc} menuDesc
 * @param {Map<string, ControlDesc[]>} kids
 */
export function buildMenu(menuDesc, kids) {
  const bar = make('div', {
    class: 'menubar',
    role: 'menubar',
    id: menuDesc.name,
    'aria-label': 'Menü',
    'aria-keyshortcuts': 'F10',
    title: 'Menü: F10 oder Alt + unterstrichener Buchstabe',
  });
  const tops = kids.get(menuDesc.name) || [];
  const topKeys = accessKeys(tops.map((t) => t.text));
  tops.forEach((t, index) => {
    const wrap = make('div', { class: 'menuwrap' });
    const top = make('div', {
      class: 'menutop',
      role: 'menuitem',
      id: t.name,
      tabindex: '-1',
      'aria-haspopup': 'menu',
      'aria-expanded': 'false',
    });
    if (topKeys[index].ch) top.setAttribute('aria-keyshortcuts', 'Alt+' + topKeys[index].ch.toUpperCase());
    captionWithKey(top, t.text, topKeys[index]);
    const popup = make('div', { class: 'popup', role: 'menu', 'aria-labelledby': t.name, hidden: '' });
    const subs = kids.get(t.name) || [];
    const commands = subs.filter((s) => !isSeparator(s));
    const subKeys = accessKeys(commands.map((s) => s.text));
    const entries = commands.map((s, k) => ({ el: buildEntry(s, subKeys[k]), key: subKeys[k].ch, desc: s }));
    for (const s of subs) {
      if (isSeparator(s)) {
        const line = make('div', { class: 'menuseparator', role: 'separator', id: s.name });
        addControl(s, line);
        popup.appendChild(line);
      } else popup.appendChild(/** @type {(typeof entries)[number]} */ (entries.find((x) => x.desc === s)).el);
    }
    wrap.append(top, popup);
    bar.appendChild(wrap);
    addControl(t, top);
    addMenu({ top, popup, entries, key: topKeys[index].ch });

    on(top, 'mousedown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      if (openMenuIndex() === index) leaveMenubar();
      else enterMenubar(index, true, false);
    });
    on(top, 'mouseover', () => {
      if (openMenuIndex() >= 0 && openMenuIndex() !== index) enterMenubar(index, true, false);
    });
  });
  on(bar, 'keydown', onMenuKey);
  on(bar, 'mousedown', (e) => e.preventDefault());
  on(bar, 'focusout', (e) => {
    if (!bar.contains(/** @type {Node | null} */ (e.relatedTarget))) closeMenusAndForgetFocus();
  });
  return bar;
}
