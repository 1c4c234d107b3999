// @ts-check
// The list by touch, where a finger has no right button and no double-click:
// a long press selects the item under it and opens the list's context menu
// there, a double tap opens the item as a double-click does. Both call the
// mouse's own handlers (list-input.js). A tap is the browser's click, at
// once because page.css leaves no double tap to zoom; and a tap outside an
// open menu closes it, as a press of the mouse does.

import { doc } from './dom.js';
import { closeContextMenuOutside, openContextMenu } from './list-context-menu.js';
import { itemIndex, openListItem, pressList } from './list-input.js';
import { on } from './session.js';

// As long as a long press on a phone takes, and the double-click time of the desktop.
const LONG_PRESS_MS = 500;
const DOUBLE_TAP_MS = 500;
// How far a finger may drift before the press is a pan or a drag (CSS px).
const SLOP = 10;

/** @param {HTMLElement} box */
export function bindListTouch(box) {
  /** @type {{ id: number, x: number, y: number, timer: ReturnType<typeof setTimeout> } | null} */
  let press = null;
  // After a long press a browser may still give the finger's release mouse
  // events and a click, on the list or on the menu now under the finger:
  // they would close the menu or run an entry, so they are let go until the
  // next touch.
  let pressedLong = false;
  // The last tap's item and time, for a double tap.
  let lastTap = { item: -1, at: -Infinity };
  let lastPointer = '';

  const cancel = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  on(doc, 'pointerdown', () => {
    pressedLong = false;
  }, { capture: true });
  on(box, 'pointerdown', (e) => {
    lastPointer = e.pointerType;
    cancel();
    if (e.pointerType !== 'touch' || !e.isPrimary) return;
    const target = e.target;
    const at = { x: e.clientX, y: e.clientY };
    press = {
      id: e.pointerId,
      ...at,
      timer: setTimeout(() => {
        press = null;
        pressedLong = true;
        lastTap = { item: -1, at: -Infinity };
        pressList(box, target);
        openContextMenu(at);
      }, LONG_PRESS_MS),
    };
  });
  on(box, 'pointermove', (e) => {
    if (press && e.pointerId === press.id && Math.hypot(e.clientX - press.x, e.clientY - press.y) > SLOP) cancel();
  });
  on(box, 'pointerup', cancel);
  on(box, 'pointercancel', cancel);

  // Heard first, in the capture phase, so that no other handler sees them.
  /** @param {Event} e */
  const swallow = (e) => {
    e.preventDefault();
    e.stopImmediatePropagation();
  };
  for (const type of /** @type {const} */ (['mousedown', 'mouseup', 'click']))
    on(doc, type, (e) => {
      if (pressedLong) swallow(e);
    }, { capture: true });
  // Chromium on Android opens a context menu of its own on a long press; the
  // timer above has opened the list's, at the finger.
  on(box, 'contextmenu', (e) => {
    if (lastPointer === 'touch') swallow(e);
  }, { capture: true });
  // A browser that makes a double tap a dblclick: the tap below has done it.
  on(box, 'dblclick', (e) => {
    if (lastPointer === 'touch') swallow(e);
  }, { capture: true });

  // A tap has selected its item through the mouse's press; a second tap on
  // the same item soon after opens it, as the second click of a double-click.
  on(box, 'click', (e) => {
    if (lastPointer !== 'touch') return;
    const item = itemIndex(box, e.target);
    const now = performance.now();
    if (item >= 0 && item === lastTap.item && now - lastTap.at <= DOUBLE_TAP_MS) {
      lastTap = { item: -1, at: -Infinity };
      openListItem(box, e.target);
    } else lastTap = { item, at: now };
  });
}

// A tap anywhere outside the open context menu closes it, also where a
// browser gives a tap on a plain part of the page no mouse events.
export function closeMenusByTouch() {
  on(doc, 'pointerdown', (e) => {
    if (e.pointerType === 'touch') closeContextMenuOutside(e);
  });
}
