// @ts-check
// The page control's tabs: which page is shown, the arrows, Home and End on
// the tab strip, and turning the page with Ctrl+Tab or Ctrl+PageDown from
// anywhere. The build registers each tab here as it makes it; the mouse and
// the keys then only change which page is shown.

import { commandStateChanged } from './commands.js';
import { doc } from './dom.js';

/** @type {{ tab: HTMLElement, panel: HTMLElement, control: number }[]} */
const pages = [];
let activePage = 0;

// A page's tab and panel, as the build makes them: the page's index.
/**
 * @param {HTMLElement} tab
 * @param {HTMLElement} panel
 * @param {number} control the tab sheet's index in the description
 */
export function addPage(tab, panel, control) {
  pages.push({ tab, panel, control });
  return pages.length - 1;
}

// The shown tab sheet by its index in the description, -1 if none.
export const activePageControl = () => (pages.length ? pages[activePage].control : -1);

/**
 * @param {number} i
 * @param {boolean} focusTab
 */
export function selectPage(i, focusTab) {
  if (!pages.length) return;
  i = (i + pages.length) % pages.length;
  activePage = i;
  pages.forEach((p, k) => {
    p.tab.setAttribute('aria-selected', k === i ? 'true' : 'false');
    p.tab.tabIndex = k === i ? 0 : -1;
    p.panel.hidden = k !== i;
  });
  if (focusTab) pages[i].tab.focus();
  commandStateChanged();
}

// The page the description shows at start, the first if it names none.
/** @param {string} name */
export function showPageNamed(name) {
  const first = pages.findIndex((p) => p.panel.id === name);
  selectPage(first >= 0 ? first : 0, false);
}

// A tab sheet shown, by its index in the description, as opening a record shows its page.
/** @param {number} control */
export function showPageControl(control) {
  const i = pages.findIndex((p) => p.control === control);
  if (i >= 0) selectPage(i, false);
}

// The focus on the shown page's tab, where keyboard work starts.
export function focusActiveTab() {
  if (pages.length) pages[activePage].tab.focus({ preventScroll: true });
}

/** @param {KeyboardEvent} e */
export function onTabKey(e) {
  if (e.altKey || e.ctrlKey || e.metaKey) return;
  const moves = { ArrowRight: activePage + 1, ArrowLeft: activePage - 1, Home: 0, End: pages.length - 1 };
  if (!(e.key in moves)) return;
  e.preventDefault();
  selectPage(moves[/** @type {keyof moves} */ (e.key)], true);
}

// Ctrl+Tab and Ctrl+PageDown turn the page where the browser lets them
// through; the focus follows to the tab when it was on the old page.
/** @param {number} step */
export function turnPage(step) {
  const control = pages.length ? pages[0].panel.parentNode : null;
  const inside = control && control.contains(doc.activeElement);
  const focusWasOnPage = inside || doc.activeElement === doc.body;
  selectPage(activePage + step, focusWasOnPage);
}
