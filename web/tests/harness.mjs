// What the browser tests share: a static server for the built site on 127.0.0.1, Debian's
// Chromium driven headless, and the program's screen read from the page's grid.
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { before, after } from "node:test";
import puppeteer from "puppeteer-core";
import { buildSite } from "../tools/site.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, "../..");
export const siteDir = path.resolve(
  process.env.ICO_WEB_SITE || path.join(repository, "build-web/site"),
);
export const singleFile = path.resolve(
  process.env.ICO_WEB_SINGLE || path.join(repository, "build-web/icosahedral.html"),
);
// Screenshots go to the build folder; the README's copies in docs/ are refreshed from there by hand.
export const screenshotDir = path.join(path.dirname(siteDir), "screenshots");
export function screenshotPath(name) {
  fs.mkdirSync(screenshotDir, { recursive: true });
  return path.join(screenshotDir, name);
}
// The site's names carry a hash of each file's content; site-names.json beside the site says
// which name each file of the sources got.
export const siteNamesFile = path.join(path.dirname(siteDir), "site-names.json");
/// The name in the site of the file `name` of the sources (icosahedral.wasm, main.js, ...).
export function siteName(name) {
  const names = JSON.parse(fs.readFileSync(siteNamesFile, "utf8"));
  if (!names[name]) throw new Error(`the site has no ${name}`);
  return names[name];
}
export const nativeBuild = path.resolve(
  process.env.ICO_NATIVE_BUILD || path.join(repository, "build"),
);

const kTypes = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".wasm": "application/wasm",
};

/// Serves `dir` on an ephemeral port of 127.0.0.1; files named in `hidden` answer 404, those
/// named in `delayed` answer after so many milliseconds (a slow network). With `link` ({ kbits,
/// roundTrip }: kbit/s and ms) every response crosses one shared link of that speed, gzipped
/// from the site's precompressed copies as a host would send them, and starts a round trip after
/// its request. `requests` lists each request's file name and when it came (performance.now()).
/// After goOffline() every request fails as with no network, for the page and its
/// service worker alike; after stop() the server is gone, as when the site cannot be reached.
export async function serve(dir = siteDir, { hidden = [], delayed = {}, link = null } = {}) {
  let offline = false;
  const shared = sharedLink(link);
  const requests = [];
  const server = http.createServer(async (request, response) => {
    if (offline) {
      request.socket.destroy();
      return;
    }
    const name =
      decodeURIComponent(new URL(request.url, "http://x").pathname).replace(/^\/+/, "") ||
      "index.html";
    requests.push({ name, at: performance.now() });
    const file = path.join(dir, path.normalize(name));
    if (delayed[name]) await new Promise((resolve) => setTimeout(resolve, delayed[name]));
    if (!file.startsWith(dir) || hidden.includes(name) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const headers = {
      "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-store",
    };
    if (!shared) {
      response.writeHead(200, headers);
      fs.createReadStream(file).pipe(response);
      return;
    }
    const gzipped = `${file}.gz`;
    const bytes = fs.readFileSync(fs.existsSync(gzipped) ? gzipped : file);
    if (fs.existsSync(gzipped)) headers["Content-Encoding"] = "gzip";
    await shared.roundTrip();
    response.writeHead(200, { ...headers, "Content-Length": bytes.length });
    for (let at = 0; at < bytes.length; at += kSegment) {
      const segment = bytes.subarray(at, at + kSegment);
      await shared.carry(segment.length);
      if (response.destroyed) return;
      response.write(segment);
    }
    response.end();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    goOffline: () => {
      offline = true;
      server.closeAllConnections();
    },
    stop: () => {
      const closed = new Promise((r) => server.close(r));
      server.closeAllConnections();
      return closed;
    },
    close: () => new Promise((r) => server.close(r)),
  };
}

const kSegment = 1460; // bytes: one TCP segment, so responses share the link finely

// One link that all responses share: each segment waits for those before it, whichever
// response they belong to.
function sharedLink(link) {
  if (!link) return null;
  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  let freeAt = 0; // when the link has sent every segment queued so far, in ms
  return {
    roundTrip: () => sleep(link.roundTrip),
    carry(bytes) {
      const now = performance.now();
      freeAt = Math.max(freeAt, now) + (bytes * 8) / link.kbits;
      return sleep(freeAt - now);
    },
  };
}

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--autoplay-policy=no-user-gesture-required"],
  });
}

/// The browser, and the server of the site unless `site` is false, for the tests of one file.
export function session({ site = true } = {}) {
  const shared = {};
  before(async () => {
    if (site) shared.server = await serve();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.server?.close();
  });
  return shared;
}

/// A fresh page at `url` with every page error collected in `errors`; opened from the browser,
/// it has a storage of its own. `beforeLoad(page)` prepares the page before it loads.
export async function open(browserOrContext, url, { beforeLoad = async () => {} } = {}) {
  const context =
    typeof browserOrContext.createBrowserContext === "function"
      ? await browserOrContext.createBrowserContext()
      : browserOrContext;
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
  });
  await page.setViewport({ width: 1280, height: 900 });
  await beforeLoad(page);
  await page.goto(url);
  return page;
}

/// The 25 rows of the screen as text, each 80 characters.
export function rows(page) {
  return page.$$eval("#screen .row", (elements) => elements.map((e) => e.textContent));
}

export async function row(page, n) {
  return (await rows(page))[n - 1].trimEnd();
}

const kBound = 10000;

/// Waits until row `n` (1-based) starts with `text`, at most a bounded time.
export async function waitForRow(page, n, text, timeout = kBound) {
  await page.waitForFunction(
    (n, text) => {
      const element = document.querySelectorAll("#screen .row")[n - 1];
      return element && element.textContent.startsWith(text);
    },
    { timeout, polling: 10 },
    n,
    text,
  );
}

