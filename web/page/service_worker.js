// Serves the site when the network does not: every file is fetched from the network first
// (revalidated) and kept, and the kept copies answer when the network fails. The print view's
// and the panel's modules are kept from the start, so they open offline too. The site's build
// writes in the names its files got, each with a hash of its content, and adds the page's own
// code that is loaded with them.
const kCache = "icosahedral";
// Every file of this version of the site, written in by the build. Once this worker takes
// over, kept copies of other versions' files are dropped, so the cache holds one version.
const kSiteFiles = [];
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

self.addEventListener("activate", (event) =>
  event.waitUntil(
    (async () => {
      const current = new Set(
        kSiteFiles.map((name) => new URL(name, self.registration.scope).href),
      );
      current.add(self.registration.scope); // the page, as the site's own address
      const cache = await caches.open(kCache);
      for (const request of await cache.keys()) {
        const url = new URL(request.url);
        if (!current.has(url.origin + url.pathname)) await cache.delete(request);
      }
      await self.clients.claim();
    })(),
  ),
);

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
