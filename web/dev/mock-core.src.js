// Dev stand-in for build-web/page/borvanto-page.js: same factory name, same
// exports, handlers that only roughly do what the real ones do.
var BorVantoCore = (function () {
  'use strict';
  const FORM_JSON = /*FORM_JSON*/null;
  return function BorVantoCore(opts) {
    const view = opts.formView;
    let decimal = 46;
    let editing = -1;
    let pasted = '';
    let word = [0, 0];
    // A rough record of each page's last calculation, by the page's index.
    const records = new Map();
    let record = new Uint8Array(0);
    const keepRecord = (lines) => records.set(view.activePageName(), ['Qarvel BorVanto (Attrappe)', ...lines, 'Bearbeiter:'].join('\n'));
    const num = (s) => (/^\s*[0-9]*\.?[0-9]+\s*$/.test(s) ? Number(s) : NaN);
    const fmt = (x) => x.toPrecision(15);
    function takeValue(text) {
      const v = num(text);
      if (!(v > 0)) { view.showWarning(true); return false; }
      view.showWarning(false);
      if (editing >= 0) { view.listReplace(editing, text.trim()); editing = -1; }
      else view.listAppend(text.trim());
      view.setField('');
      return true;
    }
    const fns = {
      borvanto_form_json: () => FORM_JSON,
      borvanto_click(p, n) {
        const name = text(p, n);
        if (name === 'Button1' || name === 'Button6') {
          const memo = name === 'Button1' ? 'Memo1' : 'Memo3';
          const ids = name === 'Button1' ? ['Edit1', 'Edit2', 'Edit4', 'Edit7', 'Edit8', 'Edit5', 'Edit6', 'Edit3']
            : ['Edit14', 'Edit13', 'Edit15', 'Edit17', 'Edit18', 'Edit19', 'Edit20'];
          const v = ids.map((id) => num(view.fieldText(id)));
          if (v.some(isNaN)) { view.showBox('Fehler', 'ungültige Eingabe', 'stop'); return; }
          if (v.some((x) => !isFinite(x))) { view.showErrorBox('Qarvel Borvanto', 'Gleitkommaüberlauf.'); return; }
          view.clearMemo(memo);
          view.appendLine(memo, 'Titrand: ' + view.fieldText(name === 'Button1' ? 'Edit9' : 'Edit12'));
          view.appendLine(memo, 'Ergebnis = ' + fmt(v.reduce((a, b) => a * b, 1)));
          view.appendLine(memo, 'eine sehr lange Zeile, damit der waagrechte Rollbalken etwas zu tun hat: ' + '0123456789'.repeat(10));
          keepRecord([view.fieldText(memo)]);
        } else if (name === 'Button5') {
          const n = view.listCount();
          const xs = []; for (let i = 0; i < n; i++) xs.push(Number(view.listItem(i)));
          const mean = xs.reduce((a, b) => a + b, 0) / n;
          view.clearMemo('Memo2');
          view.appendLine('Memo2', 'n = ' + n);
          view.appendLine('Memo2', 'Mittelwert = ' + fmt(mean));
          keepRecord(xs.map((x, i) => 'Wert ' + (i + 1) + ' = ' + x));
        } else if (name === 'Button4') fns.borvanto_list_open();
        else if (name === 'Button2') fns.borvanto_list_delete();
        else if (name === 'Button3') { view.listClear(); editing = -1; }
        else if (name === 'Beenden1') view.endProcess();
        else if (name === 'Protokollkopieren1' && records.has(view.activePageName())) view.setClipboard(records.get(view.activePageName()));
        else if (name === 'Drucken1' && records.has(view.activePageName())) view.printRecord(records.get(view.activePageName()));
        else if (name === 'Infober1') view.showBox('Info über...', 'Qarvel BorVanto\nVersion 0 (Attrappe)\n\nRechner für das Chemielabor', 'information');
      },
      borvanto_enabled(p, n) {
        const name = text(p, n);
        return name !== 'Protokollkopieren1' && name !== 'Drucken1' || records.has(view.activePageName()) ? 1 : 0;
      },
      borvanto_record() {
        record = new TextEncoder().encode(records.get(view.activePageName()) || '');
        return record.length;
      },
      borvanto_record_text() { const p = Module._malloc(record.length); heap.set(record, p); return p; },
      borvanto_key_press(p, n, key) {
        const name = text(p, n);
        if (name !== 'Edit11' || key !== 13) return key;
        takeValue(view.field());
        return 0;
      },
      borvanto_list_open() {
        const i = view.listSelected();
        if (i < 0) return;
        editing = i;
        view.setField(view.listItem(i));
        view.focusField();
        view.selectField();
      },
      borvanto_list_delete() {
        const i = view.listSelected();
        if (i >= 0) view.listDelete(i);
      },
      pasteColumn(tp, tn) {
        const column = text(tp, tn);
        if (!/[\r\n]/.test(column)) return 0;
        const lines = column.split(/\r\n|\r|\n/).filter((l) => l.trim() !== '');
        const bad = lines.find((l) => !(num(l) > 0));
        if (bad !== undefined) { view.setField(bad); view.selectField(); view.showWarning(true); return 1; }
        for (const l of lines) takeValue(l);
        return 1;
      },
      borvanto_paste_field(p, n, tp, tn) {
        if (text(p, n) === 'Edit11' && fns.pasteColumn(tp, tn)) return 1;
        pasted = new TextEncoder().encode(text(tp, tn).split(/[\r\n]/)[0]);
        return 0;
      },
      borvanto_pasted_text() { const p = Module._malloc(pasted.length); heap.set(pasted, p); return p; },
      borvanto_pasted_text_length: () => pasted.length,
      borvanto_paste_list(tp, tn) {
        const t = new TextEncoder().encode(text(tp, tn) + '\n');
        const p = Module._malloc(t.length);
        heap.set(t, p);
        fns.pasteColumn(p, t.length);
      },
      borvanto_blank_word(tp, tn, at) {
        const text = new TextDecoder('utf-16le').decode(heap.subarray(tp, tp + 2 * tn));
        const blank = (i) => /\s/.test(text[i] || ' ');
        if (blank(at) && (at === 0 || blank(at - 1))) { word = [at, at]; return at; }
        let b = blank(at) ? at - 1 : at;
        let e = b + 1;
        while (b > 0 && !blank(b - 1)) b--;
        while (e < text.length && !blank(e)) e++;
        word = [b, e];
        return b;
      },
      borvanto_blank_word_end: () => word[1],
      borvanto_copy(all) {
        if (!fns.borvanto_can_copy(all)) return;
        if (all) { let s = ''; for (let i = 0; i < view.listCount(); i++) s += view.listItem(i) + '\n'; view.setClipboard(s); }
        else view.setClipboard(view.listItem(view.listSelected()));
      },
      borvanto_can_copy: (all) => (all ? view.listCount() > 0 : view.listSelected() >= 0) ? 1 : 0,
      borvanto_set_decimal_point(c) { decimal = c; },
      borvanto_decimal_point: () => decimal,
      borvanto_out_of_memory() { view.showErrorBox('Qarvel BorVanto', 'std::bad_alloc.'); },
    };
    // The page hands texts over as UTF-8 on the module's heap with their
    // length: a heap that only grows, enough for a stand-in.
    let heap = new Uint8Array(1 << 16);
    let top = 8;
    const text = (p, n) => new TextDecoder().decode(heap.subarray(p, p + n));
    const Module = Object.assign({}, opts, {
      ccall(name, ret, types, args) { return fns[name](...(args || [])); },
      cwrap(name) { return (...a) => fns[name](...a); },
      UTF8ToString: (s) => s,
      _malloc(size) {
        while (top + size > heap.length) { const h = new Uint8Array(heap.length * 2); h.set(heap); heap = h; }
        const p = top;
        top += size + 8 + (size & 1);
        return p;
      },
      _free() {},
    });
    Object.defineProperty(Module, 'HEAPU8', { get: () => heap });
    Object.defineProperty(Module, 'HEAPU16', { get: () => new Uint16Array(heap.buffer) });
    return new Promise((resolve) => setTimeout(() => resolve(Module), 0));
  };
})();
