// The page by touch alone, on the screens of phones: each calculation done
// with taps on the tabs, the fields and the buttons and text from the
// keyboard, its lines against the driver's; the list's long press and
// double tap; menus and boxes closed by a tap; and what the fields ask of a
// phone's keyboard. The finger is real touch input (touch-input.mjs).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { launchWebKit } from '../../bench/web/webkit.mjs';
import { BROWSERS_WITH_WEBKIT } from './browsers.mjs';
import {
  PAGE_1, PAGE_2, PAGE_3, clipboardText, formDescription, inEachBrowser, listItems, listSelected, noScriptErrors, open,
  openBoxes, pageWithDriver, putOnClipboard, value,
} from './lib.mjs';
import { hold, phoneScreen, tap, touchPoint, typeByTouch } from './touch-input.mjs';

// [name, CSS px wide, high]
const PHONES = [
  ['320 × 640', 320, 640],
  ['360 × 740', 360, 740],
  ['390 × 844', 390, 844],
];

// What each calculation types, by page; the list's values go in with Enter.
const CALCULATIONS = {
  'a volume': { sheet: PAGE_1, op: 'CalculateVolume', button: 'Button1', memo: 'Memo1', typed: { Edit1: '0.2', Edit2: '0.35', Edit9: 'NaHCO3' } },
  'a mass': { sheet: PAGE_2, op: 'CalculateMass', button: 'Button6', memo: 'Memo3', typed: { Edit20: '0.0173', Edit13: '1e-1' } },
  'three values with their deviation': { sheet: PAGE_3, op: 'CalculateDeviation', button: 'Button5', memo: 'Memo2', values: ['0.1012', '0.1009', '0.1011'] },
};

const decimalPoint = async (page) =>
  String.fromCharCode(await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], [])));

// The request the driver answers for what the page now holds.
async function requestFor(page, driver, calc) {
  const request = { op: calc.op, decimalPoint: await decimalPoint(page) };
  if (calc.values) {
    request.items = await listItems(page);
    const typed = calc.values.flatMap((v) => [{ type: v }, 'enter']);
    assert.deepEqual(request.items, (await driver.ask({ op: 'EditList', actions: typed })).items, 'the list holds what the core took');
  } else {
    request.fields = Object.fromEntries(
      await page.$$eval(`#${calc.sheet} input.edit`, (es) => es.map((e) => [e.id, e.value])),
    );
    for (const [id, text] of Object.entries(calc.typed)) assert.equal(request.fields[id], text, `${id} holds what was typed`);
  }
  return request;
}

inEachBrowser('by touch alone on a phone', (ctx) => {
  const shared = pageWithDriver(ctx);

  for (const [phone, width, height] of PHONES) {
    for (const [what, calc] of Object.entries(CALCULATIONS)) {
      test(`${what} at ${phone}`, async () => {
        const { page, driver } = shared;
        await phoneScreen(page, width, height);
        await tap(page, `#${calc.sheet}-tab`);
        if (calc.values) {
          for (const v of calc.values) {
            await typeByTouch(page, 'Edit11', v);
            await page.keyboard.press('Enter');
          }
        } else {
          for (const [id, text] of Object.entries(calc.typed)) await typeByTouch(page, id, text);
        }
        const core = await driver.ask(await requestFor(page, driver, calc));
        assert.ok(!core.invalid && !core.error, 'the driver computes lines');
        await tap(page, '#' + calc.button);
        assert.equal(await value(page, calc.memo), core.lines.join('\n'), `${calc.memo} holds the core's lines`);
        assert.deepEqual(await openBoxes(page), [], 'no box');
        noScriptErrors(page);
      });
    }
  }
}, { webkit: false });

// A phone's width where the window is laid out as designed, so that what
// is tested here is the touch and not the layout.
const LIST_SCREEN = [390, 844];
const option = (i) => `#ListBox1 [role=option]:nth-child(${i + 1})`;
const shownMenu = '.contextmenu:not([hidden])';
const menuState = (page) =>
  page.$$eval(shownMenu, (ms) => ms.map((m) => {
    const r = m.getBoundingClientRect();
    return {
      left: r.left - visualViewport.offsetLeft,
      top: r.top - visualViewport.offsetTop,
      width: r.width,
      height: r.height,
      screen: [visualViewport.width, visualViewport.height],
      focused: m.contains(document.activeElement),
    };
  }));

