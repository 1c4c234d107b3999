// The page on touch screens wider than the designed window as well as on
// phones held upright: a phone turned, tablets either way up, a laptop's
// touch screen. On every one the reflowed layout, its group frames in two
// columns where two fit, every control inside the width with no sideways
// scrolling, every target at least 44px, every text 16px, reached and used
// by real touch (touch-input.mjs): the tabs tapped, values typed after a
// tap, the calculation tapped. With a mouse the designed window stays as it
// is (designed-layout.test.mjs).
// The coarse pointer: Chromium's touch emulation, Firefox's pointer
// preference (browsers.mjs). WebKit's driver gives no coarse pointer, so
// WebKit is left out here; the last test records that.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { launchWebKit } from '../../bench/web/webkit.mjs';
import { BROWSERS_WITH_WEBKIT } from './browsers.mjs';
import { PAGE_1, PAGE_2, PAGE_3, formDescription, inEachBrowser, noScriptErrors, open, reload, value } from './lib.mjs';
import { reflowSurvey } from './reflow-survey.mjs';
import { phoneScreen, tap, typeByTouch } from './touch-input.mjs';

// [name, CSS px wide, high, device pixels a CSS pixel, columns of group frames]
const SCREENS = [
  ['phone upright', 360, 740, 3, 1],
  ['phone turned', 740, 360, 3, 2],
  ['iPhone turned', 844, 390, 3, 2],
  ['large Android phone turned', 915, 412, 2.625, 2],
  ['tablet upright', 768, 1024, 2, 2],
  ['tablet in landscape', 1024, 768, 2, 2],
  ['tall tablet upright', 800, 1280, 2, 2],
  ['laptop touch screen', 1280, 800, 1, 2],
];

// Each page's button that calculates and the box that shows the result;
// the list's values go in with Enter.
const PAGES = [
  [PAGE_1, 'Button1', 'Memo1'],
  [PAGE_2, 'Button6', 'Memo3'],
  [PAGE_3, 'Button5', 'Memo2', ['0.1012', '0.1009', '0.1011']],
];

