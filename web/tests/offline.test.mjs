// The page without the network or the browser's storage, as a user's browser takes them away:
// the server gone after one visit, a nearly full quota, site data cleared while the page runs,
// a new version served while an old tab is open, and many addresses with query strings.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as h from "./harness.mjs";

const session = h.session({ site: false });

const counter = (page) => page.$eval("#printer-count", (e) => e.textContent);
const bytes = (count) => count.toLocaleString("en");

async function printViewShows(page) {
  await page.click("#print-view-open");
  await page.waitForSelector("#print-view:not([hidden]) .sheet");
  await page.click("#print-view-close");
}

async function panelShows(page) {
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  assert.equal(await page.$$eval("#panel-icosahedron circle[data-vertex]", (c) => c.length), 12);
}

test("after one visit, with the server gone and the browser offline, a reload shows the launcher and runs the program, its print view and panel", async () => {
  const server = await h.serve();
  const context = await session.browser.createBrowserContext();
  const page = await h.open(context, server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await h.serviceWorkerControls(page);
  await server.stop();
  await page.setOfflineMode(true);
  await page.reload();
  await h.printSubgroups(page, 1);
  // Neither was opened online.
  await printViewShows(page);
  await panelShows(page);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the worker asks for its files only once the launcher is drawn, so they never slow the first load", async () => {
  const kDelay = 1500; // ms: a slow program
  const server = await h.serve(h.siteDir, {
    delayed: { [h.siteName("icosahedral.wasm")]: kDelay },
  });
  const context = await session.browser.createBrowserContext();
  try {
    const page = await h.open(context, server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.serviceWorkerControls(page);
    const program = server.requests.find((r) => r.name === h.siteName("icosahedral.wasm"));
    const early = server.requests.filter((r) => r.at < program.at + kDelay).map((r) => r.name);
    for (const name of ["service_worker.js", h.siteName("icosahedral-print.wasm")]) {
      assert.ok(!early.includes(name), `${name} was asked for before the program came`);
    }
    assert.ok(server.requests.some((r) => r.name === h.siteName("icosahedral-print.wasm")));
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("with the origin's quota nearly used, the worker's pages start the program and open the print view and panel", async () => {
  const server = await h.serve();
  const context = await session.browser.createBrowserContext();
  try {
    const page = await h.open(context, server.url, {
      beforeLoad: (page) => h.limitQuota(page, server.url, 100 * 1024),
    });
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.serviceWorkerControls(page);
    await page.reload(); // every file through the worker, which cannot keep the program
    await h.printSubgroups(page, 2);
    await printViewShows(page);
    await panelShows(page);
    assert.match(await counter(page), /the browser's storage is full$/);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

// The bytes the page's store holds.
const storedBytes = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        const opening = indexedDB.open("icosahedral", 1);
        // No store yet: none is made here, which would keep the page from making its own.
        opening.onupgradeneeded = () => opening.transaction.abort();
        opening.onerror = () => resolve(0);
        opening.onsuccess = () => {
          const all = opening.result.transaction("printouts").objectStore("printouts").getAll();
          all.onsuccess = () => {
            opening.result.close();
            resolve(all.result.reduce((sum, r) => sum + r.bytes.length, 0));
          };
        };
      }),
  );

async function waitForStored(page, count) {
  const deadline = Date.now() + 10000;
  while ((await storedBytes(page)) !== count) {
    if (Date.now() > deadline) throw new Error(`the store never held ${bytes(count)} bytes`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test("site data cleared while the page runs: the counter claims nothing as kept that is gone, the store reopens for the next printout, and a reload counts what Download gives", async () => {
  const server = await h.serve();
  const context = await session.browser.createBrowserContext();
  try {
    const page = await h.open(context, server.url);
    await h.printSubgroups(page, 1);
    const first = (await h.download(page)).length;
    await waitForStored(page, first);

    await h.clearSiteData(page);
    const lostClaim = `; ${bytes(first)} of them are kept in this tab only, not across reloads: the browser's site data was cleared`;
    await page.waitForFunction(
      (claim) => document.getElementById("printer-count").textContent.endsWith(claim),
      { timeout: 10000 },
      lostClaim,
    );

    await h.type(page, "M");
    await h.waitForText(page, "MAIN MENU");
    await h.printSubgroupsFromMenu(page, 2);
    const both = (await h.download(page)).length;
    await waitForStored(page, both - first);
    assert.ok((await counter(page)).endsWith(lostClaim), await counter(page));

    await page.reload();
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await page.waitForSelector("#download:not([disabled])");
    assert.equal(await counter(page), `LPT1.PRN: ${bytes(both - first)} bytes printed`);
    assert.equal((await h.download(page)).length, both - first);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    await server.close();
  }
});

test("an old tab keeps its version's print view and panel offline after a new version takes over; the old files go once it closes", async () => {
  const servedDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-served-"));
  const server = await h.serve(servedDir);
  const context = await session.browser.createBrowserContext();
  try {
    const before = await h.layOutSite(servedDir);
    const old = await h.open(context, server.url);
    await h.printSubgroups(old, 1);
    await h.serviceWorkerControls(old);
    await old.evaluate(() => {
      window.newWorker = new Promise((resolve) =>
        navigator.serviceWorker.addEventListener("controllerchange", resolve),
      );
    });
    const printed = await counter(old);

    // The host has only the new version's files.
    const modules = ["icosahedral.wasm", "icosahedral-print.wasm", "icosahedral-panel.wasm"];
    const after = await h.layOutSite(servedDir, modules);
    const current = new Set(fs.readdirSync(servedDir).filter((name) => !/\.(gz|br)$/.test(name)));
    const fresh = await h.open(context, server.url);
    await h.waitForRow(fresh, 8, "1) RUN THE PROGRAM");
    await old.evaluate(() => window.newWorker);
    await fresh.waitForFunction(
      async () => (await navigator.serviceWorker.ready).active.state === "activated",
      { polling: 100 },
    );
    assert.notEqual(after.get("icosahedral-print.js"), before.get("icosahedral-print.js"));

    await server.stop();
    await old.setOfflineMode(true);
    await old.bringToFront();
    await printViewShows(old);
    await panelShows(old);
    assert.equal(await counter(old), printed);
    assert.deepEqual(old.errors, []);

    await old.close();
    await fresh.setOfflineMode(true);
    await fresh.reload(); // a page starting asks the worker to tidy
    await h.waitForRow(fresh, 8, "1) RUN THE PROGRAM");
    await fresh.waitForFunction(
      async (old) => {
        const cache = await caches.open("icosahedral");
        return (await cache.keys()).every((r) => !r.url.endsWith(old));
      },
      { timeout: 10000, polling: 100 },
      before.get("icosahedral-print.wasm"),
    );
    const kept = (await h.keptFiles(fresh)).map((name) => name.slice(1));
    assert.deepEqual(kept.sort(), [...current].filter((n) => n !== "service_worker.js").sort());
    assert.deepEqual(fresh.errors, []);
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(servedDir, { recursive: true });
  }
});

test("a print view that cannot be loaded says so in the status line and leaves the counter", async () => {
  const server = await h.serve(h.siteDir, { hidden: [h.siteName("icosahedral-print.js")] });
  const context = await session.browser.createBrowserContext();
  try {
    const page = await h.open(context, server.url);
    await h.printSubgroups(page, 1);
    const printed = await counter(page);
    await page.click("#print-view-open");
    await page.waitForFunction(
      () => document.getElementById("status").textContent === "the print view could not be loaded",
    );
    assert.equal(await counter(page), printed);
  } finally {
    await context.close();
    await server.close();
  }
});

test("thirty addresses with distinct query strings leave one kept copy of each file of the site", async () => {
  const server = await h.serve();
  const context = await session.browser.createBrowserContext();
  try {
    const page = await h.open(context, server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.serviceWorkerControls(page);
    for (let visit = 1; visit <= 30; ++visit) {
      await page.goto(`${server.url}?visit=${visit}`);
      await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    }
    const kept = await h.keptFiles(page);
    const files = fs
      .readdirSync(h.siteDir)
      .filter((name) => !/\.(gz|br)$/.test(name) && name !== "service_worker.js");
    assert.deepEqual(kept.sort(), files.map((name) => `/${name}`).sort());
  } finally {
    await context.close();
    await server.close();
  }
});