inEachBrowser('the list by touch', (ctx) => {
  const shared = pageWithDriver(ctx, async (page) => {
    await phoneScreen(page, ...LIST_SCREEN);
    await tap(page, `#${PAGE_3}-tab`);
    for (const v of ['7', '8', '9.5']) {
      await typeByTouch(page, 'Edit11', v);
      await page.keyboard.press('Enter');
    }
  });

  // Opens the menu on item i with a long press and lifts the finger.
  async function longPress(page, i) {
    const finger = await hold(page, option(i));
    try {
      await page.waitForSelector(shownMenu, { timeout: 5000 });
    } finally {
      await finger.end();
    }
    return finger.at;
  }

  // [name, item pressed, menu entry tapped, the clipboard afterwards]
  const COPIES = [
    ['Wert kopieren of the pressed value', 1, 1, '8'],
    ['Alle Werte kopieren', 2, 2, '7\n8\n9.5\n'],
  ];
  for (const [name, item, entry, wanted] of COPIES) {
    test(`a long press opens the context menu at the finger: ${name}`, async () => {
      const { page } = shared;
      await putOnClipboard(page, 'before');
      const at = await longPress(page, item);
      assert.equal(await listSelected(page), item, 'the pressed value is selected');
      const menus = await menuState(page);
      assert.equal(menus.length, 1, 'one menu is open');
      // At the finger, moved left or up only as far as keeps it on the screen.
      const [w, h] = menus[0].screen;
      const expected = { x: Math.min(at.x, w - menus[0].width), y: Math.min(at.y, h - menus[0].height) };
      assert.ok(Math.abs(menus[0].left - expected.x) <= 1 && Math.abs(menus[0].top - expected.y) <= 1,
        `the menu opens at the finger (${at.x}, ${at.y}), not at (${menus[0].left}, ${menus[0].top})`);
      assert.equal(menus[0].focused, true, 'the menu has the focus after the finger is lifted');
      await tap(page, `${shownMenu} [role=menuitem]:nth-child(${entry})`);
      assert.deepEqual(await menuState(page), [], 'the tap on the entry closes the menu');
      assert.equal(await clipboardText(page), wanted);
      noScriptErrors(page);
    });
  }

  test('a tap beside the open context menu closes it', async () => {
    const { page } = shared;
    await longPress(page, 0);
    await tap(page, '#Memo2');
    assert.deepEqual(await menuState(page), [], 'closed');
    assert.deepEqual(await listItems(page), ['7', '8', '9.5'], 'nothing was done to the list');
    noScriptErrors(page);
  });

  test('a finger that moves while it presses opens no menu', async () => {
    const { page } = shared;
    const finger = await hold(page, option(0));
    try {
      await finger.move(0, 30);
      // Past the long press, with the finger still down: no menu may come.
      const until = Date.now() + 1500;
      await page.waitForFunction((t) => Date.now() > t, { polling: 100 }, until);
      assert.deepEqual(await menuState(page), [], 'no menu');
    } finally {
      await finger.end();
    }
    assert.deepEqual(await menuState(page), [], 'none after the finger is lifted');
    noScriptErrors(page);
  });

  // [name, the taps (items), what the driver does for them]
  const TAPS = [
    ['a tap selects the value', [1], [{ select: 1 }]],
    ['a double tap opens the value, as a double-click', [1, 1], [{ select: 1 }, 'edit']],
    ['taps on two values only select', [0, 2], [{ select: 0 }, { select: 2 }]],
  ];
  for (const [name, taps, actions] of TAPS) {
    test(name, async () => {
      const { page, driver } = shared;
      // The points found first, so that the taps follow each other as a
      // finger's do; the list is brought into view once, so that no point
      // moves before its tap.
      await touchPoint(page, '#ListBox1');
      const points = [];
      for (const i of taps) points.push(await touchPoint(page, option(i), { scroll: false }));
      for (const { x, y } of points) await page.touchscreen.tap(x, y);
      const typed = ['7', '8', '9.5'].flatMap((v) => [{ type: v }, 'enter']);
      const core = await driver.ask({ op: 'EditList', actions: [...typed, ...actions] });
      assert.deepEqual(
        { items: await listItems(page), selected: await listSelected(page), field: await value(page, 'Edit11') },
        { items: core.items, selected: core.selected, field: core.field },
      );
      assert.deepEqual(await menuState(page), [], 'no menu');
      noScriptErrors(page);
    });
  }
}, { clipboardRead: true, webkit: false });

