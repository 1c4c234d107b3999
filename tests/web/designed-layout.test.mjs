// Where the designed window fits the screen, every control is where the form
// description puts it: each box, relative to its parent's, is the designed
// one moved and widened by its anchors as far as the parent has grown with
// the viewport, from the window down to the last label; the texts keep the
// window's fonts, the tab strip and the menu bar their heights, and each
// button shows its whole caption ("Alles löschen" is a pixel or two wider
// than its button in WebKit). This holds the narrow screen's layout
// (reflow.css) out of the designed one.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';
import { anchoredChange, openWithLayout } from './anchors.mjs';
import { PAGE_1, PAGE_2, PAGE_3, inEachBrowser, noScriptErrors, showPage } from './lib.mjs';

const SCREENS = [
  { name: 'tablet in landscape, laptop', width: 1024, height: 768 },
  { name: 'laptop', width: 1280, height: 800 },
];

inEachBrowser('designed layout', (ctx) => {
  let page;
  let desc;
  let laidOut;
  before(async () => {
    ({ page, desc, laidOut } = await openWithLayout(ctx.browser));
  });

  // Every control's box, the form's client area's under the form's name,
  // the window's, the tabs' and the menus' heights and each control's font
  // size, with the shown page's controls laid out.
  const measure = () =>
    page.evaluate((formName, names) => {
      const box = (e) => [e.getBoundingClientRect().left, e.getBoundingClientRect().top, e.getBoundingClientRect().width, e.getBoundingClientRect().height];
      const out = { boxes: {}, fonts: {} };
      for (const name of names) {
        const e = document.getElementById(name);
        if (e.getClientRects().length === 0) continue;
        out.boxes[name] = box(e);
        out.fonts[name] = getComputedStyle(e).fontSize;
      }
      out.boxes[formName] = box(document.querySelector(`#${formName} > .client`));
      out.window = box(document.getElementById(formName));
      out.viewport = [document.documentElement.clientWidth, innerHeight];
      out.tabs = [...document.querySelectorAll('[role=tab]')].map((t) => [t.getAttribute('aria-selected'), t.getBoundingClientRect().height]);
      // How far each shown button's caption stays inside its edges.
      out.captions = [...document.querySelectorAll('button.c')].filter((b) => b.getClientRects().length).map((b) => {
        const range = document.createRange();
        range.selectNodeContents(b);
        const t = range.getBoundingClientRect();
        const r = b.getBoundingClientRect();
        return [b.id, Math.min(t.left - r.left, r.right - t.right) >= -0.5];
      });
      out.menus = [document.querySelector('[role=menubar]'), ...document.querySelectorAll('.menutop')].map((e) => e.getBoundingClientRect().height);
      return out;
    }, desc.form.name, laidOut.map((c) => c.name));

  for (const s of SCREENS) {
    test(`${s.name}, ${s.width} × ${s.height}: every control where the description and its anchors put it`, async () => {
      await page.setViewport({ width: s.width, height: s.height });
      const form = desc.form;
      const byName = new Map(laidOut.map((c) => [c.name, c]));
      const designedSize = (name) =>
        name === form.name ? [form.clientWidth, form.clientHeight] : [byName.get(name).width, byName.get(name).height];
      const wrong = [];
      for (const sheet of [PAGE_1, PAGE_2, PAGE_3]) {
        await showPage(page, sheet);
        const m = await measure();
        const [vw, vh] = m.viewport;
        // WebKit's window is as large as it can be on its display, with its frame.
        assert.deepEqual(m.window.map(Math.round), [0, 0, vw, vh], 'the window fills the viewport');
        const side = (form.width - form.clientWidth) / 2;
        assert.deepEqual(
          m.boxes[form.name].map(Math.round),
          [side, form.height - form.clientHeight - side, form.clientWidth + vw - form.width, form.clientHeight + vh - form.height],
          'the client area under the title and the menu bar, grown with the window',
        );
        for (const c of laidOut.filter((x) => m.boxes[x.name])) {
          const parent = m.boxes[c.parent];
          const [pw, ph] = designedSize(c.parent);
          const change = anchoredChange(c, [Math.round(parent[2]) - pw, Math.round(parent[3]) - ph]);
          const wanted = [c.left, c.top, c.width, c.height].map((v, i) => v + change[i]);
          const got = [m.boxes[c.name][0] - parent[0], m.boxes[c.name][1] - parent[1], m.boxes[c.name][2], m.boxes[c.name][3]].map(Math.round);
          // A label is as wide as its text.
          if (c.class === 'Label') got[2] = wanted[2];
          if (JSON.stringify(got) !== JSON.stringify(wanted)) wrong.push(`${sheet} ${c.name}: ${JSON.stringify(got)}, designed ${JSON.stringify(wanted)}`);
          const font = Math.abs(c.font === 'fixed' ? form.fixedFont.height : form.font.height) + 'px';
          if (m.fonts[c.name] !== font) wrong.push(`${c.name}'s text is ${m.fonts[c.name]}, not ${font}`);
        }
        assert.deepEqual(
          m.tabs.map(([selected, h]) => [selected, h]),
          m.tabs.map(([selected]) => [selected, selected === 'true' ? 23 : 20]),
          'the tabs keep their heights',
        );
        assert.deepEqual(m.menus, m.menus.map(() => 20), 'the menu bar and its menus keep their height');
        assert.deepEqual(m.captions, m.captions.map(([id]) => [id, true]), 'every button shows its whole caption');
      }
      assert.deepEqual(wrong, []);
      noScriptErrors(page);
    });
  }
}, { webkit: true });
