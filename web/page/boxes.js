// @ts-check
// The message boxes the module shows: a <dialog> labelled by its caption with
// an icon, the text and OK. Information boxes are not modal, like the desktop
// window's boxes without owner; the error box is. Closing one gives the focus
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
};
let boxCount = 0;

/**
 * @param {string} caption
 * @param {string} text
 * @param {string} icon 'information' or 'stop'
 * @param {boolean} modal
 */
export function showBox(caption, text, icon, modal) {
  if (hasEnded()) return;
  const before = /** @type {HTMLElement | null} */ (doc.activeElement);
  const id = 'box' + ++boxCount;
  const box = make('dialog', {
    class: 'box',
    role: icon === 'stop' ? 'alertdialog' : 'dialog',
    'aria-labelledby': id + '-caption',
    'aria-describedby': id + '-text',
  });
  if (modal) box.setAttribute('aria-modal', 'true');
  const title = make('h2', { class: 'box-title', id: id + '-caption' }, String(caption));
  const body = make('div', { class: 'box-body' });
  body.innerHTML = icon === 'stop' ? ICONS.stop : ICONS.information;
  const lines = make('p', { class: 'box-text', id: id + '-text' }, String(text));
  body.appendChild(lines);
  const buttons = make('div', { class: 'box-buttons' });
  const ok = make('button', { type: 'button', class: 'button' }, 'OK');
  buttons.appendChild(ok);
  box.append(title, body, buttons);

  // Closed and removed at once, not on the asynchronous close event, so that
  // the focus is back before the key that closed the box has been handled.
  const close = () => {
    if (!box.isConnected) return;
    if (box.open) box.close();
    box.remove();
    if (!hasEnded() && before && before.isConnected && typeof before.focus === 'function')
      before.focus({ preventScroll: true });
  };
  on(ok, 'click', close);
  on(box, 'keydown', (e) => {
    // Enter is taken on its way down, so that its release cannot reach the window.
    if (e.key === 'Escape' || e.key === 'Enter') {
      e.preventDefault();
      e.stopPropagation();
      close();
    }
  });
  // Escape on a modal box: closed here, so that the focus goes back the same way.
  on(box, 'cancel', (e) => {
    e.preventDefault();
    close();
  });
  app.appendChild(box);
  if (modal) box.showModal();
  else box.show();
  centreOnScreen(box);
  ok.focus();
}
