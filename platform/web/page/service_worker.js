// The site's copy for use without a network: after one visit the page, its
// script, the program, the manifest and the icons come from this cache.
// tools/web_site.mjs names the cache after the files' contents, so a school
// that puts a new version on its server gets a new worker: it fetches the
// new files, takes over, and removes the old cache.
'use strict';

const kCache = 'digitrans-@VERSION@';
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kCache)
        .then((cache) => cache.addAll(kFiles.map((f) => new Request(f, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names
            .filter((name) => name.startsWith('digitrans-') && name !== kCache)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The cached copy first, the network for anything else; the page is the
// same for every hash and query (#test, ?source=pwa).
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET') return;
    event.respondWith(caches.open(kCache)
        .then((cache) => cache.match(request, { ignoreSearch: true }))
        .then((hit) => hit || fetch(request)));
});
