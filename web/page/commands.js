// The menu's commands as the module describes them: whether each can run now
// (the handler's own test, asked of the module), the key that runs it, shown
// in the entry as the desktop shows it, and running it by that key from
// anywhere in the window. The page decides none of this itself.

const commandEntries = []; // { el, desc, keys } for every entry that runs a handler

// The desktop's German names of the modifier keys, and ARIA's names of them.
const SHOWN_KEY = { Ctrl: 'Strg', Shift: 'Umschalt', Alt: 'Alt' };
const ARIA_KEY = { Ctrl: 'Control', Shift: 'Shift', Alt: 'Alt' };
const keyNames = (shortCut) => (shortCut ? String(shortCut).split('+') : []);
const shownShortCut = (shortCut) => keyNames(shortCut).map((k) => SHOWN_KEY[k] || k).join('+');
const ariaShortCut = (shortCut) => keyNames(shortCut).map((k) => ARIA_KEY[k] || k).join('+');

function addCommand(el, desc) {
  if (desc.event === 'OnClick') commandEntries.push({ el, desc, keys: keyNames(desc.shortCut) });
}

const commandEnabled = (desc) => desc.event === 'OnClick' && core.enabled(desc.name);

// Every entry greyed or not as the module answers now.
function refreshCommands() {
  if (ended) return;
  for (const c of commandEntries) c.el.setAttribute('aria-disabled', commandEnabled(c.desc) ? 'false' : 'true');
}

// What may change whether a command can run and what the record holds: a
// click handler has run, or another page is shown.
function commandStateChanged() {
  if (ended || !Module) return;
  refreshCommands();
  refreshRecord();
}

function matchesKeys(keys, e) {
  const mods = new Set(keys.slice(0, -1));
  const last = keys[keys.length - 1] || '';
  if (e.ctrlKey !== mods.has('Ctrl') || e.altKey !== mods.has('Alt') || e.shiftKey !== mods.has('Shift') || e.metaKey) return false;
  return /^[A-Z]$/.test(last) ? e.code === 'Key' + last : e.key === last;
}

// A command's key, wherever the focus is: the command runs if it can, and the
// browser's own meaning of the key (Ctrl+P: printing the window) never
// applies. Whether the key was a command's.
function runShortCut(e, blocked) {
  const c = commandEntries.find((x) => x.keys.length > 1 && matchesKeys(x.keys, e));
  if (!c) return false;
  e.preventDefault();
  if (!blocked && commandEnabled(c.desc)) activateEntry(c.desc);
  return true;
}
