// The window by keyboard alone: Tab in the form description's tab order on
// every page, the arrows, Home and End on the tabs, F10 to the menu, and
// Datei > Beenden ending the session.
import assert from 'node:assert/strict';
import { before, beforeEach, test } from 'node:test';
import { activeId, focus, formDescription, inEachBrowser, noScriptErrors, open, press, reload, visiblePage } from './lib.mjs';

const CONTAINERS = new Set(['PageControl', 'TabSheet', 'GroupBox']);
const STOPS = new Set(['Edit', 'Memo', 'Button', 'ListBox']);

// The focus walk the description asks for on the page `sheet`: siblings by
// their tab order, a container's controls in its place, the page's tab first.
function expectedWalk(desc, sheet) {
  const kids = new Map();
  for (const c of desc.controls) {
    if (!kids.has(c.parent)) kids.set(c.parent, []);
    kids.get(c.parent).push(c);
  }
  const walk = [];
  const visit = (parent) => {
    const ordered = (kids.get(parent) || []).filter((c) => c.tabOrder >= 0 && c.visible !== false);
    ordered.sort((a, b) => a.tabOrder - b.tabOrder);
    for (const c of ordered) {
      if (c.class === 'PageControl') {
        walk.push(sheet + '-tab');
        visit(sheet);
      } else if (CONTAINERS.has(c.class)) visit(c.name);
      else if (STOPS.has(c.class)) walk.push(c.name);
    }
  };
  visit(desc.form.name);
  return walk;
}

const sheetsOf = (desc) => desc.controls.filter((c) => c.class === 'TabSheet').map((c) => c.name);

async function tabState(page) {
  return page.evaluate(() => ({
    focused: document.activeElement.id,
    selected: [...document.querySelectorAll('[role=tab][aria-selected=true]')].map((t) => t.id),
    shown: [...document.querySelectorAll('[role=tabpanel]')].filter((p) => !p.hidden).map((p) => p.id),
  }));
}

