// Dev only: writes web/dev/mock-page.js, a stand-in for the emscripten module
// (same factory name and exports, rough handlers) so the page can be worked on
// before the real module is built. The form JSON is transcribed from
// src/form/Unit1Form.h for the mock alone; the shipped page reads it from the module.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const h = readFileSync(join(here, '../../src/form/Unit1Form.h'), 'utf8');
const str = (s) => JSON.parse(s);
const anchorsOf = (a) => ({ kLeftTopRight: ['left', 'top', 'right'], kTopRight: ['top', 'right'],
  kAllAnchors: ['left', 'top', 'right', 'bottom'] }[a] || ['left', 'top']);
const base = (name, cls, parent, l = 0, t = 0, w = 0, hh = 0, text = '', tab = -1) => ({
  name, class: cls, parent, left: l, top: t, width: w, height: hh, text, tabOrder: tab,
  anchors: ['left', 'top'], font: 'parent', colour: 'windowText', visible: true, readOnly: false,
  scrollBars: 'none', align: 'none', itemHeight: 0, focusControl: '', event: 'none', handler: '', shortCut: '', separator: false });
const controls = [];
const table = h.slice(h.indexOf('kControls = std::to_array'), h.indexOf('kForm1{'));
const rowRe = /^\s*(GroupBox|Label|Edit|Button|Memo|TabSheet|MenuItem)\(([\s\S]*?)\),\s*$|^\s*(k\w+),\s*$/gm;
const args = (s) => s.match(/"(?:[^"\\]|\\.)*"|[\w-]+/g);
for (const m of table.matchAll(rowRe)) {
  if (m[3]) {
    const k = m[3];
    if (k === 'kPageControl1') controls.push({ ...base('PageControl1', 'PageControl', 'Form1', 0, 0, 667, 473, '', 0), align: 'client', anchors: anchorsOf('kAllAnchors') });
    if (k === 'kListBox1') controls.push({ ...base('ListBox1', 'ListBox', 'GroupBox4', 8, 16, 153, 161, '', 5), font: 'fixed', itemHeight: 15 });
    if (k === 'kEdit11') controls.push({ ...base('Edit11', 'Edit', 'GroupBox4', 168, 16, 273, 21, '', 0), event: 'OnKeyPress', handler: 'Edit11KeyPress' });
    if (k === 'kLabel18') controls.push({ ...base('Label18', 'Label', 'GroupBox4', 168, 64, 112, 15, 'ungültiger Wert!'), font: 'fixed', colour: 'red', visible: false });
    if (k === 'kMainMenu1') controls.push(base('MainMenu1', 'MainMenu', 'Form1'));
    continue;
  }
  const a = args(m[2]);
  const s = (i) => str(a[i]);
  const n = (i) => Number(a[i]);
  switch (m[1]) {
    case 'GroupBox': controls.push({ ...base(s(0), 'GroupBox', s(1), n(2), n(3), n(4), n(5), s(6), n(7)), anchors: anchorsOf(a[8]) }); break;
    case 'Label': controls.push({ ...base(s(0), 'Label', s(1), n(2), n(3), n(4), n(5), s(6)), font: 'fixed', focusControl: a[7] ? s(7) : '' }); break;
    case 'Edit': controls.push(base(s(0), 'Edit', s(1), n(2), n(3), n(4), n(5), s(6), n(7))); break;
    case 'Button': controls.push({ ...base(s(0), 'Button', s(1), n(2), n(3), n(4), n(5), s(6), n(7)), anchors: anchorsOf(a[9]), event: 'OnClick', handler: s(8) }); break;
    case 'Memo': controls.push({ ...base(s(0), 'Memo', s(1), n(2), n(3), n(4), n(5), '', n(6)), anchors: anchorsOf('kAllAnchors'), font: 'fixed', readOnly: true, scrollBars: 'both' }); break;
    case 'TabSheet': controls.push(base(s(0), 'TabSheet', 'PageControl1', 4, 24, 659, 445, s(1))); break;
    case 'MenuItem': controls.push({ ...base(s(0), 'MenuItem', s(1), 0, 0, 0, 0, a[2] === 'kMenuSeparator' ? '-' : s(2)),
      ...(a[3] ? { event: 'OnClick', handler: s(3) } : {}), shortCut: a[4] ? s(4) : '', separator: a[2] === 'kMenuSeparator' }); break;
  }
}
const form = { form: { name: 'Form1', caption: 'Qarvel BorVanto', title: 'Qarvel Borvanto', width: 675, height: 527,
  clientWidth: 667, clientHeight: 473, pageWidth: 659, pageHeight: 445,
  font: { name: 'MS Sans Serif', height: -11 }, fixedFont: { name: 'Courier New', height: -12 },
  menu: 'MainMenu1', activePage: 'TabSheet1' }, controls };
const src = readFileSync(join(here, 'mock-core.src.js'), 'utf8').replace('/*FORM_JSON*/null', JSON.stringify(JSON.stringify(form)));
writeFileSync(join(here, 'mock-page.js'), src);
console.log(`mock-page.js: ${controls.length} controls`);