export async function waitForText(page, text, timeout = kBound) {
  await page.waitForFunction(
    (text) => document.getElementById("screen").textContent.includes(text),
    { timeout, polling: 10 },
    text,
  );
}

/// Types `keys` one by one; "\r" is Enter.
export async function type(page, keys) {
  for (const key of keys) {
    if (key === "\r") await page.keyboard.press("Enter");
    else await page.keyboard.type(key);
  }
}

/// Waits until the program is waiting for a key with nothing left in the page's queue.
export async function idle(page, timeout = kBound) {
  await page.waitForFunction(() => window.icosahedralProbe.idle(), { timeout, polling: 10 });
}

export async function waitForEnd(page, timeout = kBound) {
  await page.waitForFunction(() => window.icosahedralProbe.outcome !== null, {
    timeout,
    polling: 10,
  });
  return page.evaluate(() => ({
    outcome: window.icosahedralProbe.outcome,
    status: document.getElementById("status").textContent,
    runAgain: !document.getElementById("run-again").hidden,
  }));
}

/// From the launcher to the main menu.
/// Pastes `text` on the screen as a browser's paste does; a line break is typed as RETURN.
export async function paste(page, text) {
  await page.evaluate((pasted) => {
    const clipboardData = new DataTransfer();
    clipboardData.setData("text/plain", pasted);
    document
      .getElementById("screen")
      .dispatchEvent(new ClipboardEvent("paste", { clipboardData, bubbles: true }));
  }, text);
}

export async function toMainMenu(page) {
  await waitForRow(page, 8, "1) RUN THE PROGRAM");
  await type(page, "1");
  await waitForText(page, "press any key to continue");
  await type(page, " ");
  await waitForRow(page, 1, "                              MAIN MENU");
}

/// From the launcher, the subgroups of group `group` (1 for I, 2 for Ih) on the printer.
export async function printSubgroups(page, group) {
  await toMainMenu(page);
  await printSubgroupsFromMenu(page, group);
}

/// The same from the main menu.
export async function printSubgroupsFromMenu(page, group) {
  await type(page, "4");
  await waitForText(page, "SUBGROUP MENU");
  await type(page, `1${group}\r`);
  await waitForText(page, "2) PRINT TO PRINTER");
  await type(page, "2");
  await waitForText(page, "press 1, 2, or M");
  await idle(page);
}

/// Waits until the site's service worker is installed and answers the page's requests.
export async function serviceWorkerControls(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve),
      );
    }
  });
}

/// The file the Download button saves, read from a download folder of its own.
export async function download(page) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "ico-download-"));
  try {
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {
      behavior: "allow",
      downloadPath: folder,
      eventsEnabled: true,
      browserContextId: page.browserContext().id,
    });
    const done = new Promise((resolve) =>
      cdp.on("Browser.downloadProgress", (e) => {
        if (e.state !== "inProgress") resolve(e.state);
      }),
    );
    await page.click("#download");
    const state = await Promise.race([
      done,
      new Promise((r) => setTimeout(() => r("timed out"), kBound)),
    ]);
    if (state !== "completed") throw new Error(`download ${state}`);
    return fs.readFileSync(path.join(folder, "LPT1.PRN"));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

/// Gives the origin of `url` a storage quota of `bytes` in the storage of `page`, as a nearly
/// full disk leaves it.
export async function limitQuota(page, url, bytes) {
  const cdp = await page.createCDPSession();
  const origin = new URL(url).origin;
  await cdp.send("Storage.overrideQuotaForOrigin", { origin, quotaSize: bytes });
}

/// Clears the site data of the origin of `page` while it runs, as the browser's settings do.
export async function clearSiteData(page) {
  const cdp = await page.createCDPSession();
  const origin = new URL(page.url()).origin;
  await cdp.send("Storage.clearDataForOrigin", { origin, storageTypes: "all" });
}

/// For evaluateOnNewDocument: every storage a page can reach, and its service workers, throw a
/// SecurityError, as in a browser that blocks cookies for the site.
export function refuseStorage() {
  const refuse = {
    get() {
      throw new DOMException("The operation is insecure.", "SecurityError");
    },
  };
  Object.defineProperty(navigator, "serviceWorker", refuse);
  for (const name of ["indexedDB", "caches", "localStorage", "sessionStorage"]) {
    Object.defineProperty(window, name, refuse);
  }
}

/// The kept copies of the site's files in the service worker's cache: the path of each, with
/// its query.
export function keptFiles(page) {
  return page.evaluate(async () => {
    const cache = await caches.open("icosahedral");
    return (await cache.keys()).map((r) => {
      const url = new URL(r.url);
      return url.pathname + url.search;
    });
  });
}

/// Lays out a version of the site in `dir` (emptied first) and returns its names: the built
/// one, or with a custom section, which leaves a module valid, added to each WebAssembly module
/// named in `changed`, as a new version differs.
export async function layOutSite(dir, changed = []) {
  const built = path.join(path.dirname(siteDir), "modules");
  const modulesDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-modules-"));
  try {
    fs.cpSync(built, modulesDir, { recursive: true });
    const section = Buffer.from([0, 5, 4, ...Buffer.from("next")]);
    for (const name of changed) fs.appendFileSync(path.join(modulesDir, name), section);
    return await buildSite({
      pageDir: path.join(repository, "web/page"),
      modulesDir,
      mtable: path.join(repository, "data/MTABLE.DTA"),
      siteDir: dir,
    });
  } finally {
    fs.rmSync(modulesDir, { recursive: true });
  }
}