inEachBrowser('keyboard', (ctx) => {
  let page;
  let desc;
  before(async () => {
    page = await open(ctx.browser);
    desc = await formDescription(page);
  });
  beforeEach(async () => {
    await reload(page);
  });

  for (const index of [0, 1, 2]) {
    test(`Tab walks page ${index + 1} in the description's tab order, Shift+Tab back`, async () => {
      const sheet = sheetsOf(desc)[index];
      const wanted = expectedWalk(desc, sheet);
      assert.ok(wanted.length > 3, 'the description has tab stops on ' + sheet);
      await page.click(`#${sheet}-tab`);
      const walk = [await activeId(page)];
      for (let i = 1; i < wanted.length; i++) {
        await press(page, 'Tab');
        walk.push(await activeId(page));
      }
      assert.deepEqual(walk, wanted, 'forward');
      const back = [walk[walk.length - 1]];
      for (let i = 1; i < wanted.length; i++) {
        await press(page, 'Tab', { shift: true });
        back.push(await activeId(page));
      }
      assert.deepEqual(back, [...wanted].reverse(), 'backward');
      noScriptErrors(page);
    });
  }

  // [name, the page whose tab has the focus, key, the page turned to, modifiers]
  const TURNS = [
    ['ArrowRight goes to the next page', 0, 'ArrowRight', 1],
    ['ArrowRight again to the third', 1, 'ArrowRight', 2],
    ['ArrowLeft goes to the previous page', 2, 'ArrowLeft', 1],
    ['End goes to the last page', 0, 'End', 2],
    ['Home goes to the first page', 2, 'Home', 0],
    ['Ctrl+PageDown on the last page goes round to the first', 2, 'PageDown', 0, { ctrl: true }],
    ['Ctrl+PageUp on the first page goes round to the last', 0, 'PageUp', 2, { ctrl: true }],
  ];
  for (const [name, from, key, to, mods] of TURNS) {
    test(`tabs: ${name}`, async () => {
      const sheets = sheetsOf(desc);
      await page.click(`#${sheets[from]}-tab`);
      assert.equal(await activeId(page), `${sheets[from]}-tab`);
      await press(page, key, mods);
      assert.deepEqual(await tabState(page), { focused: `${sheets[to]}-tab`, selected: [`${sheets[to]}-tab`], shown: [sheets[to]] });
      noScriptErrors(page);
    });
  }

  test('a page keeps its fields\' text while another is shown', async () => {
    await page.$eval('#Edit9', (e) => (e.value = 'NaOH'));
    await page.click(`#${sheetsOf(desc)[0]}-tab`);
    await press(page, 'End');
    await press(page, 'Home');
    assert.deepEqual(await visiblePage(page), [sheetsOf(desc)[0]]);
    assert.equal(await page.$eval('#Edit9', (e) => e.value), 'NaOH');
  });

  test('F10 reaches the menu, Escape goes back to the field', async () => {
    await focus(page, 'Edit1');
    await press(page, 'F10');
    assert.equal(await activeId(page), 'Datei1', 'F10 focuses the first menu');
    assert.equal(await page.$eval('#Datei1', (e) => e.getAttribute('role')), 'menuitem');
    await press(page, 'ArrowRight');
    assert.equal(await activeId(page), 'Hilfe1', 'ArrowRight goes to Hilfe');
    await press(page, 'Escape');
    assert.equal(await activeId(page), 'Edit1', 'Escape returns to where the focus was');
    noScriptErrors(page);
  });

  test('Escape in an open menu closes it back to its caption, a second Escape back to the field', async () => {
    await focus(page, 'Edit1');
    await press(page, 'F10');
    await press(page, 'ArrowRight');
    await press(page, 'ArrowDown');
    assert.equal(await activeId(page), 'Infober1', 'ArrowDown opens Hilfe at its first entry');
    await press(page, 'Escape');
    assert.equal(await activeId(page), 'Hilfe1', 'the menu closed, its caption has the focus');
    assert.equal(await page.$eval('#Hilfe1', (e) => e.getAttribute('aria-expanded')), 'false');
    await press(page, 'Escape');
    assert.equal(await activeId(page), 'Edit1', 'the second Escape leaves the menu bar');
    noScriptErrors(page);
  });

  test('Datei > Beenden by keyboard ends the session', async () => {
    // Firefox lets a script close a tab whose history is this page alone; the
    // notice is what a user sees in a tab that was used before.
    await page.close();
    page = await open(ctx.browser, undefined, { visitedBefore: true });
    await focus(page, 'Edit1');
    await press(page, 'F10');
    await press(page, 'ArrowDown');
    assert.equal(await activeId(page), 'Protokollkopieren1', 'ArrowDown opens Datei at its first entry');
    // Past Protokoll speichern…, öffnen…, prüfen… and Drucken…
    for (let i = 0; i < 5; i++) await press(page, 'ArrowDown');
    assert.equal(await activeId(page), 'Beenden1', 'ArrowDown passes the separator and reaches Beenden');
    assert.equal(await page.$eval('#Beenden1', (e) => e.closest('[role=menu]').hidden), false, 'the menu is shown');
    await press(page, 'Enter');
    const ended = await page.evaluate(() => ({
      ended: document.documentElement.dataset.ended,
      module: window.borvanto.module,
      notice: (document.querySelector('[role=status]') || {}).textContent,
      controls: document.querySelectorAll('#Form1, input, button, textarea').length,
    }));
    assert.deepEqual(ended, { ended: '1', module: null, notice: 'Qarvel BorVanto wurde beendet.', controls: 0 });
    // Keys after the end reach nothing and break nothing.
    await press(page, 'F10');
    await press(page, 'Enter');
    assert.equal(await page.evaluate(() => document.documentElement.dataset.ended), '1');
    noScriptErrors(page);
  });
});
