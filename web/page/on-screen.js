// @ts-check
// A box in the middle of what the screen shows. Unzoomed that is the
// viewport's middle, where the dialog's own margins put it; zoomed in on a
// phone the screen shows only part of the viewport, so the box is moved
// there, no larger than that part, and follows as the view is moved, until
// it is closed.

import { on } from './session.js';

/** @param {HTMLElement} box */
export function centreOnScreen(box) {
  const seen = window.visualViewport;
  if (!seen) return;
  const place = () => {
    if (!box.isConnected) {
      seen.removeEventListener('resize', place);
      seen.removeEventListener('scroll', place);
      return;
    }
    const s = box.style;
    if (seen.scale <= 1) {
      s.margin = s.left = s.top = s.minWidth = s.maxWidth = s.maxHeight = '';
      return;
    }
    s.minWidth = '0';
    s.maxWidth = seen.width - 20 + 'px';
    s.maxHeight = seen.height - 20 + 'px';
    const r = box.getBoundingClientRect();
    s.margin = '0';
    s.left = Math.round(seen.offsetLeft + (seen.width - r.width) / 2) + 'px';
    s.top = Math.round(seen.offsetTop + (seen.height - r.height) / 2) + 'px';
  };
  place();
  on(seen, 'resize', place);
  on(seen, 'scroll', place);
}
