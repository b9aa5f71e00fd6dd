// Offline use after a first visit, through the site's service worker (service_worker.js). It is
// registered once the launcher is drawn, so that keeping the whole site never competes with the
// first load on a slow link. The worker asks each open page which version of the site it shows
// before it drops another version's files. A page opened from disk has no worker, and where the
// browser refuses storage (reading navigator.serviceWorker throws) the page runs without one.

// Written in by the site's build.
const version = document.querySelector('meta[name="site-version"]')?.content ?? null;

function serviceWorkers() {
  try {
    return location.protocol.startsWith("http") ? (navigator.serviceWorker ?? null) : null;
  } catch {
    return null; // storage refused
  }
}

function register(workers) {
  workers
    .register("service_worker.js")
    .then(() => workers.ready)
    .then((registration) => registration.active.postMessage("started"))
    .catch(() => {}); // the page works online without it
}

/// Answers the worker's questions and registers it after the launcher has been drawn.
export function keepForOffline() {
  const workers = serviceWorkers();
  if (!workers) return;
  workers.onmessage = (event) => {
    if (event.data === "version?") event.ports[0]?.postMessage(version);
  };
  new PerformanceObserver((marks, observer) => {
    if (marks.getEntriesByName("launcher-visible").length === 0) return;
    observer.disconnect();
    register(workers);
  }).observe({ type: "mark", buffered: true });
}
