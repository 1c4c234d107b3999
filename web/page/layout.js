// @ts-check
// How the description's sizes, anchors, fonts and tab order become the page's
// layout: the window keeps the desktop window's geometry, and Tab walks the
// controls in the same order there, so the positions and the order are worked
// out here once, apart from the elements they are applied to.

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
/** @typedef {import('./form-description').FontDesc} FontDesc */

/**
 * @param {FontDesc | undefined} font
 * @param {string} fallback
 * @param {number} px
 */
export const fontCss = (font, fallback, px) => {
  /** @param {string} n */
  const q = (n) => '"' + String(n).replace(/["\\]/g, '') + '"';
  const size = font && font.height ? Math.abs(font.height) : px;
  return size + 'px ' + (font && font.name ? q(font.name) + ', ' : '') + fallback;
};

// Left+right anchors widen a control with its parent, right alone moves it
// with the right edge; the same for top and bottom.
/**
 * @param {HTMLElement} e
 * @param {Pick<ControlDesc, 'align' | 'anchors' | 'left' | 'top' | 'width' | 'height'>} c
 * @param {number} parentW
 * @param {number} parentH
 * @param {boolean} sizeToText
 */
export function place(e, c, parentW, parentH, sizeToText) {
  const s = e.style;
  if (c.align === 'client') {
    s.left = s.top = s.right = s.bottom = '0';
    return;
  }
  const a = new Set(c.anchors || ['left', 'top']);
  const right = parentW - c.left - c.width;
  const bottom = parentH - c.top - c.height;
  if (a.has('right')) s.right = right + 'px';
  if (a.has('left') || !a.has('right')) s.left = c.left + 'px';
  if (!(a.has('left') && a.has('right')) && !sizeToText) s.width = c.width + 'px';
  if (a.has('bottom')) s.bottom = bottom + 'px';
  if (a.has('top') || !a.has('bottom')) s.top = c.top + 'px';
  if (!(a.has('top') && a.has('bottom'))) s.height = c.height + 'px';
}

// Children in the order the Tab key walks them: tab stops by tabOrder, a
// label just before the field it names, other non-stops after the control
// they follow in the description.
/** @param {ControlDesc[]} kids */
export function inTabOrder(kids) {
  const byName = new Map(kids.map((k) => [k.name, k]));
  let last = -1;
  const keyed = kids.map((k, i) => {
    let key;
    if (k.tabOrder >= 0) key = last = k.tabOrder;
    else {
      const f = byName.get(k.focusControl);
      key = f && f.tabOrder >= 0 ? f.tabOrder - 0.5 : last + 0.25;
    }
    return { k, i, key };
  });
  keyed.sort((x, y) => x.key - y.key || x.i - y.i);
  return keyed.map((x) => x.k);
}
