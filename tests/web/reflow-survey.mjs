// What is wrong with the reflowed layout of the page shown in document d,
// as readable lines, for the suites of phones and of wider touch screens.
// It runs in the page (its source is sent there), so it uses nothing from
// outside: controls are the form description's laid-out controls.
//   the page scrolls sideways, or leaves an empty band under the window;
//   a control outside the width or below the page's end;
//   a field, button, tab or menu smaller than a finger's target (44px on a
//   touch screen, 24 with a mouse), or a list row lower than that;
//   a field's text wider than the field, or smaller than 16px; a label's,
//   button's, tab's, menu's or frame caption's text smaller than 16px;
//   in a group frame, a tab stop not below the one before it, a label not
//   before its field, a unit not right of its field.
// Besides: whether the pointer is coarse, the page reflowed, the viewport's
// width, and how many columns the shown page's group frames stand in.
export function reflowSurvey(d, controls) {
  const w = d.defaultView;
  const de = d.documentElement;
  const wrong = [];
  if (de.scrollWidth > de.clientWidth) wrong.push(`the page scrolls sideways: ${de.scrollWidth} > ${de.clientWidth}`);
  // A phone shows the page's whole height, so that the window must reach its end.
  const win = d.querySelector('.window').getBoundingClientRect();
  if (de.scrollHeight > win.bottom + w.scrollY + 1) wrong.push(`an empty band under the window: ${win.bottom + w.scrollY} < ${de.scrollHeight}`);
  const coarse = w.matchMedia('(pointer: coarse)').matches;
  const least = coarse ? 44 : 24;
  const shown = (e) => e && e.getClientRects().length > 0;
  const box = (e) => e.getBoundingClientRect();
  const fontSize = (e) => parseFloat(w.getComputedStyle(e).fontSize);
  const targets = [
    ...controls.map((c) => [c, d.getElementById(c.name)]),
    ...[...d.querySelectorAll('.tab, .menutop')].map((e) => [{ name: e.id, class: 'tab' }, e]),
  ];
  for (const [c, e] of targets) {
    if (!shown(e)) continue;
    const r = box(e);
    if (r.left < 0 || r.right > de.clientWidth + 0.5) wrong.push(`${c.name} is not inside the width: ${r.left}..${r.right}`);
    if (r.bottom + w.scrollY > de.scrollHeight + 0.5) wrong.push(`${c.name} is below the page's end`);
    if (['Edit', 'Memo', 'ListBox', 'Button', 'tab'].includes(c.class) && (r.height < least || r.width < least))
      wrong.push(`${c.name} is ${r.width} × ${r.height}, less than ${least}`);
    // A result line longer than the screen wraps, so that no box needs scrolling sideways.
    if ((c.class === 'Edit' || c.class === 'Memo' || c.class === 'ListBox') && e.scrollWidth > e.clientWidth)
      wrong.push(`${c.name}'s text is wider than the field: ${e.scrollWidth} > ${e.clientWidth}`);
    const text = c.class === 'GroupBox' ? e.querySelector('legend') : e;
    if (['Edit', 'Memo', 'ListBox', 'Label', 'Button', 'tab', 'GroupBox'].includes(c.class) && text && fontSize(text) < 16)
      wrong.push(`${c.name}'s text is ${w.getComputedStyle(text).fontSize}`);
  }
  for (const o of d.querySelectorAll('[role=option]')) {
    if (box(o).height < least) wrong.push(`a list row is ${box(o).height} high`);
    if (fontSize(o) < 16) wrong.push(`a list row's text is ${w.getComputedStyle(o).fontSize}`);
  }

  // Rows: a group's tab stops one below the other in tab order, each
  // label above or left of its field, a unit (a label on a field's
  // designed line right beside it) right of the field on its line.
  const overlap = (a, b) => a.top < b.bottom && b.top < a.bottom;
  for (const g of controls.filter((c) => c.class === 'GroupBox' && shown(d.getElementById(c.name)))) {
    const kids = controls.filter((c) => c.parent === g.name && shown(d.getElementById(c.name)));
    const stops = kids.filter((c) => c.tabOrder >= 0).sort((a, b) => a.tabOrder - b.tabOrder);
    for (let i = 1; i < stops.length; i++) {
      if (box(d.getElementById(stops[i].name)).top < box(d.getElementById(stops[i - 1].name)).bottom - 0.5)
        wrong.push(`${stops[i].name} is not below ${stops[i - 1].name}`);
    }
    for (const l of kids.filter((c) => c.class === 'Label')) {
      const lr = box(d.getElementById(l.name));
      const field = kids.find((c) => c.name === l.focusControl);
      if (field) {
        const fr = box(d.getElementById(field.name));
        if (!(lr.bottom <= fr.top + 0.5 || (overlap(lr, fr) && lr.right <= fr.left + 0.5)))
          wrong.push(`${l.name} is not before ${field.name}`);
        continue;
      }
      const middle = l.top + l.height / 2;
      const unitOf = kids.find(
        (c) => c.class === 'Edit' && middle > c.top && middle < c.top + c.height && l.left >= c.left + c.width && l.left - c.left - c.width <= c.height,
      );
      if (!unitOf) continue;
      const fr = box(d.getElementById(unitOf.name));
      if (!(overlap(lr, fr) && lr.left >= fr.right - 0.5)) wrong.push(`${l.name} is not right of ${unitOf.name}`);
    }
  }
  const frames = [...d.querySelectorAll('[role=tabpanel]:not([hidden]) > fieldset')];
  const columns = new Set(frames.map((f) => Math.round(box(f).left))).size;
  return { wrong, coarse, reflowed: de.classList.contains('reflow'), width: w.innerWidth, columns };
}
