// Serves the site when the network does not. On install the worker keeps every file of its
// version of the site, so that after one visit the page opens offline, its print view and panel
// included; online each file is fetched from the network first (revalidated) and kept again,
// and the kept copy answers when the network fails. A file is kept once, under its path, whatever
// the query. Storage is a bonus: where the browser's storage is full or refused, a response
// is never lost for want of keeping it. The site's build writes in its file names and version.
const kCache = "icosahedral";
// Every file of this version of the site, and the version, written in by the build.
const kSiteFiles = [];
const kVersion = "";
// How long an open page has to say which version of the site it shows, in ms.
const kAnswerTime = 3000;

// The key a file is kept under: its address without the query; the site's own address is
// index.html's.
function keyOf(url) {
  const { origin, pathname } = new URL(url, self.registration.scope);
  return origin + (pathname.endsWith("/") ? `${pathname}index.html` : pathname);
}

async function keep(url, response) {
  try {
    const cache = await caches.open(kCache);
    await cache.put(keyOf(url), response);
  } catch {
    // the browser's storage is full or refused: the file is fetched again when next needed
  }
}

async function keptCopy(url) {
  try {
    const cache = await caches.open(kCache);
    return await cache.match(keyOf(url));
  } catch {
    return undefined;
  }
}

async function fetchAndKeep(name) {
  try {
    const response = await fetch(new URL(name, self.registration.scope), { cache: "no-cache" });
    if (response.ok) await keep(name, response);
  } catch {
    // kept when the page first loads it instead
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(Promise.all(kSiteFiles.map(fetchAndKeep)));
  self.skipWaiting();
});

// The version of the site that the page `client` shows, or null when it does not say in time.
function versionOf(client) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data);
    setTimeout(() => resolve(null), kAnswerTime);
    client.postMessage("version?", [channel.port2]);
  });
}

// Drops the kept files of other versions, but only once every open page shows this version: a
// page of an earlier version still loads its own print view and panel, offline too. Pages are
// asked again whenever one starts, so the old files go soon after the last old page closes.
async function dropOtherVersions() {
  try {
    const pages = await self.clients.matchAll({ type: "window", includeUncontrolled: true });
    const versions = await Promise.all(pages.map(versionOf));
    if (versions.some((version) => version !== kVersion)) return;
    const current = new Set(kSiteFiles.map(keyOf));
    const cache = await caches.open(kCache);
    for (const request of await cache.keys()) {
      if (!current.has(request.url)) await cache.delete(request);
    }
  } catch {
    // nothing is kept where the browser refuses storage
  }
}

// Requests wait while the worker activates, so the pages' answers are not waited for there.
self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
  dropOtherVersions();
});

self.addEventListener("message", (event) => {
  if (event.data === "started") event.waitUntil(dropOtherVersions());
});

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET" || !request.url.startsWith(self.location.origin)) return;
  event.respondWith(
    (async () => {
      try {
        const response = await fetch(request, { cache: "no-cache" });
        if (response.ok) event.waitUntil(keep(request.url, response.clone()));
        return response;
      } catch (error) {
        const kept = await keptCopy(request.url);
        if (kept) return kept;
        throw error;
      }
    })(),
  );
});
