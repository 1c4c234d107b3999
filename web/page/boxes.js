// @ts-check
// The message boxes the module shows: a <dialog> labelled by its caption with
// an icon, the text and OK, or a question's Ja and Nein. Information boxes are
// not modal, like the desktop window's boxes without owner; the error box and
// a question are. Closing one gives the focus
// back to where it was, so that keyboard work goes on where it stopped.

import { app, doc, make } from './dom.js';
import { centreOnScreen } from './on-screen.js';
import { hasEnded, on } from './session.js';

const ICONS = {
  information:
    '<svg viewBox="0 0 32 32" aria-hidden="true" focusable="false"><circle cx="16" cy="16" r="15" fill="#1c5fc4"/>' +
    '<circle cx="16" cy="16" r="13.5" fill="#2f7ae5"/><circle cx="16" cy="9" r="2.2" fill="#fff"/>' +
    '<path d="M13 13.5h4.5v9.5H19v2h-6v-2h1.5v-7.5H13z" fill="#fff"/></svg>',
  stop:
    '<svg viewBox="0 0 32 32" aria-hidden="true" focusable="false"><circle cx="16" cy="16" r="15" fill="#a50f0f"/>' +
    '<circle cx="16" cy="16" r="13.5" fill="#e0282e"/>' +
    '<path d="M10.5 8.5 16 14l5.5-5.5 2 2L18 16l5.5 5.5-2 2L16 18l-5.5 5.5-2-2L14 16l-5.5-5.5z" fill="#fff"/></svg>',
  question:
    '<svg viewBox="0 0 32 32" aria-hidden="true" focusable="false"><circle cx="16" cy="16" r="15" fill="#1c5fc4"/>' +
    '<circle cx="16" cy="16" r="13.5" fill="#2f7ae5"/>' +
    '<path d="M11.5 12.5a4.5 4.5 0 1 1 6.6 4c-1.3.7-2.1 1.4-2.1 2.8v.7h-2.4v-.9c0-2.1 1.2-3.2 2.6-4a2.1 2.1 0 1 0-2.3-2.6z" fill="#fff"/>' +
    '<circle cx="14.8" cy="23.3" r="1.6" fill="#fff"/></svg>',
};
let boxCount = 0;

/**
 * @param {string} caption
 * @param {string} text
 * @param {'information' | 'stop'} icon
 * @param {boolean} modal
 */
export function showBox(caption, text, icon, modal) {
  openBox(caption, text, icon, modal, [{ label: 'OK', answer: true }], () => {});
}

// A question with Ja and Nein, modal; Nein has the focus, so that an Enter in
// passing does not say yes, and Escape answers Nein. `onAnswer` gets whether
// it was Ja, after the box has closed.
/**
 * @param {string} caption
 * @param {string} text
 * @param {(yes: boolean) => void} onAnswer
 */
export function askBox(caption, text, onAnswer) {
  openBox(caption, text, 'question', true, [{ label: 'Ja', answer: true }, { label: 'Nein', answer: false }], onAnswer);
}

/**
 * @param {string} caption
 * @param {string} text
 * @param {'information' | 'stop' | 'question'} icon
 * @param {boolean} modal
 * @param {{ label: string, answer: boolean }[]} choices the last has the focus and is Escape's
 * @param {(answer: boolean) => void} onClose
 */
