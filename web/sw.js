// Drovak's service worker: keeps one whole build for offline play and serves it with the headers
// the game's threads need (so any static host will do). A new build is cached whole beside the old
// and taken into use at the next start, never mixed with the old one.
'use strict';
const BUILD = '__BUILD__';
const CACHE = 'drovak-' + BUILD;
const ISOLATION = {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
  'Cross-Origin-Resource-Policy': 'same-origin',
};

function isolated(response) {
  if (!response || response.status === 0 || response.type === 'opaque') return response;
  const headers = new Headers(response.headers);
  for (const [name, value] of Object.entries(ISOLATION)) headers.set(name, value);
  return new Response(response.body, {status: response.status, statusText: response.statusText, headers});
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const list = await (await fetch('build.json', {cache: 'no-store'})).json();
    if (list.build !== BUILD) throw new Error('build.json is of another build');
    const cache = await caches.open(CACHE);
    await cache.addAll(['./', 'build.json'].concat(list.files));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('drovak-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page asks a waiting build to take over before the game starts (then reloads into it).
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const key = request.mode === 'navigate' ? './' : url.pathname.endsWith('/') ? './' : request;
    const hit = await cache.match(key, {ignoreSearch: true});
    if (hit) return isolated(hit);
    // Not part of the first visit: fetched now and kept (level packs, the CJK fonts).
    try {
      const response = await fetch(request);
      if (response.ok && /\/(levels|fonts)\/[A-Za-z0-9]+\.zip$/.test(url.pathname))
        await cache.put(request, response.clone());
      return isolated(response);
    } catch (e) {
      return new Response('offline', {status: 503, statusText: 'offline'});
    }
  })());
});
