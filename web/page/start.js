// @ts-check
// Start-up: load the module, build the window from its description, listen
// on the document, and tell tests and the start-up benchmark that the page is
// ready. On a web server the service worker is registered so that the site
// works offline afterwards. The build starts the page's script here: this is
// the one file that runs anything at once.

import { build } from './build-window.js';
import { askDecimalSymbolEarly } from './decimal-symbol.js';
import { app, doc, make, root } from './dom.js';
import { formInPage } from './form-in-page.js';
import { formView } from './form-view.js';
import { closeContextMenuOutside } from './list-context-menu.js';
import { core, fromHeap, toHeap } from './module-calls.js';
import { on, showSession, startSession } from './session.js';
import { focusActiveTab } from './tabs.js';
import { closeMenusByTouch } from './touch.js';
import { onWindowKey } from './window-keys.js';

function registerServiceWorker() {
  // Only the web site has a manifest and a worker; the single file runs from file: too.
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  if (!doc.querySelector('link[rel="manifest"]')) return;
  navigator.serviceWorker.register('./service-worker.js', { scope: './' }).catch(() => {});
}

async function start() {
  if (typeof BorVantoCore !== 'function') throw new Error('BorVantoCore fehlt');
  // The module's texts cross as the page's own calls carry them (module-calls.js).
  const loading = BorVantoCore({ formView, textToHeap: toHeap, textFromHeap: fromHeap });
  // While the module compiles: the decimal symbol asked for, the window made.
  const followDecimalSymbol = askDecimalSymbolEarly();
  const inPage = formInPage();
  const madeEarly = inPage && build(inPage);
  const loaded = await loading;
  startSession(loaded);
  const showWindow = madeEarly || build(core.formDescription());
  showWindow();
  followDecimalSymbol();
  on(doc, 'keydown', onWindowKey);
  on(doc, 'mousedown', closeContextMenuOutside);
  closeMenusByTouch();
  const shown = showSession(formView);
  focusActiveTab();
  root.dataset.ready = '1';
  // For the start-up benchmark: from navigation start to the first calculation being possible.
  if (performance.mark) performance.mark('borvanto-ready');
  registerServiceWorker();
  return shown;
}

window.borvantoReady = start();
window.borvantoReady.catch((err) => {
  root.dataset.ready = 'error';
  app.replaceChildren(
    make('p', { class: 'notice', role: 'alert' }, 'Qarvel BorVanto konnte nicht gestartet werden: ' + (err && err.message ? err.message : err)),
  );
});
