// The page without the network or the browser's storage, as a user's browser takes them away:
// the server gone after one visit, a nearly full quota, site data cleared while the page runs,
// a new version served while an old tab is open, and many addresses with query strings.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as h from "./harness.mjs";

const session = h.session({ site: false });

const counter = (page) => page.$eval("#printer-count", (e) => e.textContent);
const bytes = (count) => count.toLocaleString("en");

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
