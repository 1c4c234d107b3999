// Start-up: load the module, build the window from its description, listen
// on the document, and tell tests and the start-up benchmark that the page is
// ready. On a web server the service worker is registered so that the site
// works offline afterwards. This file comes last, since it runs at once.

function registerServiceWorker() {
  // Only the web site has a manifest and a worker; the single file runs from file: too.
  if (!/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  if (!doc.querySelector('link[rel="manifest"]')) return;
  navigator.serviceWorker.register('./service-worker.js', { scope: './' }).catch(() => {});
}

async function start() {
  if (typeof BorVantoCore !== 'function') throw new Error('BorVantoCore fehlt');
  // The module's texts cross as the page's own calls carry them (module-calls.js).
  Module = await BorVantoCore({ formView, textToHeap: toHeap, textFromHeap: fromHeap });
  const desc = JSON.parse(Module.ccall('borvanto_form_json', 'string', [], []));
  build(desc);
  followDecimalSymbol();
  on(doc, 'keydown', onWindowKey);
  on(doc, 'mousedown', closeContextMenuOutside);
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
