// The decimal symbol comes from the browser's language: a German browser's
// mass page writes commas until a volume calculation sets the point (as the
// desktop program does), and a languagechange reads the symbol again.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { BROWSERS, Driver, PAGE_1, PAGE_2, PAGE_3, addValues, launch, noScriptErrors, open, showPage, value } from './lib.mjs';

// navigator.languages as the test sets it, before the page's script runs;
// unset, the browser's own answer.
function languagesHook() {
  const proto = Object.getPrototypeOf(navigator);
  const own = Object.getOwnPropertyDescriptor(proto, 'languages').get;
  const ownOne = Object.getOwnPropertyDescriptor(proto, 'language').get;
  Object.defineProperty(proto, 'languages', {
    configurable: true,
    get() {
      return window.__languages ? Object.freeze([...window.__languages]) : own.call(this);
    },
  });
  Object.defineProperty(proto, 'language', {
    configurable: true,
    get() {
      return window.__languages ? window.__languages[0] : ownOne.call(this);
    },
  });
}
const switchTo = (lang) => async (page) => {
  await page.evaluate((l) => {
    window.__languages = [l];
    window.dispatchEvent(new Event('languagechange'));
  }, lang);
};
const volume = async (page) => {
  await showPage(page, PAGE_1);
  await page.click('#Button1');
};
const changeEvent = async (page) => {
  await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
};

// [name, the browser's language, what happens before the mass page is computed, the symbol then]
const CASES = [
  ['de-DE: the mass page computed first writes commas', 'de-DE', [], ','],
  ['en-US: the mass page computed first writes points', 'en-US', [], '.'],
  ['de-DE: after a volume calculation, points everywhere', 'de-DE', [volume], '.'],
  ['de-DE: a languagechange after the volume calculation reads the comma again', 'de-DE', [volume, changeEvent], ','],
  ['en-US: a languagechange to de-DE gives commas', 'en-US', [switchTo('de-DE')], ','],
  ['de-DE: a languagechange to en-US gives points', 'de-DE', [switchTo('en-US')], '.'],
  ['en-US: a volume calculation, then a languagechange to de-DE gives commas', 'en-US', [volume, switchTo('de-DE')], ','],
];

for (const name of BROWSERS) {
  describe(`the decimal symbol [${name}]`, () => {
    const browsers = {};
    let driver;
    before(async () => {
      driver = new Driver();
      for (const lang of new Set(CASES.map((c) => c[1]))) browsers[lang] = await launch(name, { lang });
    });
    after(async () => {
      driver.close();
      for (const b of Object.values(browsers)) await b.close();
    });

    for (const [title, lang, steps, symbol] of CASES) {
      test(title, async () => {
        const page = await open(browsers[lang], undefined, { beforeLoad: (p) => p.evaluateOnNewDocument(languagesHook) });
        try {
          assert.equal(await page.evaluate(() => navigator.languages[0]), lang, 'the browser\'s language');
          for (const step of steps) await step(page);
          const code = await page.evaluate(() => window.borvanto.module.ccall('borvanto_decimal_point', 'number', [], []));
          assert.equal(String.fromCharCode(code), symbol, 'the module\'s decimal symbol');

          await showPage(page, PAGE_2);
          await page.click('#Button6');
          const mass = await driver.ask({ op: 'CalculateMass', fields: {}, decimalPoint: symbol });
          assert.equal(await value(page, 'Memo3'), mass.lines.join('\n'), 'the mass page');
          assert.ok(mass.lines[0].includes(`0${symbol}00075`), 'the lines show the symbol: ' + mass.lines[0]);

          await addValues(page, ['0.1012', '0.1009']);
          await showPage(page, PAGE_3);
          await page.click('#Button5');
          const deviation = await driver.ask({ op: 'CalculateDeviation', items: ['0.1012', '0.1009'], decimalPoint: symbol });
          assert.equal(await value(page, 'Memo2'), deviation.lines.join('\n'), 'the deviation page');
          noScriptErrors(page);
        } finally {
          await page.close();
        }
      });
    }
  });
}