function openBox(caption, text, icon, modal, choices, onClose) {
  if (hasEnded()) return;
  const before = /** @type {HTMLElement | null} */ (doc.activeElement);
  const id = 'box' + ++boxCount;
  const box = make('dialog', {
    class: 'box',
    role: icon === 'information' ? 'dialog' : 'alertdialog',
    'aria-labelledby': id + '-caption',
    'aria-describedby': id + '-text',
  });
  if (modal) box.setAttribute('aria-modal', 'true');
  const title = make('h2', { class: 'box-title', id: id + '-caption' }, String(caption));
  const body = make('div', { class: 'box-body' });
  body.innerHTML = ICONS[icon];
  const lines = make('p', { class: 'box-text', id: id + '-text' }, String(text));
  body.appendChild(lines);
  const buttons = make('div', { class: 'box-buttons' });
  box.append(title, body, buttons);

  // Closed and removed at once, not on the asynchronous close event, so that
  // the focus is back before the key that closed the box has been handled.
  /** @param {boolean} answer */
  const close = (answer) => {
    if (!box.isConnected) return;
    if (box.open) box.close();
    box.remove();
    if (!hasEnded() && before && before.isConnected && typeof before.focus === 'function')
      before.focus({ preventScroll: true });
    onClose(answer);
  };
  const last = choices[choices.length - 1];
  /** @type {HTMLElement | null} */
  let focused = null;
  for (const choice of choices) {
    const button = make('button', { type: 'button', class: 'button' }, choice.label);
    on(button, 'click', () => close(choice.answer));
    buttons.appendChild(button);
    focused = button;
  }
  on(box, 'keydown', (e) => {
    // Enter is taken on its way down, so that its release cannot reach the
    // window; it presses the button that has the focus.
    if (e.key === 'Escape' || e.key === 'Enter') {
      e.preventDefault();
      e.stopPropagation();
      const pressed = choices.find((c, i) => buttons.children[i] === doc.activeElement);
      close(e.key === 'Escape' ? last.answer : (pressed || last).answer);
    }
  });
  // Escape on a modal box: closed here, so that the focus goes back the same way.
  on(box, 'cancel', (e) => {
    e.preventDefault();
    close(last.answer);
  });
  app.appendChild(box);
  if (modal) box.showModal();
  else box.show();
  centreOnScreen(box);
  if (focused) focused.focus();
}

// The box a record's text is pasted into to be checked, modal: the text
// area has the focus; "Prüfen" hands its text to `check`, "Datei öffnen…"
// lets `openFile` pick a file (the box closes once one was chosen, through
// the function it is given), "Abbrechen" and Escape close it. Enter in the
// area is a line break; Ctrl+Enter is "Prüfen".
/**
 * @param {string} caption
 * @param {(text: string) => void} check
 * @param {(chosen: () => void) => void} openFile
 */
export function recordTextBox(caption, check, openFile) {
  if (hasEnded()) return;
  const before = /** @type {HTMLElement | null} */ (doc.activeElement);
  const id = 'box' + ++boxCount;
  const box = make('dialog', {
    class: 'box record-box',
    role: 'dialog',
    'aria-modal': 'true',
    'aria-labelledby': id + '-caption',
    'aria-describedby': id + '-text',
  });
  const title = make('h2', { class: 'box-title', id: id + '-caption' }, String(caption));
  const body = make('div', { class: 'box-body record-box-body' });
  const label = make('label', { class: 'box-text', id: id + '-text', for: id + '-area' }, RECORD_TEXT_LABEL);
  const area = make('textarea', { class: 'record-box-area fixed', id: id + '-area', spellcheck: 'false', wrap: 'off' });
  body.append(label, area);
  const buttons = make('div', { class: 'box-buttons' });
  box.append(title, body, buttons);

  const close = () => {
    if (!box.isConnected) return;
    if (box.open) box.close();
    box.remove();
    if (!hasEnded() && before && before.isConnected && typeof before.focus === 'function')
      before.focus({ preventScroll: true });
  };
  /** @type {[string, () => void][]} */
  const choices = [
    ['Prüfen', () => {
      const text = area.value;
      close();
      check(text);
    }],
    ['Datei öffnen…', () => openFile(close)],
    ['Abbrechen', close],
  ];
  for (const [label, act] of choices) {
    const button = make('button', { type: 'button', class: 'button' }, label);
    on(button, 'click', act);
    buttons.appendChild(button);
  }
  on(box, 'keydown', (e) => {
    if (e.key === 'Escape') {
      e.preventDefault();
      e.stopPropagation();
      close();
    } else if (e.key === 'Enter' && e.ctrlKey && !e.altKey && !e.metaKey) {
      e.preventDefault();
      e.stopPropagation();
      choices[0][1]();
    }
  });
  on(box, 'cancel', (e) => {
    e.preventDefault();
    close();
  });
  app.appendChild(box);
  box.showModal();
  centreOnScreen(box);
  area.focus();
}

// The same words as the desktop's box.
const RECORD_TEXT_LABEL = 'Text eines Protokolls hier einfügen oder eine Datei öffnen, die ein Protokoll enthält:';
