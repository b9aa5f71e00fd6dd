// Serves the site when the network does not: every file is fetched from the network first
// (revalidated, so a new program never meets an old WebAssembly module while online) and kept,
// and the kept copies answer when the network fails. The print view's module is kept from the
// start, so it opens offline too.
const kCache = "icosahedral";
const kPrintView = ["icosahedral-print.js", "icosahedral-print.wasm"];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kPrintView))
      .catch(() => {}), // kept when the print view is first opened instead
  );
  self.skipWaiting();
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || !event.request.url.startsWith(self.location.origin)) {
    return;
  }
  event.respondWith(
    (async () => {
      const cache = await caches.open(kCache);
      try {
        const response = await fetch(event.request, { cache: "no-cache" });
        if (response.ok) await cache.put(event.request, response.clone());
        return response;
      } catch (error) {
        const kept = await cache.match(event.request, { ignoreSearch: true });
        if (kept) return kept;
        throw error;
      }
    })(),
  );
});
