// What every other file of the front end uses: the document and the app
// element, the names the formView contract gives the list editor, the one
// lifetime all listeners share, the module and whether the session has ended,
// the map from a control's name to its element, and the walk through a menu's
// entries. The build puts the files of web/page/ one after another into a
// single function, so these are shared names rather than imports: the page
// must run from file:// under a policy that loads nothing, as one inline
// script.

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

// Up, Down, Home and End among a menu's entries, round past either end: the
// menu bar's menus and the list's context menu walk the same way. Whether the
// key was one of these.
function moveInMenu(items, key) {
  if (key !== 'ArrowDown' && key !== 'ArrowUp' && key !== 'Home' && key !== 'End') return false;
  const i = items.indexOf(doc.activeElement);
  const to = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: items.length - 1 }[key];
  items[(to + items.length) % items.length].focus();
  return true;
}
