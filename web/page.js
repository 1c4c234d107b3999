// The browser front end of Qarvel BorVanto. The window is built from the form
// description the wasm module returns (the same table the desktop window is
// built from), and every event goes to the module's handlers; this file only
// draws, routes input and implements formView, the module's view of the page.
'use strict';
(function () {
  const doc = document;
  const root = doc.documentElement;
  const app = doc.getElementById('app');

  // The names the formView contract itself uses for the list editor.
  const LIST = 'ListBox1';
  const LIST_FIELD = 'Edit11';
  const LIST_WARNING = 'Label18';

  // Every listener is registered with this signal, so that Beenden can drop
  // them all at once and leave nothing running.
  const lifetime = new AbortController();
  const on = (target, type, fn, options) =>
    target.addEventListener(type, fn, Object.assign({ signal: lifetime.signal }, options));

  let Module = null;
  let ended = false;
  const controls = new Map(); // name -> element

  const ctl = (name) => controls.get(name) || null;
  const make = (tag, attrs, text) => {
    const e = doc.createElement(tag);
    if (attrs) for (const k in attrs) e.setAttribute(k, attrs[k]);
    if (text !== undefined) e.textContent = text;
    return e;
  };

  // ---- calls into the module ------------------------------------------------

  function call(fn, ret, types, args) {
    if (ended || !Module) return ret === 'number' ? 0 : null;
    try {
      return Module.ccall(fn, ret, types, args);
    } finally {
      list.flushScroll();
    }
  }
  const core = {
    click: (name) => call('borvanto_click', null, ['string'], [name]),
    keyPress: (name, key) => call('borvanto_key_press', 'number', ['string', 'number'], [name, key]),
    listOpen: () => call('borvanto_list_open', null, [], []),
    listDelete: () => call('borvanto_list_delete', null, [], []),
    paste: (name, text) => call('borvanto_paste', 'number', ['string', 'string'], [name, text]),
    copy: (all) => call('borvanto_copy', null, ['number'], [all]),
    canCopy: (all) => call('borvanto_can_copy', 'number', ['number'], [all]),
    setDecimalPoint: (code) => call('borvanto_set_decimal_point', null, ['number'], [code]),
  };

  // ---- the list (ListBox1) --------------------------------------------------

  // Items are kept as strings beside their elements; the selection is an
  // index. Scrolling an item into view is deferred to the end of the module
  // call, so that a pasted column of thousands of values lays out once.
  const list = {
    el: null,
    items: [],
    sel: -1,
    pendingScroll: -1,
    itemHeight: 15,
    option(text) {
      return make('div', { role: 'option', 'aria-selected': 'false', class: 'option' }, text);
    },
    select(i) {
      const old = this.el.children[this.sel];
      if (old) {
        old.setAttribute('aria-selected', 'false');
        old.removeAttribute('id');
      }
      this.sel = i;
      const now = this.el.children[i];
      if (now) {
        now.setAttribute('aria-selected', 'true');
        now.id = LIST + '-selected';
        this.el.setAttribute('aria-activedescendant', now.id);
        this.pendingScroll = i;
      } else {
        this.sel = -1;
        this.el.removeAttribute('aria-activedescendant');
      }
    },
    append(text) {
      this.items.push(String(text));
      this.el.appendChild(this.option(String(text)));
      this.pendingScroll = this.items.length - 1;
    },
    replace(i, text) {
      if (i < 0 || i >= this.items.length) return;
      this.items[i] = String(text);
      this.el.children[i].textContent = String(text);
      this.pendingScroll = i;
    },
    remove(i) {
      if (i < 0 || i >= this.items.length) return;
      if (i === this.sel) this.select(-1);
      this.items.splice(i, 1);
      this.el.children[i].remove();
      if (this.sel > i) this.sel--;
      if (this.pendingScroll >= this.items.length) this.pendingScroll = this.items.length - 1;
    },
    clear() {
      this.select(-1);
      this.items = [];
      this.el.replaceChildren();
      this.pendingScroll = -1;
    },
    flushScroll() {
      const i = this.pendingScroll;
      this.pendingScroll = -1;
      if (ended || !this.el || i < 0) return;
      const box = this.el;
      const top = i * this.itemHeight;
      const pad = box.clientTop + 2;
      if (top < box.scrollTop) box.scrollTop = top;
      else if (top + this.itemHeight + pad > box.scrollTop + box.clientHeight)
        box.scrollTop = top + this.itemHeight + pad - box.clientHeight;
    },
    rows() {
      return Math.max(1, Math.floor((this.el.clientHeight - 4) / this.itemHeight));
    },
  };

  // ---- clipboard ------------------------------------------------------------

  // Inside a user gesture a copy event carries the text on every page, file://
  // included; the asynchronous clipboard is the fallback where that fails.
  let copyEvent = null;
  function setClipboard(text) {
    text = String(text);
    if (copyEvent) {
      copyEvent.clipboardData.setData('text/plain', text);
      copyEvent.preventDefault();
      return;
    }
    let done = false;
    const onCopy = (e) => {
      e.clipboardData.setData('text/plain', text);
      e.preventDefault();
      e.stopImmediatePropagation();
      done = true;
    };
    doc.addEventListener('copy', onCopy, true);
    try {
      doc.execCommand('copy');
    } catch (_) {
      // some browsers throw outside a gesture; the fallback below tries again
    } finally {
      doc.removeEventListener('copy', onCopy, true);
    }
    if (!done && navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(text).catch(() => {});
  }

  // ---- message boxes ----------------------------------------------------------

  const ICONS = {
    information:
      '<svg viewBox="0 0 32 32" aria-hidden="true" focusable="false"><circle cx="16" cy="16" r="15" fill="#1c5fc4"/>' +
      '<circle cx="16" cy="16" r="13.5" fill="#2f7ae5"/><circle cx="16" cy="9" r="2.2" fill="#fff"/>' +
      '<path d="M13 13.5h4.5v9.5H19v2h-6v-2h1.5v-7.5H13z" fill="#fff"/></svg>',
    stop:
      '<svg viewBox="0 0 32 32" aria-hidden="true" focusable="false"><circle cx="16" cy="16" r="15" fill="#a50f0f"/>' +
      '<circle cx="16" cy="16" r="13.5" fill="#e0282e"/>' +
      '<path d="M10.5 8.5 16 14l5.5-5.5 2 2L18 16l5.5 5.5-2 2L16 18l-5.5 5.5-2-2L14 16l-5.5-5.5z" fill="#fff"/></svg>',
  };
  let boxCount = 0;

  function showBox(caption, text, icon, modal) {
    if (ended) return;
    const before = doc.activeElement;
    const id = 'box' + ++boxCount;
    const box = make('dialog', {
      class: 'box',
      role: icon === 'stop' ? 'alertdialog' : 'dialog',
      'aria-labelledby': id + '-caption',
      'aria-describedby': id + '-text',
    });
    if (modal) box.setAttribute('aria-modal', 'true');
    const title = make('h2', { class: 'box-title', id: id + '-caption' }, String(caption));
    const body = make('div', { class: 'box-body' });
    body.innerHTML = ICONS[icon] || ICONS.information;
    const lines = make('p', { class: 'box-text', id: id + '-text' }, String(text));
    body.appendChild(lines);
    const buttons = make('div', { class: 'box-buttons' });
    const ok = make('button', { type: 'button', class: 'button' }, 'OK');
    buttons.appendChild(ok);
    box.append(title, body, buttons);

    // Closed and removed at once, not on the asynchronous close event, so that
    // the focus is back before the key that closed the box has been handled.
    const close = () => {
      if (!box.isConnected) return;
      if (box.open) box.close();
      box.remove();
      if (!ended && before && before.isConnected && typeof before.focus === 'function')
        before.focus({ preventScroll: true });
    };
    on(ok, 'click', close);
    on(box, 'keydown', (e) => {
      // Enter is taken on its way down, so that its release cannot reach the window.
      if (e.key === 'Escape' || e.key === 'Enter') {
        e.preventDefault();
        e.stopPropagation();
        close();
      }
    });
    // Escape on a modal box: closed here, so that the focus goes back the same way.
    on(box, 'cancel', (e) => {
      e.preventDefault();
      close();
    });
    app.appendChild(box);
    if (modal) box.showModal();
    else box.show();
    ok.focus();
  }

  // ---- formView: what the module calls --------------------------------------

  const memoLines = new Map();
  const formView = {
    fieldText: (name) => {
      const e = ctl(name);
      return e && 'value' in e ? e.value : '';
    },
    clearMemo(name) {
      const e = ctl(name);
      if (!e) return;
      e.value = '';
      memoLines.set(name, 0);
    },
    appendLine(name, line) {
      const e = ctl(name);
      if (!e) return;
      const n = memoLines.get(name) || 0;
      e.value = n ? e.value + '\n' + line : String(line);
      memoLines.set(name, n + 1);
    },
    showBox: (caption, text, icon) => showBox(caption, text, icon, false),
    showErrorBox: (caption, text) => showBox(caption, text, 'stop', true),
    endProcess,
    setClipboard,
    listCount: () => list.items.length,
    listItem: (i) => (i >= 0 && i < list.items.length ? list.items[i] : ''),
    listSelected: () => list.sel,
    listAppend: (text) => list.append(text),
    listReplace: (i, text) => list.replace(i, text),
    listDelete: (i) => list.remove(i),
    listClear: () => list.clear(),
    field: () => formView.fieldText(LIST_FIELD),
    setField(text) {
      const e = ctl(LIST_FIELD);
      if (e) e.value = String(text);
    },
    // Whether the field's whole text, not empty, is selected (a paste then replaces it).
    fieldSelected() {
      const e = ctl(LIST_FIELD);
      return e && e.value.length > 0 && e.selectionStart === 0 && e.selectionEnd === e.value.length ? 1 : 0;
    },
    selectField() {
      const e = ctl(LIST_FIELD);
      if (e) e.select();
    },
    showWarning(show) {
      const e = ctl(LIST_WARNING);
      if (e) e.hidden = !show;
    },
    focusField() {
      const e = ctl(LIST_FIELD);
      if (e) e.focus();
    },
  };

  // ---- building the window from the description -------------------------------

  const fontCss = (font, fallback, px) => {
    const q = (n) => '"' + String(n).replace(/["\\]/g, '') + '"';
    const size = font && font.height ? Math.abs(font.height) : px;
    return size + 'px ' + (font && font.name ? q(font.name) + ', ' : '') + fallback;
  };

  // Left+right anchors widen a control with its parent, right alone moves it
  // with the right edge; the same for top and bottom.
  function place(e, c, parentW, parentH, sizeToText) {
    const s = e.style;
    if (c.align === 'client') {
      s.left = s.top = s.right = s.bottom = '0';
      return;
    }
    const a = new Set(c.anchors || ['left', 'top']);
    const right = parentW - c.left - c.width;
    const bottom = parentH - c.top - c.height;
    if (a.has('right')) s.right = right + 'px';
    if (a.has('left') || !a.has('right')) s.left = c.left + 'px';
    if (!(a.has('left') && a.has('right')) && !sizeToText) s.width = c.width + 'px';
    if (a.has('bottom')) s.bottom = bottom + 'px';
    if (a.has('top') || !a.has('bottom')) s.top = c.top + 'px';
    if (!(a.has('top') && a.has('bottom'))) s.height = c.height + 'px';
  }

  // Children in the order the Tab key walks them: tab stops by tabOrder, a
  // label just before the field it names, other non-stops after the control
  // they follow in the description.
  function inTabOrder(kids) {
    const byName = new Map(kids.map((k) => [k.name, k]));
    let last = -1;
    const keyed = kids.map((k, i) => {
      let key;
      if (k.tabOrder >= 0) key = last = k.tabOrder;
      else {
        const f = byName.get(k.focusControl);
        key = f && f.tabOrder >= 0 ? f.tabOrder - 0.5 : last + 0.25;
      }
      return { k, i, key };
    });
    keyed.sort((x, y) => x.key - y.key || x.i - y.i);
    return keyed.map((x) => x.k);
  }

  const pages = []; // { tab, panel }
  let activePage = 0;

  function build(desc) {
    const form = desc.form;
    const all = desc.controls;
    const kids = new Map();
    for (const c of all) {
      if (!kids.has(c.parent)) kids.set(c.parent, []);
      kids.get(c.parent).push(c);
    }
    const byName = new Map(all.map((c) => [c.name, c]));

    root.style.setProperty('--window-font', fontCss(form.font, '"DejaVu Sans", sans-serif', 11));
    root.style.setProperty('--fixed-font', fontCss(form.fixedFont, '"Liberation Mono", monospace', 12));
    doc.title = form.caption;

    const win = make('div', { class: 'window', id: form.name });
    win.style.minWidth = form.width + 'px';
    win.style.minHeight = form.height + 'px';
    const titlebar = make('div', { class: 'titlebar' });
    const icon = doc.querySelector('link[rel~="icon"]');
    if (icon) titlebar.appendChild(make('img', { src: icon.href, alt: '' }));
    titlebar.appendChild(make('h1', { id: form.name + '-caption' }, form.caption));
    win.appendChild(titlebar);
    if (form.menu && byName.has(form.menu)) win.appendChild(buildMenu(byName.get(form.menu), kids));
    const client = make('div', { class: 'client' });
    win.appendChild(client);

    const size = (c) =>
      c.name === form.name ? [form.clientWidth, form.clientHeight] : [c.width, c.height];

    function addChildren(parentDesc, parentEl) {
      const [pw, ph] = size(parentDesc);
      for (const c of inTabOrder(kids.get(parentDesc.name) || [])) {
        const e = buildControl(c, byName, parentDesc);
        if (!e) continue;
        if (c.class === 'TabSheet') {
          // A page always fills its page control's client area.
          const s = e.style;
          s.left = c.left + 'px';
          s.top = c.top + 'px';
          s.right = pw - c.left - c.width + 'px';
          s.bottom = ph - c.top - c.height + 'px';
        } else place(e, c, pw, ph, c.class === 'Label');
        parentEl.appendChild(e);
        addChildren(c, e);
      }
    }
    addChildren({ name: form.name }, client);
    app.replaceChildren(win);

    const first = pages.findIndex((p) => p.panel.id === form.activePage);
    selectPage(first >= 0 ? first : 0, false);
  }

  function buildControl(c, byName, parentDesc) {
    let e;
    switch (c.class) {
      case 'PageControl': {
        e = make('div', { class: 'c pagecontrol' });
        const strip = make('div', { class: 'tablist', role: 'tablist' });
        e.append(strip, make('div', { class: 'pageframe' }));
        on(strip, 'keydown', onTabKey);
        break;
      }
      case 'TabSheet': {
        e = make('div', { class: 'c page', role: 'tabpanel', 'aria-labelledby': c.name + '-tab' });
        const tab = make('div', {
          class: 'tab',
          role: 'tab',
          id: c.name + '-tab',
          'aria-controls': c.name,
          'aria-selected': 'false',
          'aria-keyshortcuts': 'Control+PageDown Control+PageUp Control+Tab Control+Shift+Tab',
          tabindex: '-1',
        }, c.text);
        const index = pages.length;
        pages.push({ tab, panel: e });
        on(tab, 'mousedown', (ev) => {
          if (ev.button !== 0) return;
          ev.preventDefault();
          selectPage(index, true);
        });
        const strip = ctl(parentDesc.name).querySelector('.tablist');
        strip.appendChild(tab);
        break;
      }
      case 'GroupBox':
        e = make('fieldset', { class: 'c groupbox' });
        e.appendChild(make('legend', { id: c.name + '-caption' }, c.text));
        break;
      case 'Label':
        if (c.focusControl) e = make('label', { class: 'c label', for: c.focusControl }, c.text);
        else e = make('div', { class: 'c label' }, c.text);
        if (c.colour === 'red') e.classList.add('red');
        if (c.name === LIST_WARNING) e.setAttribute('role', 'alert');
        e.style.lineHeight = c.height + 'px';
        break;
      case 'Edit':
        e = make('input', { type: 'text', class: 'c edit', autocomplete: 'off', spellcheck: 'false' });
        e.value = c.text;
        if (c.readOnly) e.readOnly = true;
        break;
      case 'Memo':
        e = make('textarea', { class: 'c memo', wrap: 'off', spellcheck: 'false', autocomplete: 'off' });
        e.readOnly = c.readOnly;
        e.value = c.text;
        if (c.scrollBars === 'none') e.style.overflow = 'hidden';
        break;
      case 'ListBox':
        e = make('div', { class: 'c listbox', role: 'listbox', tabindex: '0' });
        list.el = e;
        if (c.itemHeight > 0) list.itemHeight = c.itemHeight;
        e.style.setProperty('--item-height', list.itemHeight + 'px');
        bindList(e);
        break;
      case 'Button':
        e = make('button', { type: 'button', class: 'c button' }, c.text);
        break;
      default:
        return null; // the menu is built with the menu bar
    }
    e.id = c.name;
    controls.set(c.name, e);
    if (c.font === 'fixed') e.classList.add('fixed');
    if (c.visible === false) e.hidden = true;
    if (c.tabOrder < 0 && (c.class === 'Edit' || c.class === 'Memo' || c.class === 'Button'))
      e.tabIndex = -1;
    // A field with no label of its own is named by its group box.
    if ((c.class === 'Memo' || c.class === 'ListBox') && parentDesc.class === 'GroupBox')
      e.setAttribute('aria-labelledby', parentDesc.name + '-caption');

    if (c.event === 'OnClick') on(e, 'click', () => core.click(c.name));
    if (c.event === 'OnKeyPress')
      on(e, 'keydown', (ev) => {
        if (ev.key !== 'Enter' || ev.isComposing || ev.altKey || ev.ctrlKey || ev.metaKey) return;
        // Without this, the Enter would also press the OK of a box the handler opens.
        ev.preventDefault();
        core.keyPress(c.name, 13);
      });
    if (c.name === LIST_FIELD)
      on(e, 'paste', (ev) => {
        const text = ev.clipboardData ? ev.clipboardData.getData('text/plain') : '';
        if (core.paste(c.name, text) === 1) ev.preventDefault();
      });
    return e;
  }

  // ---- pages ------------------------------------------------------------------

  function selectPage(i, focusTab) {
    if (!pages.length) return;
    i = (i + pages.length) % pages.length;
    activePage = i;
    pages.forEach((p, k) => {
      p.tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
      p.tab.tabIndex = k === i ? 0 : -1;
      p.panel.hidden = k !== i;
    });
    if (focusTab) pages[i].tab.focus();
  }

  function onTabKey(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    const moves = { ArrowRight: activePage + 1, ArrowLeft: activePage - 1, Home: 0, End: pages.length - 1 };
    if (!(e.key in moves)) return;
    e.preventDefault();
    selectPage(moves[e.key], true);
  }

  // Ctrl+Tab and Ctrl+PageDown turn the page where the browser lets them
  // through; the focus follows to the tab when it was on the old page.
  function turnPage(step) {
    const inside = ctl('PageControl1') && ctl('PageControl1').contains(doc.activeElement);
    const focusWasOnPage = inside || doc.activeElement === doc.body;
    selectPage(activePage + step, focusWasOnPage);
  }

  // ---- the list's keys, mouse and context menu ---------------------------------

  let contextMenu = null;
  let rightPressed = false;

  function bindList(box) {
    const indexOf = (target) => {
      const o = target.closest && target.closest('[role="option"]');
      return o && o.parentNode === box ? Array.prototype.indexOf.call(box.children, o) : -1;
    };
    on(box, 'mousedown', (e) => {
      rightPressed = e.button === 2;
      if (e.button !== 0 && e.button !== 2) return;
      const i = indexOf(e.target);
      if (i >= 0) list.select(i);
      list.flushScroll();
      box.focus({ preventScroll: true });
      e.preventDefault();
    });
    on(box, 'dblclick', (e) => {
      if (indexOf(e.target) >= 0) core.listOpen();
    });
    on(box, 'keydown', (e) => {
      const n = list.items.length;
      const ctrl = e.ctrlKey || e.metaKey;
      if (ctrl && !e.altKey && !e.shiftKey && (e.key === 'c' || e.key === 'C' || e.key === 'Insert')) {
        e.preventDefault();
        core.copy(0);
        return;
      }
      if (e.key === 'ContextMenu' || (e.shiftKey && e.key === 'F10')) {
        e.preventDefault();
        openContextMenu(null);
        return;
      }
      if (e.altKey || ctrl) return;
      const moves = {
        ArrowDown: list.sel + 1,
        ArrowUp: list.sel < 0 ? 0 : list.sel - 1,
        Home: 0,
        End: n - 1,
        PageDown: list.sel + list.rows() - 1,
        PageUp: list.sel - list.rows() + 1,
      };
      if (e.key in moves) {
        e.preventDefault();
        if (n) list.select(Math.max(0, Math.min(n - 1, moves[e.key])));
        list.flushScroll();
      } else if (e.key === 'Delete') {
        e.preventDefault();
        core.listDelete();
      } else if (e.key === 'Enter') {
        e.preventDefault();
        if (list.sel >= 0) core.listOpen();
      }
    });
    // Copy from the browser's own menu while the list has the focus.
    on(box, 'copy', (e) => {
      copyEvent = e;
      try {
        core.copy(0);
      } finally {
        copyEvent = null;
      }
      e.preventDefault();
    });
    on(box, 'contextmenu', (e) => {
      e.preventDefault();
      if (contextMenu && !contextMenu.hidden) return;
      openContextMenu(rightPressed ? { x: e.clientX, y: e.clientY } : null);
      rightPressed = false;
    });
  }

  function openContextMenu(at) {
    if (!contextMenu) {
      contextMenu = make('div', { class: 'popup contextmenu', role: 'menu', 'aria-label': 'Messwerte', hidden: '' });
      const entries = [
        ['Wert kopieren', 0],
        ['Alle Werte kopieren', 1],
      ].map(([text, all]) => {
        const item = make('div', { class: 'menuentry', role: 'menuitem', tabindex: '-1' }, text);
        item.dataset.all = String(all);
        return item;
      });
      contextMenu.append(...entries);
      const run = (item) => {
        if (item.getAttribute('aria-disabled') === 'true') return;
        closeContextMenu(true);
        core.copy(Number(item.dataset.all));
      };
      on(contextMenu, 'click', (e) => {
        const item = e.target.closest('[role="menuitem"]');
        if (item) run(item);
      });
      on(contextMenu, 'mousedown', (e) => e.preventDefault());
      // The menu key's own contextmenu event reaches the menu once it has the focus.
      on(contextMenu, 'contextmenu', (e) => e.preventDefault());
      on(contextMenu, 'mouseover', (e) => {
        const item = e.target.closest('[role="menuitem"]');
        if (item) item.focus();
      });
      on(contextMenu, 'keydown', (e) => {
        const items = [...contextMenu.children];
        const i = items.indexOf(doc.activeElement);
        if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
          e.preventDefault();
          const step = e.key === 'ArrowDown' ? 1 : -1;
          items[(i + step + items.length) % items.length].focus();
        } else if (e.key === 'Home' || e.key === 'End') {
          e.preventDefault();
          items[e.key === 'Home' ? 0 : items.length - 1].focus();
        } else if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          if (i >= 0) run(items[i]);
        } else if (e.key === 'Escape' || e.key === 'Tab' || e.key === 'ContextMenu') {
          e.preventDefault();
          closeContextMenu(true);
        }
      });
      on(contextMenu, 'focusout', (e) => {
        if (!contextMenu.contains(e.relatedTarget)) closeContextMenu(false);
      });
      ctl(LIST).closest('.window').appendChild(contextMenu);
    }
    [...contextMenu.children].forEach((item) => {
      item.setAttribute('aria-disabled', core.canCopy(Number(item.dataset.all)) ? 'false' : 'true');
    });
    if (!at) {
      const box = ctl(LIST).getBoundingClientRect();
      const sel = list.el.children[list.sel];
      const r = sel ? sel.getBoundingClientRect() : box;
      at = { x: box.left + 8, y: Math.min(Math.max(r.bottom, box.top), box.bottom) };
    }
    contextMenu.hidden = false;
    const w = contextMenu.offsetWidth;
    const h = contextMenu.offsetHeight;
    contextMenu.style.left = Math.max(0, Math.min(at.x, innerWidth - w)) + 'px';
    contextMenu.style.top = Math.max(0, Math.min(at.y, innerHeight - h)) + 'px';
    contextMenu.firstChild.focus();
  }

  function closeContextMenu(refocus) {
    if (!contextMenu || contextMenu.hidden) return;
    contextMenu.hidden = true;
    if (refocus) list.el.focus({ preventScroll: true });
  }

  // ---- the menu bar -------------------------------------------------------------

  const menus = []; // { top, popup, entries: [{ el, key }], key }
  let openMenu = -1;
  let focusBeforeMenu = null;

  // The access key of each caption: its first letter not taken by an earlier sibling.
  function accessKeys(captions) {
    const used = new Set();
    return captions.map((text) => {
      for (let i = 0; i < text.length; i++) {
        const ch = text[i].toLowerCase();
        if (/\p{L}/u.test(ch) && !used.has(ch)) {
          used.add(ch);
          return { ch, at: i };
        }
      }
      return { ch: '', at: -1 };
    });
  }
  function captionWithKey(e, text, key) {
    if (key.at < 0) {
      e.textContent = text;
      return;
    }
    e.append(text.slice(0, key.at), make('u', null, text[key.at]), text.slice(key.at + 1));
  }

  function buildMenu(menuDesc, kids) {
    const bar = make('div', {
      class: 'menubar',
      role: 'menubar',
      id: menuDesc.name,
      'aria-label': 'Menü',
      'aria-keyshortcuts': 'F10',
      title: 'Menü: F10 oder Alt + unterstrichener Buchstabe',
    });
    const tops = kids.get(menuDesc.name) || [];
    const topKeys = accessKeys(tops.map((t) => t.text));
    tops.forEach((t, index) => {
      const wrap = make('div', { class: 'menuwrap' });
      const top = make('div', {
        class: 'menutop',
        role: 'menuitem',
        id: t.name,
        tabindex: '-1',
        'aria-haspopup': 'menu',
        'aria-expanded': 'false',
      });
      if (topKeys[index].ch) top.setAttribute('aria-keyshortcuts', 'Alt+' + topKeys[index].ch.toUpperCase());
      captionWithKey(top, t.text, topKeys[index]);
      const popup = make('div', { class: 'popup', role: 'menu', 'aria-labelledby': t.name, hidden: '' });
      const subs = kids.get(t.name) || [];
      const subKeys = accessKeys(subs.map((s) => s.text));
      const entries = subs.map((s, k) => {
        const item = make('div', { class: 'menuentry', role: 'menuitem', id: s.name, tabindex: '-1' });
        captionWithKey(item, s.text, subKeys[k]);
        controls.set(s.name, item);
        on(item, 'click', () => activateEntry(s));
        on(item, 'mouseover', () => item.focus());
        return { el: item, key: subKeys[k].ch, desc: s };
      });
      popup.append(...entries.map((x) => x.el));
      wrap.append(top, popup);
      bar.appendChild(wrap);
      controls.set(t.name, top);
      menus.push({ top, popup, entries, key: topKeys[index].ch });

      on(top, 'mousedown', (e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        if (openMenu === index) leaveMenubar();
        else enterMenubar(index, true, false);
      });
      on(top, 'mouseover', () => {
        if (openMenu >= 0 && openMenu !== index) enterMenubar(index, true, false);
      });
    });
    on(bar, 'keydown', onMenuKey);
    on(bar, 'mousedown', (e) => e.preventDefault());
    on(bar, 'focusout', (e) => {
      if (!bar.contains(e.relatedTarget)) {
        closeMenus();
        focusBeforeMenu = null;
      }
    });
    return bar;
  }

  function closeMenus() {
    for (const m of menus) {
      m.popup.hidden = true;
      m.top.setAttribute('aria-expanded', 'false');
    }
    openMenu = -1;
  }

  function enterMenubar(index, open, focusEntry) {
    const bar = menus.length && menus[0].top.closest('[role="menubar"]');
    if (!bar) return;
    if (!bar.contains(doc.activeElement)) focusBeforeMenu = doc.activeElement;
    closeMenus();
    const m = menus[(index + menus.length) % menus.length];
    m.top.focus();
    if (open) {
      openMenu = menus.indexOf(m);
      m.popup.hidden = false;
      m.top.setAttribute('aria-expanded', 'true');
      if (focusEntry === 'last') m.entries[m.entries.length - 1].el.focus();
      else if (focusEntry) m.entries[0].el.focus();
    }
  }

  function leaveMenubar() {
    const back = focusBeforeMenu;
    closeMenus();
    focusBeforeMenu = null;
    if (back && back.isConnected && back !== doc.body) back.focus({ preventScroll: true });
    else if (doc.activeElement && doc.activeElement.closest('[role="menubar"]')) doc.activeElement.blur();
  }

  function activateEntry(desc) {
    leaveMenubar();
    if (desc.event === 'OnClick') core.click(desc.name);
  }

  function onMenuKey(e) {
    const ti = menus.findIndex((m) => m.top === doc.activeElement);
    const mi = menus.findIndex((m) => m.popup.contains(doc.activeElement));
    const current = ti >= 0 ? ti : mi;
    if (current < 0) return;
    const m = menus[current];
    const key = e.key;
    let handled = true;
    if (key === 'Escape') {
      if (mi >= 0) {
        closeMenus();
        m.top.focus();
      } else if (openMenu >= 0) closeMenus();
      else leaveMenubar();
    } else if (key === 'Tab' || key === 'F10' || key === 'Alt') {
      leaveMenubar();
    } else if (key === 'ArrowLeft' || key === 'ArrowRight') {
      const step = key === 'ArrowRight' ? 1 : -1;
      enterMenubar(current + step, openMenu >= 0 || mi >= 0, mi >= 0);
    } else if (ti >= 0 && (key === 'ArrowDown' || key === 'Enter' || key === ' ')) {
      enterMenubar(ti, true, true);
    } else if (ti >= 0 && key === 'ArrowUp') {
      enterMenubar(ti, true, 'last');
    } else if (mi >= 0 && (key === 'ArrowDown' || key === 'ArrowUp' || key === 'Home' || key === 'End')) {
      const items = m.entries.map((x) => x.el);
      const i = items.indexOf(doc.activeElement);
      const to = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: items.length - 1 }[key];
      items[(to + items.length) % items.length].focus();
    } else if (mi >= 0 && (key === 'Enter' || key === ' ')) {
      const entry = m.entries.find((x) => x.el === doc.activeElement);
      if (entry) activateEntry(entry.desc);
    } else if (key.length === 1 && !e.ctrlKey && !e.metaKey) {
      const ch = key.toLowerCase();
      if (mi >= 0 || openMenu >= 0) {
        const entry = m.entries.find((x) => x.key === ch);
        if (entry) activateEntry(entry.desc);
      } else {
        const t = menus.findIndex((x) => x.key === ch);
        if (t >= 0) enterMenubar(t, true, true);
      }
    } else handled = false;
    if (handled) {
      e.preventDefault();
      e.stopPropagation();
    }
  }

  // ---- keys for the whole window --------------------------------------------------

  function onWindowKey(e) {
    if (ended || e.defaultPrevented) return;
    if (doc.querySelector('dialog.box:modal')) return;
    const plain = !e.ctrlKey && !e.altKey && !e.metaKey;
    if (e.key === 'F10' && plain && !e.shiftKey) {
      e.preventDefault();
      enterMenubar(0, false, false);
      return;
    }
    if (e.altKey && !e.ctrlKey && !e.metaKey && /^Key[A-Z]$/.test(e.code)) {
      const ch = e.code.slice(3).toLowerCase();
      const t = menus.findIndex((m) => m.key === ch);
      if (t >= 0) {
        e.preventDefault();
        enterMenubar(t, true, true);
      }
      return;
    }
    if (e.ctrlKey && !e.altKey && !e.metaKey) {
      if (e.key === 'Tab') {
        e.preventDefault();
        turnPage(e.shiftKey ? -1 : 1);
      } else if (e.key === 'PageDown' || e.key === 'PageUp') {
        e.preventDefault();
        turnPage(e.key === 'PageDown' ? 1 : -1);
      }
    }
  }

  // ---- the decimal symbol -----------------------------------------------------------

  function decimalSymbol() {
    const lang = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    try {
      const part = new Intl.NumberFormat(lang).formatToParts(1.5).find((p) => p.type === 'decimal');
      if (part && [...part.value].length === 1) return part.value.codePointAt(0);
    } catch (_) {
      // an unknown language tag: the point
    }
    return 46;
  }

  // ---- the end ----------------------------------------------------------------------

  function endProcess() {
    if (ended) return;
    ended = true;
    lifetime.abort();
    Module = null;
    if (window.borvanto) window.borvanto.module = null;
    // Only a tab the page opened itself may close; otherwise a notice stays.
    try {
      window.close();
    } catch (_) {
      // nothing to do: the notice below says the program has ended
    }
    const notice = make('div', { class: 'ended' });
    notice.append(make('h1', null, doc.title), make('p', { role: 'status' }, doc.title + ' wurde beendet.'));
    app.replaceChildren(notice);
    root.dataset.ended = '1';
  }

  // ---- start ------------------------------------------------------------------------

  function registerServiceWorker() {
    // Only the web site has a manifest and a worker; the single file runs from file: too.
    if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
    if (!doc.querySelector('link[rel="manifest"]')) return;
    navigator.serviceWorker.register('./service-worker.js', { scope: './' }).catch(() => {});
  }

  async function start() {
    if (typeof BorVantoCore !== 'function') throw new Error('BorVantoCore fehlt');
    Module = await BorVantoCore({ formView });
    const desc = JSON.parse(Module.ccall('borvanto_form_json', 'string', [], []));
    build(desc);
    core.setDecimalPoint(decimalSymbol());
    on(window, 'languagechange', () => core.setDecimalPoint(decimalSymbol()));
    on(doc, 'keydown', onWindowKey);
    on(doc, 'mousedown', (e) => {
      if (contextMenu && !contextMenu.hidden && !contextMenu.contains(e.target)) closeContextMenu(false);
    });
    window.borvanto = { module: Module, formView };
    if (pages.length) pages[activePage].tab.focus({ preventScroll: true });
    root.dataset.ready = '1';
    // For the start-up benchmark: from navigation start to the first calculation being possible.
    if (performance.mark) performance.mark('borvanto-ready');
    registerServiceWorker();
    return window.borvanto;
  }

  window.borvantoReady = start();
  window.borvantoReady.catch((err) => {
    root.dataset.ready = 'error';
    app.replaceChildren(
      make('p', { class: 'notice', role: 'alert' }, 'Qarvel BorVanto konnte nicht gestartet werden: ' + (err && err.message ? err.message : err)),
    );
  });
})();
