// Bee Farm's service worker: keeps every file of the build, so that after one visit the game
// starts with the network off.
//
// finish-dist.sh writes the build's version and its file list into BUILD below. A new build is a
// new sw.js, which the browser fetches on the next start and installs beside the running one; it
// takes over only once it holds every file of its build, so a start never mixes two builds, and
// the start after that runs the new one. The old build's cache is deleted then.
const BUILD = /*BUILD*/ { version: "unbuilt", files: [] } /*BUILD*/;

const PREFIX = "beefarm-";
const CACHE = PREFIX + BUILD.version;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the HTTP cache: a copy of one file kept from the last build would mix two builds.
    await cache.addAll(BUILD.files.map((file) => new Request(file, { cache: "reload" })));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key.startsWith(PREFIX) && key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // Each start looks for a new build: Chromium does not always do so by itself on a reload.
  if (request.mode === "navigate") event.waitUntil(self.registration.update().catch(() => {}));
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    let hit = await cache.match(request);
    // The page itself under any of its addresses: the folder, index.html, with a query.
    if (!hit && request.mode === "navigate") {
      hit = await cache.match(new URL("index.html", self.registration.scope).href);
    }
    return hit || fetch(request);
  })());
});
