import { formDescription, open } from './lib.mjs';

// A page opened in the browser with its form description and the controls
// the description lays out (the menu's items are the menu bar's, laid out
// by the browser).
export async function openWithLayout(browser) {
  const page = await open(browser);
  const desc = await formDescription(page);
  const laidOut = desc.controls.filter((c) => c.class !== 'MainMenu' && c.class !== 'MenuItem');
  return { page, desc, laidOut };
}

// How the form description's anchors move a control when its parent grows
// by [dw, dh]: the change of its box relative to its parent's, as
// [left, top, width, height]. A control anchored left and right widens with
// its parent, one anchored right alone moves with the parent's right edge,
// the same for top and bottom; a page and a client-aligned control fill.
export function anchoredChange(c, [dw, dh]) {
  if (c.align === 'client' || c.class === 'TabSheet') return [0, 0, dw, dh];
  const a = new Set(c.anchors || ['left', 'top']);
  const along = (low, high, d) => (a.has(low) && a.has(high) ? [0, d] : a.has(high) ? [d, 0] : [0, 0]);
  const [x, w] = along('left', 'right', dw);
  const [y, h] = along('top', 'bottom', dh);
  return [x, y, w, h];
}