inEachBrowser('touch screens of every width', (ctx) => {
  let page;
  let controls;
  before(async () => {
    page = await open(ctx.browser);
    controls = (await formDescription(page)).controls.filter((c) => c.class !== 'MainMenu' && c.class !== 'MenuItem');
  });
  const survey = () => page.evaluate((body, c) => new Function('return ' + body)()(document, c), reflowSurvey.toString(), controls);

  for (const [name, width, height, scale, columns] of SCREENS) {
    test(`${name}, ${width} × ${height}: every page by touch, in ${columns} column${columns > 1 ? 's' : ''}, 44-px targets, 16-px text, nothing beside the screen`, async () => {
      await phoneScreen(page, width, height, scale);
      await reload(page);
      for (const [sheet, button, memo, values] of PAGES) {
        await tap(page, `#${sheet}-tab`);
        for (const v of values ?? []) {
          await typeByTouch(page, 'Edit11', v);
          await page.keyboard.press('Enter');
        }
        await tap(page, '#' + button);
        assert.notEqual(await value(page, memo), '', `${memo} holds the result`);
        const { wrong, ...layout } = await survey();
        assert.deepEqual(layout, { coarse: true, reflowed: true, width, columns }, `the layout on ${sheet}`);
        assert.deepEqual(wrong, [], `on ${sheet}`);
      }
      // The menu bar's menus: opened by a tap, each entry a target, closed by a tap beside.
      await tap(page, '#Datei1');
      const entries = await page.$$eval('.menubar .popup:not([hidden]) [role=menuitem]', (es) =>
        es.map((e) => [e.textContent, e.getBoundingClientRect().height >= 44, e.getBoundingClientRect().right <= document.documentElement.clientWidth]));
      assert.ok(entries.length > 0, 'Datei is open');
      assert.deepEqual(entries, entries.map(([text]) => [text, true, true]), 'each entry 44px high, inside the width');
      await tap(page, '#Memo2');
      assert.equal(await page.$$eval('.menubar .popup:not([hidden])', (ps) => ps.length), 0, 'a tap beside closes it');
      noScriptErrors(page);
    });
  }

  // On a phone turned the list's page is higher than the screen: its result
  // stays in view beside the list and the buttons a finger scrolls down to.
  test('phone turned, 740 × 360: the deviation in view beside the list after Berechnen is tapped', async () => {
    await phoneScreen(page, 740, 360, 3);
    await reload(page);
    await tap(page, `#${PAGE_3}-tab`);
    for (const v of ['0.1012', '0.1009', '0.1011']) {
      await typeByTouch(page, 'Edit11', v);
      await page.keyboard.press('Enter');
    }
    await tap(page, '#ListBox1 [role=option]:nth-child(3)');
    await tap(page, '#Button5');
    const seen = await page.evaluate(() => {
      const r = document.getElementById('Memo2').getBoundingClientRect();
      const list = document.getElementById('ListBox1').getBoundingClientRect();
      return { scrolled: scrollY > 0, result: r.top >= 0 && r.bottom <= innerHeight, beside: r.left >= list.right, list: list.top < innerHeight };
    });
    assert.deepEqual(seen, { scrolled: true, result: true, beside: true, list: true });
    assert.match(await value(page, 'Memo2'), /^Mittelwert: /);
    noScriptErrors(page);
  });

  // One set of elements at every width: a tablet turned keeps what was typed
  // and where, its frames in two columns either way up.
  test('turning a tablet keeps the field with the focus and its text', async () => {
    await phoneScreen(page, 768, 1024, 2);
    await reload(page);
    await tap(page, `#${PAGE_1}-tab`);
    await typeByTouch(page, 'Edit1', '0.2');
    const state = async () => {
      const { wrong, ...layout } = await survey();
      return { ...layout, wrong, focus: await page.evaluate(() => [document.activeElement.id, document.activeElement.value]) };
    };
    const upright = await state();
    await phoneScreen(page, 1024, 768, 2);
    await page.waitForFunction(() => innerWidth === 1024);
    const turned = await state();
    for (const [s, w] of [[upright, 768], [turned, 1024]])
      assert.deepEqual(s, { coarse: true, reflowed: true, width: w, columns: 2, wrong: [], focus: ['Edit1', '0.2'] });
    noScriptErrors(page);
  });

  // A mouse plugged into a tablet makes its pointer fine: the designed
  // window, with what was typed and the focus where they were. Only
  // Chromium's DevTools take a page's touch screen away while it runs; on a
  // page of its own, so that the suite's keeps its touch screen.
  test('a mouse plugged into a tablet: the designed window, the focus and the text kept', {
    skip: ctx.name === 'chromium' ? false : 'only Chromium\'s DevTools protocol takes the touch screen away from a running page',
  }, async () => {
    const tablet = await open(ctx.browser);
    try {
      await phoneScreen(tablet, 1024, 768, 2);
      await typeByTouch(tablet, 'Edit1', '0.2');
      const state = () =>
        tablet.evaluate(() => [matchMedia('(pointer: coarse)').matches, document.documentElement.classList.contains('reflow'), document.activeElement.id, document.activeElement.value]);
      assert.deepEqual(await state(), [true, true, 'Edit1', '0.2']);
      const cdp = await tablet.createCDPSession();
      await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: false });
      await tablet.waitForFunction(() => !document.documentElement.classList.contains('reflow'));
      assert.deepEqual(await state(), [false, false, 'Edit1', '0.2']);
      noScriptErrors(tablet);
    } finally {
      await tablet.close();
      // A tab in the background is not laid out when its viewport changes.
      await page.bringToFront();
    }
  });
}, { webkit: false, coarse: true });

// WebKitGTK's WebDriver has no touch screen to emulate and no setting for
// the pointer, so the page sees a fine one and the rows above leave WebKit
// out; this test tells, and starts to fail once WebKit's driver gives a
// coarse pointer.
test('WebKit: the pointer its WebDriver gives', { skip: !BROWSERS_WITH_WEBKIT.includes('webkit') }, async (t) => {
  const browser = await launchWebKit();
  try {
    const page = await open(browser);
    assert.deepEqual(await page.evaluate(() => [matchMedia('(pointer: coarse)').matches, document.documentElement.classList.contains('reflow')]), [false, false],
      'a fine pointer, the designed window at 800 px');
    t.skip('WebKitGTK\'s WebDriver gives no coarse pointer: the touch screens of every width are not tested in WebKit');
  } finally {
    await browser.close();
  }
});
