// @ts-check
// Building the whole window from the form description: the title bar, the
// menu bar, and then each control's element inside its parent's, in tab
// order. The description is the same table the desktop window is built from,
// so nothing about the window is written down a second time in the page.

import { buildControl } from './build-control.js';
import { app, doc, make, root } from './dom.js';
import { fontCss, inTabOrder, place } from './layout.js';
import { buildMenu } from './menubar.js';
import { buildRecord } from './record.js';
import { buildRecordFiles } from './record-files.js';
import { followViewport, markRow, reflowRows } from './reflow.js';
import { showPageNamed } from './tabs.js';

/** @typedef {import('./form-description').ControlDesc} ControlDesc */
/** @typedef {import('./build-control.js').ParentDesc} ParentDesc */

// The window is made apart from the document, then shown in it at once by
// the function returned, so that the document's style is worked out once.
/**
 * @param {import('./form-description').FormDescription} desc
 * @returns {() => void} puts the window into the document
 */
export function build(desc) {
  const form = desc.form;
  const all = desc.controls;
  /** @type {Map<string, ControlDesc[]>} */
  const kids = new Map();
  for (const c of all) {
    if (!kids.has(c.parent)) kids.set(c.parent, []);
    kids.get(c.parent)?.push(c);
  }
  const byName = new Map(all.map((c) => [c.name, c]));

  const win = make('div', { class: 'window', id: form.name });
  win.style.minWidth = form.width + 'px';
  win.style.minHeight = form.height + 'px';
  const titlebar = make('div', { class: 'titlebar' });
  const icon = /** @type {HTMLLinkElement | null} */ (doc.querySelector('link[rel~="icon"]'));
  if (icon) titlebar.appendChild(make('img', { src: icon.href, alt: '' }));
  titlebar.appendChild(make('h1', { id: form.name + '-caption' }, form.caption));
  win.appendChild(titlebar);
  const menu = byName.get(form.menu);
  if (form.menu && menu) win.appendChild(buildMenu(menu, kids));
  const client = make('div', { class: 'client' });
  win.appendChild(client);

  /**
   * @param {ParentDesc} c
   * @returns {[number, number]}
   */
  const size = (c) =>
    c.name === form.name ? [form.clientWidth, form.clientHeight] : [c.width ?? 0, c.height ?? 0];

  /**
   * @param {ParentDesc} parentDesc
   * @param {HTMLElement} parentEl
   */
  function addChildren(parentDesc, parentEl) {
    const [pw, ph] = size(parentDesc);
    const rows = reflowRows(kids.get(parentDesc.name) || []);
    for (const c of inTabOrder(kids.get(parentDesc.name) || [])) {
      const e = buildControl(c, parentDesc);
      if (!e) continue;
      // A page always fills its page control's client area.
      /** @type {ControlDesc} */
      const fills = c.class === 'TabSheet' ? { ...c, align: '', anchors: ['left', 'top', 'right', 'bottom'] } : c;
      place(e, fills, pw, ph, c.class === 'Label');
      markRow(e, rows.get(c.name));
      parentEl.appendChild(e);
      addChildren(c, e);
    }
  }
  addChildren({ name: form.name }, client);

  return () => {
    followViewport(form.width);
    root.style.setProperty('--window-font', fontCss(form.font, '"DejaVu Sans", sans-serif', 11));
    root.style.setProperty('--fixed-font', fontCss(form.fixedFont, '"Liberation Mono", monospace', 12));
    doc.title = form.caption;
    app.replaceChildren(win);
    buildRecord();
    buildRecordFiles();
    showPageNamed(form.activePage);
  };
}
