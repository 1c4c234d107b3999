// Keeps the site usable offline: every file is cached on install, answered
// from the cache first, and the caches of earlier builds are dropped once
// this one is active. The build writes the version and the file list.
// @ts-check
'use strict';
const CACHE = 'borvanto-' + '{{VERSION}}';
/** @type {string[]} */
const FILES = /*{{FILES}}*/ [];
// This script runs as the site's service worker.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('borvanto-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache
        .match(request, { ignoreSearch: true })
        // A navigation anywhere in the scope is the page itself.
        .then((hit) => hit || (request.mode === 'navigate' ? cache.match('./') : null))
        .then((hit) => hit || fetch(request)),
    ),
  );
});
