// Serves the site when the network does not: every file is fetched from the network first
// (revalidated) and kept, and the kept copies answer when the network fails. The print view's
// and the panel's modules are kept from the start, so they open offline too. The site's build
// writes in the names its files got, each with a hash of its content, and adds the page's own
// code that is loaded with them.
const kCache = "icosahedral";
const kLoadedLater = [
  "icosahedral-print.js",
  "icosahedral-print.wasm",
  "icosahedral-panel.js",
  "icosahedral-panel.wasm",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(kCache)
      .then((cache) => cache.addAll(kLoadedLater))
      .catch(() => {}), // kept when the print view or the panel first opens instead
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
