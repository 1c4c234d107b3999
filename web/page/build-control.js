// @ts-check
// The element for one control of the description, by its class, with the
// events the description asks for wired to the module. Each class maps to
// the closest native element, so that the browser's own keyboard handling
// and accessibility come with it.

import { clickCommand } from './commands.js';
import { LIST_FIELD, LIST_WARNING, addControl, ctl } from './controls.js';
import { make } from './dom.js';
import { bindEditTexts, bindMemoTexts } from './field-texts.js';
import { bindList } from './list-input.js';
import { bindFieldUndo, bindListUndo } from './list-undo.js';
import { list } from './list.js';
import { core } from './module-calls.js';
import { on } from './session.js';
import { addPage, onTabKey, selectPage } from './tabs.js';
import { bindListTouch } from './touch.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
// The control a control is built into: the form has only a name here.
/** @typedef {{ name: string, class?: string, width?: number, height?: number }} ParentDesc */

// A field's text is a number or a formula, typed as it stands: a phone's
// keyboard must not correct, capitalise, complete or underline it.
const TYPED_AS_IS = { autocomplete: 'off', autocorrect: 'off', autocapitalize: 'off', spellcheck: 'false' };

// The keyboard a touch screen opens for a field. A number field (the
// description gives it a keypad decimal) takes digits, a point, e and a sign,
// and refuses the comma. inputmode="decimal" opens a pad with the locale's
// separator only, a comma on a German phone, and no e or minus; the
// "numeric" and "tel" pads of iOS have no point at all. "url" opens the
// letter keyboard with a point key on its first layer: on iOS ".", "/" and
// ".de" in place of the space bar, on Android's keyboards "/" and "." beside
// it. "email" would show a point too, but tells the phone a mail address is
// asked for. Digits are a layer away, as on the plain keyboard, whose point
// an iPhone puts on that second layer. The name fields keep the plain
// keyboard. The Enter key is labelled as what it does: the list's field
// takes the value in, the other fields only end the typing.
/**
 * @param {ControlDesc} c
 * @returns {Record<string, string>}
 */
function touchKeyboard(c) {
  /** @type {Record<string, string>} */
  const keyboard = { enterkeyhint: c.event === 'OnKeyPress' ? 'enter' : 'done' };
  if (c.keypadDecimal) keyboard.inputmode = 'url';
  return keyboard;
}

/**
 * @param {ControlDesc} c
 * @param {ParentDesc} parentDesc
 * @returns {HTMLElement | null}
 */
export function buildControl(c, parentDesc) {
  /** @type {HTMLElement} */
  let e;
  switch (c.class) {
    case 'PageControl': {
      e = make('div', { class: 'c pagecontrol' });
      const strip = make('div', { class: 'tablist', role: 'tablist' });
      e.append(strip, make('div', { class: 'pageframe' }));
      on(strip, 'keydown', onTabKey);
      break;
    }
    case 'TabSheet': {
      e = make('div', { class: 'c page', role: 'tabpanel', 'aria-labelledby': c.name + '-tab' });
      const tab = make('div', {
        class: 'tab',
        role: 'tab',
        id: c.name + '-tab',
        'aria-controls': c.name,
        'aria-selected': 'false',
        'aria-keyshortcuts': 'Control+PageDown Control+PageUp Control+Tab Control+Shift+Tab',
        tabindex: '-1',
      }, c.text);
      const index = addPage(tab, e, c.index);
      on(tab, 'mousedown', (ev) => {
        if (ev.button !== 0) return;
        ev.preventDefault();
        selectPage(index, true);
      });
      const strip = /** @type {HTMLElement} */ (ctl(parentDesc.name)?.querySelector('.tablist'));
      strip.appendChild(tab);
      break;
    }
    case 'GroupBox':
      e = make('fieldset', { class: 'c groupbox' });
      e.appendChild(make('legend', { id: c.name + '-caption' }, c.text));
      break;
    case 'Label':
      if (c.focusControl) e = make('label', { class: 'c label', for: c.focusControl }, c.text);
      else e = make('div', { class: 'c label' }, c.text);
      if (c.colour === 'red') e.classList.add('red');
      if (c.name === LIST_WARNING) e.setAttribute('role', 'alert');
      e.style.lineHeight = c.height + 'px';
      break;
    case 'Edit': {
      const field = make('input', { type: 'text', class: 'c edit', ...TYPED_AS_IS, ...touchKeyboard(c) });
      field.value = c.text;
      if (c.readOnly) field.readOnly = true;
      bindEditTexts(field, c);
      if (c.name === LIST_FIELD) bindFieldUndo(field);
      e = field;
      break;
    }
    case 'Memo': {
      const box = make('textarea', { class: 'c memo', wrap: 'off', ...TYPED_AS_IS });
      box.readOnly = c.readOnly;
      box.value = c.text;
      if (c.scrollBars === 'none') box.style.overflow = 'hidden';
      if (c.readOnly) bindMemoTexts(box);
      e = box;
      break;
    }
    case 'ListBox':
      e = make('div', { class: 'c listbox', role: 'listbox', tabindex: '0' });
      list.attach(e, c.itemHeight);
      e.style.setProperty('--item-height', list.itemHeight() + 'px');
      bindList(e);
      bindListUndo(e);
      bindListTouch(e);
      break;
    case 'Button':
      e = make('button', { type: 'button', class: 'c button' }, c.text);
      break;
    default:
      return null; // the menu is built with the menu bar
  }
  e.id = c.name;
  addControl(c, e);
  if (c.font === 'fixed') e.classList.add('fixed');
  if (c.visible === false) e.hidden = true;
  if (c.tabOrder < 0 && (c.class === 'Edit' || c.class === 'Memo' || c.class === 'Button'))
    e.tabIndex = -1;
  // A field with no label of its own is named by its group box.
  if ((c.class === 'Memo' || c.class === 'ListBox') && parentDesc.class === 'GroupBox')
    e.setAttribute('aria-labelledby', parentDesc.name + '-caption');

  if (c.event === 'OnClick') on(e, 'click', () => clickCommand(c.index));
  if (c.event === 'OnKeyPress')
    on(e, 'keydown', (ev) => {
      if (ev.key !== 'Enter' || ev.isComposing || ev.altKey || ev.ctrlKey || ev.metaKey) return;
      // Without this, the Enter would also press the OK of a box the handler opens.
      ev.preventDefault();
      core.keyPress(c.index, 13);
    });
  return e;
}
