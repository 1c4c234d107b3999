// Dev only: drives the built page in headless Chromium through its keys and
// mouse and checks what the window shows.
//   node --experimental-websocket web/dev/check-page.mjs [build-web/borvanto.html] [--only NAME] [--firefox]
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch as chromium } from './cdp.mjs';
import { launch as firefox } from './bidi.mjs';

const args = process.argv.slice(2);
const only = args.includes('--only') ? args[args.indexOf('--only') + 1] : null;
const source = resolve(args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--only') || 'build-web/borvanto.html');
const launch = args.includes('--firefox') ? firefox : chromium;
// An empty folder, as a user would open the downloaded file.
const dir = mkdtempSync(join(tmpdir(), 'borvanto-page-'));
copyFileSync(source, join(dir, 'borvanto.html'));
const url = 'file://' + join(dir, 'borvanto.html');

function expect(actual, wanted, what) {
  const a = JSON.stringify(actual);
  const w = JSON.stringify(wanted);
  if (a !== w) throw new Error(`${what}: got ${a}, wanted ${w}`);
}
const active = (p) => p.eval('document.activeElement.id || document.activeElement.tagName');
const value = (p, id) => p.eval(`document.getElementById(${JSON.stringify(id)}).value`);
const items = (p) => p.eval(`[...document.querySelectorAll('#ListBox1 [role=option]')].map(o => o.textContent + (o.getAttribute('aria-selected') === 'true' ? '*' : ''))`);
const rect = (p, id) => p.eval(`(() => { const r = document.getElementById(${JSON.stringify(id)}).getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); })()`);
// The clipboard through the browser's own copy and paste keys in a scratch field.
async function putOnClipboard(p, text) {
  await p.eval(`(() => { const t = document.createElement('textarea'); t.id = 'scratch'; t.value = ${JSON.stringify(text)}; document.body.appendChild(t); t.select(); return 1; })()`);
  await p.key('c', { ctrl: true });
  await p.eval(`(document.getElementById('scratch').remove(), 1)`);
}
async function clipboardText(p) {
  await p.eval(`(() => { const t = document.createElement('textarea'); t.id = 'scratch'; document.body.appendChild(t); t.focus(); return 1; })()`);
  await p.key('v', { ctrl: true });
  return p.eval(`(() => { const t = document.getElementById('scratch'); t.remove(); return t.value; })()`);
}
const recordClipboard = (p) =>
  p.eval(`(() => { window.copied = []; const set = DataTransfer.prototype.setData; DataTransfer.prototype.setData = function (t, v) { window.copied.push(v); return set.call(this, t, v); }; return 1; })()`);
async function addValues(p, values) {
  await p.eval(`document.getElementById('TabSheet2-tab').dispatchEvent(new MouseEvent('mousedown', {bubbles: true}))`);
  await p.eval(`document.getElementById('Edit11').focus()`);
  for (const v of values) {
    await p.type(v);
    await p.key('Enter');
  }
}

const cases = [
  ['every control of the description has its element', async (p) => {
    const missing = await p.eval(`JSON.parse(borvanto.module.ccall('borvanto_form_json', 'string', [], [])).controls
      .filter(c => c.class !== 'MainMenu' && !document.getElementById(c.name)).map(c => c.name)`);
    expect(missing, [], 'controls without an element');
    const labels = await p.eval(`JSON.parse(borvanto.module.ccall('borvanto_form_json', 'string', [], [])).controls
      .filter(c => c.focusControl).filter(c => document.getElementById(c.name).htmlFor !== c.focusControl
        || document.getElementById(c.focusControl).labels[0] !== document.getElementById(c.name)).map(c => c.name)`);
    expect(labels, [], 'labels not tied to their field');
    expect(await p.eval(`getComputedStyle(document.getElementById('Label18')).display`), 'none', 'Label18 at start');
    expect(await p.eval(`document.title`), 'Qarvel BorVanto', 'title');
  }],
  ['the Tab key walks the description\'s tab order', async (p) => {
    const walk = [];
    for (let i = 0; i < 13; i++) {
      walk.push(await active(p));
      await p.key('Tab');
    }
    expect(walk, ['TabSheet1-tab', 'Edit9', 'Edit1', 'Edit2', 'Edit4', 'Edit7', 'Edit8', 'Edit10', 'Edit5', 'Edit6', 'Edit3', 'Button1', 'Memo1'], 'walk on page 1');
    await p.eval(`document.getElementById('TabSheet3-tab').dispatchEvent(new MouseEvent('mousedown', {bubbles: true})), document.getElementById('Edit16').focus()`);
    const walk3 = [];
    for (let i = 0; i < 5; i++) {
      await p.key('Tab');
      walk3.push(await active(p));
    }
    expect(walk3, ['Edit17', 'Edit18', 'Edit20', 'Edit19', 'Button6'], 'walk in Titrator of page 2');
  }],
  ['anchors widen and move controls with the window', async (p) => {
    await p.viewport(800, 650);
    const before = await Promise.all(['GroupBox1', 'Button1', 'Memo1', 'Edit9'].map((id) => rect(p, id)));
    await p.viewport(900, 750);
    const after = await Promise.all(['GroupBox1', 'Button1', 'Memo1', 'Edit9'].map((id) => rect(p, id)));
    await p.viewport(800, 650);
    const dw = after[0][2] - before[0][2];
    expect(dw, 100, 'GroupBox1 widens by the window\'s extra width');
    expect([after[1][0] - before[1][0], after[1][2] - before[1][2]], [100, 0], 'Button1 moves right, same width');
    expect([after[2][2] - before[2][2], after[2][3] - before[2][3]], [100, 100], 'Memo1 grows both ways');
    expect(after[3], before[3], 'Edit9 stays');
    const smallest = await p.eval(`(() => { const r = document.getElementById('Form1').getBoundingClientRect(); return [r.width, r.height]; })()`);
    expect(smallest, [800, 650], 'the window fills the viewport');
    await p.viewport(500, 400);
    const designed = await p.eval(`(() => { const r = document.getElementById('Form1').getBoundingClientRect(); return [r.width, r.height]; })()`);
    expect(designed, [675, 527], 'a small viewport still shows the designed size');
    expect(await rect(p, 'PageControl1'), [4, 50, 667, 473], 'the client area');
    await p.viewport(800, 650);
  }],
  ['a button runs its handler and the result box shows lines', async (p) => {
    await p.clickOn('#Button1');
    const lines = (await value(p, 'Memo1')).split('\n');
    if (lines.length < 2 || lines.some((l) => l.includes('\r'))) throw new Error('Memo1: ' + JSON.stringify(lines));
    await p.eval(`document.getElementById('TabSheet3-tab').dispatchEvent(new MouseEvent('mousedown', {bubbles: true})), document.getElementById('Button6').focus()`);
    // Firefox's WebDriver keys do not press a focused button, though a user's do.
    if (launch === firefox) return;
    await p.key(' ');
    if (!(await value(p, 'Memo3'))) throw new Error('Space on Button6 did not calculate');
  }],
  ['values enter the list with Enter; an invalid one shows the warning', async (p) => {
    await addValues(p, ['1.5', '2.5', 'x']);
    expect(await items(p), ['1.5', '2.5'], 'list');
    expect(await p.eval(`document.getElementById('Label18').hidden`), false, 'warning shown');
    await p.eval(`document.getElementById('Edit11').value = ''`);
    await p.type('3');
    await p.key('Enter');
    expect(await p.eval(`document.getElementById('Label18').hidden`), true, 'warning hidden again');
  }],
  ['list keys: arrows select, Delete removes, Enter edits', async (p) => {
    await addValues(p, ['1', '2', '3', '4']);
    await p.eval(`document.getElementById('ListBox1').focus()`);
    await p.key('ArrowDown');
    expect(await items(p), ['1*', '2', '3', '4'], 'first Down selects the first');
    await p.key('End');
    await p.key('ArrowUp');
    expect(await items(p), ['1', '2', '3*', '4'], 'End, Up');
    await p.key('Delete');
    expect(await items(p), ['1', '2', '4'], 'Delete removes the selected value and leaves none selected');
    await p.key('Home');
    await p.key('Enter');
    expect([await active(p), await value(p, 'Edit11'), await p.eval(`document.getElementById('Edit11').selectionEnd`)], ['Edit11', '1', 1], 'Enter opens the value in the field, selected');
    await p.type('9');
    await p.key('Enter');
    expect(await items(p), ['9*', '2', '4'], 'the edited value replaces it');
  }],
  ['mouse on the list: click selects, double-click edits', async (p) => {
    await addValues(p, ['5', '6']);
    await p.clickOn('#ListBox1 [role=option]:nth-child(2)');
    expect(await items(p), ['5', '6*'], 'click');
    await p.clickOn('#ListBox1 [role=option]:nth-child(1)', { clickCount: 2 });
    expect([await active(p), await value(p, 'Edit11')], ['Edit11', '5'], 'double-click');
  }],
  ['a pasted column goes to the module; a plain text pastes normally', async (p) => {
    await addValues(p, []);
    await putOnClipboard(p, '1.1\n2.2\n\n3.3\n');
    await p.eval(`document.getElementById('Edit11').focus()`);
    await p.key('v', { ctrl: true });
    expect([await items(p), await value(p, 'Edit11')], [['1.1', '2.2', '3.3'], ''], 'list after pasting a column');
    await putOnClipboard(p, '4.4');
    await p.eval(`document.getElementById('Edit11').focus()`);
    await p.key('v', { ctrl: true });
    expect([await items(p), await value(p, 'Edit11')], [['1.1', '2.2', '3.3'], '4.4'], 'one value pastes into the field');
  }],
  ['copying from the list: the context menu by keyboard and mouse, Ctrl+C', async (p) => {
    await addValues(p, ['7', '8']);
    await p.eval(`document.getElementById('ListBox1').focus()`);
    await p.key('F10', { shift: true });
    const menu = () => p.eval(`[...document.querySelectorAll('.contextmenu:not([hidden]) [role=menuitem]')].map(m => m.textContent + ':' + m.getAttribute('aria-disabled'))`);
    expect(await menu(), ['Wert kopieren:true', 'Alle Werte kopieren:false', 'Einfügen:false'], 'menu with nothing selected');
    await p.key('ArrowDown');
    await p.key('Enter');
    expect([await menu(), await active(p)], [[], 'ListBox1'], 'menu closed, focus back on the list');
    expect(await clipboardText(p), '7\n8\n', 'Alle Werte kopieren');
    await p.eval(`document.getElementById('ListBox1').focus()`);
    await p.key('ArrowDown');
    await p.key('c', { ctrl: true });
    expect(await clipboardText(p), '7', 'Ctrl+C');
    await p.clickOn('#ListBox1 [role=option]:nth-child(2)', { button: 'right' });
    expect(await menu(), ['Wert kopieren:false', 'Alle Werte kopieren:false', 'Einfügen:false'], 'menu after a right click on an item');
    await p.clickOn('.contextmenu [role=menuitem]');
    expect(await clipboardText(p), '8', 'Wert kopieren of the right-clicked value');
  }],
  ['the menu bar by keyboard: F10, arrows, Enter; the box returns the focus', async (p) => {
    await p.eval(`document.getElementById('Edit9').focus()`);
    await p.key('F10');
    expect(await active(p), 'Datei1', 'F10');
    await p.key('ArrowRight');
    await p.key('ArrowDown');
    expect(await active(p), 'Infober1', 'Right, Down');
    await p.key('Enter');
    const box = await p.eval(`(() => { const d = document.querySelector('dialog[open]'); return [d.getAttribute('role'), document.getElementById(d.getAttribute('aria-labelledby')).textContent !== '', d.matches(':modal'), document.activeElement.textContent]; })()`);
    expect(box, ['dialog', true, false, 'OK'], 'the info box');
    await p.key('Enter');
    expect([await p.eval(`document.querySelectorAll('dialog').length`), await active(p)], [0, 'Edit9'], 'Enter closes it, focus back');
    await p.key('h', { alt: true });
    expect(await active(p), 'Infober1', 'Alt+H');
    await p.key('Escape');
    await p.key('Escape');
    expect(await active(p), 'Edit9', 'Escape twice leaves the menu');
  }],
  ['an overflow shows the modal error box; Escape returns the focus', async (p) => {
    await p.eval(`document.getElementById('Edit1').value = '1' + '0'.repeat(5000)`);
    await p.clickOn('#Button1');
    const box = await p.eval(`(() => { const d = document.querySelector('dialog[open]'); return [d.getAttribute('role'), d.matches(':modal'), document.getElementById(d.getAttribute('aria-labelledby')).textContent, document.getElementById(d.getAttribute('aria-describedby')).textContent]; })()`);
    expect(box, ['alertdialog', true, 'Qarvel Borvanto', 'Gleitkommaüberlauf.'], 'the error box');
    await p.key('Escape');
    expect([await p.eval(`document.querySelectorAll('dialog').length`), await active(p)], [0, 'Button1'], 'closed, focus back');
  }],
  ['boxes without owner stack and leave the window usable', async (p) => {
    await p.eval(`(borvanto.formView.showBox('Eins', 'a\\nb', 'information'), borvanto.formView.showBox('Zwei', 'c', 'stop'))`);
    expect(await p.eval(`document.querySelectorAll('dialog[open]').length`), 2, 'two open');
    await p.clickOn('#Edit9');
    expect(await active(p), 'Edit9', 'the window takes the focus');
  }],
  ['pages: arrows on the tabs, Ctrl+PageDown; contents kept', async (p) => {
    await p.eval(`(document.getElementById('Edit9').value = 'NaOH', document.getElementById('TabSheet1-tab').focus())`);
    await p.key('ArrowRight');
    const shown = () => p.eval(`[...document.querySelectorAll('[role=tabpanel]')].filter(t => !t.hidden).map(t => t.id + ':' + document.getElementById(t.id + '-tab').getAttribute('aria-selected'))`);
    expect(await shown(), ['TabSheet3:true'], 'Right');
    await p.key('End');
    expect(await shown(), ['TabSheet2:true'], 'End');
    await p.key('PageDown', { ctrl: true });
    expect(await shown(), ['TabSheet1:true'], 'Ctrl+PageDown wraps');
    expect(await value(p, 'Edit9'), 'NaOH', 'page 1 kept its text');
  }],
  ['the decimal symbol of the browser language reaches the module', async (p) => {
    const code = await p.eval(`borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])`);
    const wanted = await p.eval(`new Intl.NumberFormat(navigator.languages[0]).formatToParts(1.5).find(x => x.type === 'decimal').value.charCodeAt(0)`);
    expect(code, wanted, 'decimal point');
  }],
  ['Beenden ends the session', async (p) => {
    // Beenden is Datei's last entry, below the separator.
    await p.key('F10');
    await p.key('Enter');
    await p.key('End');
    await p.key('Enter');
    expect(await p.eval(`[document.querySelector('main [role=status]').textContent, borvanto.module, document.documentElement.dataset.ended]`),
      ['Qarvel BorVanto wurde beendet.', null, '1'], 'after Beenden');
  }],
];

const page = await launch();
let failed = 0;
for (const [name, run] of cases) {
  if (only && !name.includes(only)) continue;
  page.logs.length = 0;
  try {
    await page.open(url);
    await run(page);
    if (page.logs.some((l) => l.startsWith('exception'))) throw new Error(page.logs.join('\n'));
    console.log(`ok    ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAIL  ${name}\n      ${e.message}`);
  }
}
await page.close();
process.exit(failed ? 1 : 0);
