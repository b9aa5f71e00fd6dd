// axe-core's checks on the page as a student meets it: the launcher, a listing, the print
// view and each of the three endings, each without a violation.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import * as h from "./harness.mjs";

const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const session = h.session();

async function violations(page) {
  await page.addScriptTag({ path: axePath });
  return page.evaluate(async () =>
    (await window.axe.run()).violations.map(
      (v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`,
    ),
  );
}

test("axe finds no violation on the launcher, a listing, the print view and each ending", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.deepEqual(await violations(page), [], "the launcher");

  await h.toMainMenu(page);
  await h.type(page, "41");
  await h.waitForText(page, "YOU WISH TO LIST");
  await h.type(page, "2\r2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  assert.deepEqual(await violations(page), [], "a listing");

  await page.click("#print-view-open");
  await page.waitForSelector("#print-view:not([hidden]) .sheet");
  assert.deepEqual(await violations(page), [], "the print view");
  await page.keyboard.press("Escape");

  await h.type(page, "M0");
  await h.waitForEnd(page);
  assert.deepEqual(await violations(page), [], "the ending by quitting");
  for (const [key, what] of [
    ["2", "the introduction"],
    ["3", "the icosahedron"],
  ]) {
    await page.click("#run-again");
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.type(page, key);
    await h.waitForEnd(page);
    if (key === "3") await page.waitForSelector("#icosahedron svg");
    assert.deepEqual(await violations(page), [], what);
  }
  assert.deepEqual(page.errors, []);
});

test("axe finds no violation on a phone, with its keys to tap and the screen's frame", async () => {
  const page = await h.open(session.browser, session.server.url, {
    beforeLoad: (page) =>
      page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true }),
  });
  await h.printSubgroups(page, 1);
  assert.deepEqual(await violations(page), [], "a closing menu with a letter to tap");
  assert.deepEqual(page.errors, []);
});
