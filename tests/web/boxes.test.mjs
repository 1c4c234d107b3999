// The three boxes: what they say, Enter closing them with the focus back
// where it was, and only the error box blocking the page behind it.
import assert from 'node:assert/strict';
import { before, beforeEach, test } from 'node:test';
import { activeId, fill, focus, inEachBrowser, noScriptErrors, open, openBoxes, press, reload, value } from './lib.mjs';

const BOXES = [
  {
    name: 'the About box from Hilfe > Info über... by keyboard',
    async show(page) {
      await focus(page, 'Edit9');
      await press(page, 'F10');
      await press(page, 'ArrowRight');
      await press(page, 'ArrowDown');
      assert.equal(await activeId(page), 'Infober1', 'Info über... has the focus');
      await press(page, 'Enter');
    },
    focusBefore: 'Edit9',
    caption: 'Über Qarvel BorVanto...',
    text(t) {
      const lines = t.split('\n');
      assert.equal(lines.length, 5, 'five lines: ' + JSON.stringify(t));
      assert.match(lines[0], /^Qarvel BorVanto v\d+\.\d+(\.\d+)?\S*$/);
      assert.equal(lines[1], '');
      assert.equal(lines[2], '(c) 2026 Qarvel Laborsoftware, alle Rechte vorbehalten.');
      assert.equal(lines[3], '');
      assert.equal(lines[4], 'https://www.qarvel.example');
    },
    modal: false,
    role: 'dialog',
  },
  {
    name: 'the About box from the menu by mouse',
    async show(page) {
      await focus(page, 'Edit5');
      await page.click('#Hilfe1');
      await page.click('#Infober1');
    },
    focusBefore: 'Edit5',
    caption: 'Über Qarvel BorVanto...',
    text: (t) => assert.equal(t.split('\n').length, 5),
    modal: false,
    role: 'dialog',
  },
  {
    name: 'Fehler! for an invalid field',
    async show(page) {
      await fill(page, 'Edit2', 'abc');
      await page.click('#Button1');
    },
    focusBefore: 'Button1',
    caption: 'Fehler!',
    text: (t) => assert.equal(t, 'Der eingegebene Wert für die maximale Masse ist ungültig!'),
    modal: false,
    // The stop icon: an alert, though not modal.
    role: 'alertdialog',
  },
  {
    name: 'the error box for an overflow',
    async show(page) {
      await fill(page, 'Edit1', '1e4000');
      await page.click('#Button1');
    },
    focusBefore: 'Button1',
    caption: 'Qarvel Borvanto',
    text: (t) => assert.equal(t, 'Gleitkommaüberlauf.'),
    modal: true,
    role: 'alertdialog',
  },
];

// Where a click on Edit9 lands while a box is open: the field takes the
// focus and a typed letter, or nothing behind a modal box reacts.
async function clickBehind(page) {
  await page.$eval('#Edit9', (e) => (e.value = 'NaOH'));
  const r = await page.$eval('#Edit9', (e) => {
    const b = e.getBoundingClientRect();
    return { x: b.left + 10, y: b.top + b.height / 2 };
  });
  await page.mouse.click(r.x, r.y);
  await page.keyboard.press('End');
  await page.keyboard.type('Z');
  return { active: await activeId(page), text: await value(page, 'Edit9') };
}

inEachBrowser('boxes', (ctx) => {
  let page;
  before(async () => {
    page = await open(ctx.browser);
  });
  beforeEach(async () => {
    await reload(page);
  });

  for (const box of BOXES) {
    test(`${box.name}: caption and text`, async () => {
      await box.show(page);
      const boxes = await openBoxes(page);
      assert.equal(boxes.length, 1, 'one box open');
      assert.equal(boxes[0].caption, box.caption);
      box.text(boxes[0].text);
      assert.equal(boxes[0].modal, box.modal, box.modal ? 'modal' : 'not modal');
      assert.equal(await page.$eval('dialog[open]', (d) => d.getAttribute('role')), box.role);
      const inBox = await page.evaluate(() => !!document.activeElement.closest('dialog[open]'));
      assert.ok(inBox, 'the box has the focus');
      noScriptErrors(page);
    });

    for (const key of ['Enter', 'Escape']) {
      test(`${box.name}: ${key} closes it and the focus goes back`, async () => {
        await box.show(page);
        assert.equal((await openBoxes(page)).length, 1);
        await press(page, key);
        assert.deepEqual(await openBoxes(page), [], `closed by ${key}, and the ${key} opened nothing again`);
        assert.equal(await page.$$eval('dialog', (d) => d.length), 0, 'no dialog left in the page');
        assert.equal(await activeId(page), box.focusBefore, 'the focus is back');
        noScriptErrors(page);
      });
    }

    test(`${box.name}: the page behind is ${box.modal ? 'inert' : 'usable'}`, async () => {
      await box.show(page);
      const after = await clickBehind(page);
      if (box.modal) {
        assert.deepEqual(after, { active: await activeId(page), text: 'NaOH' }, 'the field behind takes nothing');
        assert.ok(await page.evaluate(() => !!document.activeElement.closest('dialog[open]')), 'the focus stays in the box');
        assert.equal((await openBoxes(page)).length, 1, 'the box stays open');
      } else {
        assert.deepEqual(after, { active: 'Edit9', text: 'NaOHZ' }, 'the field behind takes the click and the key');
        assert.equal((await openBoxes(page)).length, 1, 'the box stays open beside the window');
      }
      noScriptErrors(page);
    });
  }

  test('boxes without owner stack: the About box stays open beside Fehler!, each closes alone', async () => {
    await page.click('#Hilfe1');
    await page.click('#Infober1');
    await fill(page, 'Edit2', 'abc');
    await page.click('#Button1');
    assert.deepEqual(
      (await openBoxes(page)).map((b) => b.caption),
      ['Über Qarvel BorVanto...', 'Fehler!'],
      'both open, the newer on top',
    );
    await press(page, 'Enter');
    assert.deepEqual((await openBoxes(page)).map((b) => b.caption), ['Über Qarvel BorVanto...'], 'Enter closed the top one');
    noScriptErrors(page);
  });
});