inEachBrowser('menus and boxes by touch', (ctx) => {
  const shared = pageWithDriver(ctx, (page) => phoneScreen(page, 390, 844));

  test('a menu of the menu bar opens and closes by taps', async () => {
    const { page } = shared;
    const popup = (p) => p.$$eval('.menubar .popup:not([hidden])', (ps) => ps.length);
    await tap(page, '#Datei1');
    assert.equal(await popup(page), 1, 'Datei is open');
    await tap(page, '#Memo1');
    assert.equal(await popup(page), 0, 'a tap beside it closes it');
    noScriptErrors(page);
  });

  // [name, page, field, text typed, button]: a comma from a hardware
  // keyboard stays a comma and is refused; an overflow gives the modal box.
  const BOXES = [
    ['the invalid-value box for a comma', PAGE_2, 'Edit20', '0,02', 'Button6', 'CalculateMass'],
    ['the error box', PAGE_1, 'Edit1', '1e4000', 'Button1', 'CalculateVolume'],
  ];
  for (const [name, sheet, id, text, button, op] of BOXES) {
    test(`${name} closes by a tap on OK`, async () => {
      const { page, driver } = shared;
      await tap(page, `#${sheet}-tab`);
      await typeByTouch(page, id, text);
      assert.equal(await value(page, id), text, 'the field holds what was typed');
      const core = await driver.ask(await requestFor(page, driver, { sheet, op, typed: { [id]: text } }));
      await tap(page, '#' + button);
      const boxes = await openBoxes(page);
      assert.equal(boxes.length, 1, 'one box');
      if (core.invalid) assert.equal(boxes[0].text, `Der eingegebene Wert für ${core.invalid} ist ungültig!`);
      else assert.equal(boxes[0].modal, true, 'the error box is modal');
      await tap(page, 'dialog[open] .box-buttons button');
      assert.deepEqual(await openBoxes(page), [], 'closed');
      noScriptErrors(page);
    });
  }
}, { webkit: false });

// The keyboard each field asks a phone for, from the description: a number
// field (one with a keypad decimal) the letter keyboard with a point on its
// first layer (inputmode="url"), a name field the plain one; no field
// corrects, capitalises, completes or marks spelling; the list's field's
// Enter enters, the others' ends the typing.
inEachBrowser('what the fields ask of a phone\'s keyboard', (ctx) => {
  test('every field, as the description makes it', async () => {
    const page = await open(ctx.browser);
    const { controls } = await formDescription(page);
    const fields = controls.filter((c) => c.class === 'Edit' || c.class === 'Memo');
    assert.ok(fields.some((c) => c.keypadDecimal) && fields.some((c) => c.class === 'Edit' && !c.keypadDecimal), 'number and name fields');
    for (const c of fields) {
      const shown = await page.$eval('#' + c.name, (e) =>
        Object.fromEntries(['inputmode', 'enterkeyhint', 'autocapitalize', 'autocorrect', 'autocomplete', 'spellcheck'].map((a) => [a, e.getAttribute(a)])));
      const wanted = { inputmode: c.keypadDecimal ? 'url' : null, enterkeyhint: null, autocapitalize: 'off', autocorrect: 'off', autocomplete: 'off', spellcheck: 'false' };
      if (c.class === 'Edit') wanted.enterkeyhint = c.event === 'OnKeyPress' ? 'enter' : 'done';
      assert.deepEqual(shown, wanted, c.name);
    }
  });
}, { webkit: true });

// WebKitGTK's WebDriver takes a pointer of type "touch" but gives the page
// a mouse (pointerType "mouse", no touchstart), and the build has no touch
// screen to emulate (maxTouchPoints 0); nor does its window shrink to a
// phone's width. So the touch suites above leave WebKit out: this test
// tells, and would start to fail once WebKit's driver gives real touch.
test('WebKit: touch input through its WebDriver', { skip: !BROWSERS_WITH_WEBKIT.includes('webkit') }, async (t) => {
  const browser = await launchWebKit();
  try {
    const page = await open(browser);
    await page.evaluate(() => {
      window.__pointers = [];
      document.addEventListener('pointerdown', (e) => window.__pointers.push(e.pointerType), true);
    });
    const { x, y } = await touchPoint(page, '#Memo1');
    await page.session.send('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }],
    });
    const got = await page.evaluate(() => window.__pointers);
    assert.deepEqual(got, ['mouse'], 'a touch action comes as a mouse');
    t.skip('WebKitGTK\'s WebDriver gives touch actions as a mouse: long press and double tap are not tested in WebKit');
  } finally {
    await browser.close();
  }
});
