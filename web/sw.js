// The service worker: keeps the whole site of one build in one cache, so the game starts
// with the network off after the first visit. The build step writes BUILD (a hash of the
// site's files) and FILES into this file, so every build is a new worker with a new
// cache. A new worker waits until no page of the old build is open, then drops the old
// cache whole: a page never mixes the files of two builds.

const BUILD = '__TANTRUM_BUILD__';
// common: every page's files; threads / single: the files of one program each.
const FILES = __TANTRUM_FILES__;
const PREFIX = 'tantrum-';
const CACHE = PREFIX + BUILD;
const PAGE = 'index.html';

// The program a page of this origin runs: with threads where it is cross-origin isolated
// (the worker is when the page is, as both come with the same headers).
function programFiles() {
  return self.crossOriginIsolated ? FILES.threads : FILES.single;
}

// Chromium fails to keep a streamed body of some megabytes when the disk is not roomy (a
// "network error" after the whole body arrived), so every body is read whole first. The
// copy's body is decoded already: it keeps the headers but those of the transfer.
function keep(cache, request, response) {
  return response.arrayBuffer().then((body) => {
    const headers = new Headers(response.headers);
    headers.delete('Content-Encoding');
    headers.delete('Content-Length');
    return cache.put(request, new Response(body, { status: response.status, statusText: response.statusText, headers }));
  });
}

function fetchAndKeep(cache, file) {
  // 'no-cache' asks the server again, which answers 304 for what the page has already
  // fetched, so the first visit downloads each file once.
  return fetch(new Request(file, { cache: 'no-cache' })).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return keep(cache, file, response);
  });
}

self.addEventListener('install', (event) => {
  const files = FILES.common.concat(programFiles());
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) => fetchAndKeep(cache, file)))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's files come from this build's cache; the page itself whatever its query
// (?seed=N and the log flags). A file not kept yet (the other program, fetched by a page
// that is isolated otherwise than this worker) is fetched and kept.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const key = request.mode === 'navigate' ? new URL(PAGE, self.registration.scope).href : request;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(key, { ignoreSearch: request.mode === 'navigate' }).then((hit) => {
      if (hit) return hit;
      return fetch(request).then((response) => {
        // Kept on the side: a file that cannot be kept (no room) is still served.
        if (response.ok && request.mode !== 'navigate') keep(cache, request, response.clone()).catch(() => {});
        return response;
      });
    })));
});
