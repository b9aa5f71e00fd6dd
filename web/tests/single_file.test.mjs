// The one-file page opened from disk, as from a USB stick: no server, nothing beside it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import * as h from "./harness.mjs";

const session = h.session({ site: false });
let dir;
before(() => {
  dir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-single-"));
  fs.copyFileSync(h.singleFile, path.join(dir, "icosahedral.html"));
});
after(() => {
  if (dir) fs.rmSync(dir, { recursive: true, force: true });
});

test("the single file runs from file://: main menu, a printout, its print view and the viewer", async () => {
  assert.deepEqual(fs.readdirSync(dir), ["icosahedral.html"]);
  const page = await h.open(
    session.browser,
    pathToFileURL(path.join(dir, "icosahedral.html")).href,
  );
  await h.toMainMenu(page);
  await h.type(page, "41");
  await h.waitForText(page, "YOU WISH TO LIST");
  await h.type(page, "2\r2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  assert.ok(
    (await h.download(page)).toString("latin1").includes("SUBGROUPS OF THE POINT GROUP 2/M3-5-"),
  );

  await page.click("#print-view-open");
  await page.waitForSelector("#print-view:not([hidden]) .sheet");
  const firstSheet = await page.$eval("#sheets .sheet", (sheet) => sheet.textContent);
  assert.match(firstSheet, /SUBGROUPS OF THE POINT GROUP 2\/M3-5-/);
  await page.click("#print-view-close");

  await h.type(page, "M0");
  assert.match((await h.waitForEnd(page)).status, /quit/);
  await page.click("#run-again");
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await h.type(page, "3");
  await h.waitForEnd(page);
  await page.waitForSelector("#icosahedron svg text");
  assert.deepEqual(page.errors, []);
});

test("the single file's panel opens from file://: the numbered icosahedron, an element acting and the character table", async () => {
  const page = await h.open(
    session.browser,
    pathToFileURL(path.join(dir, "icosahedral.html")).href,
  );
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  assert.equal(await page.$$eval("#panel-icosahedron circle[data-vertex]", (c) => c.length), 12);
  await page.type("#panel-element", "2");
  await page.click("#panel-act button[type=submit]");
  await page.waitForFunction(() => document.getElementById("panel-motion").textContent !== "");
  await page.click("#panel-tables summary");
  await page.waitForFunction(
    () =>
      [...document.querySelectorAll("#panel caption")].some(
        (c) => c.textContent === "The character table of Ih",
      ),
    { timeout: 10000 },
  );
  assert.equal(await page.$eval("#panel-loading", (p) => p.hidden || p.textContent), true);
  assert.deepEqual(page.errors, []);
});
