// The page on a tablet, a laptop and the projector: the panel grows with the window and its
// tables keep their row names in view, what a choice in the panel opens comes into view with
// the focus, the print view takes the whole page and prints its sheets alone, and the
// projector's view shows the screen or one table at the size that fills the window.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as h from "./harness.mjs";

const session = h.session();

const kSizes = [
  [820, 1180],
  [1280, 800],
  [1920, 1080],
];
const kCharacters = "The character table of Ih";

async function openAt(width, height, hash = "") {
  const page = await h.open(session.browser, session.server.url + hash);
  await page.setViewport({ width, height });
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  return page;
}

// The panel open at its tables of Ih.
async function openTables(page) {
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  await page.click("#panel-tables summary");
  await page.waitForSelector(".panel-lattice [data-class]", { timeout: 20000 });
}

// The scroll region of the panel's table captioned `caption`.
const regionOf = (page, caption) =>
  page.evaluateHandle(
    (caption) =>
      [...document.querySelectorAll("#panel caption")]
        .find((c) => c.textContent === caption)
        .closest(".panel-table"),
    caption,
  );

test("on a laptop and a projector the panel is wider and the character table of Ih needs no sideways scroll", async () => {
  for (const [width, height] of kSizes.slice(1)) {
    const page = await openAt(width, height);
    await openTables(page);
    const region = await regionOf(page, kCharacters);
    const { panel, scrolls, textSize } = await region.evaluate((region) => ({
      panel: document.getElementById("panel").offsetWidth,
      scrolls: region.scrollWidth - region.clientWidth,
      textSize: parseFloat(getComputedStyle(region.querySelector("td")).fontSize),
    }));
    assert.ok(panel > 384, `the panel is ${panel} px wide at ${width}`);
    assert.equal(scrolls, 0, `the table scrolls ${scrolls} px at ${width} x ${height}`);
    assert.ok(textSize >= 14, `its text is ${textSize} px`);
    // The screen beside it stays readable.
    const screenSize = await page.$eval("#screen", (s) => parseFloat(s.style.fontSize));
    assert.ok(screenSize >= 12, `the screen's text is ${screenSize} px`);
    await region.evaluate((region) => region.scrollIntoView());
    await page.screenshot({ path: h.screenshotPath(`web-panel-tables-${width}x${height}.png`) });
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("a table scrolled sideways keeps its first column, the names of its rows, in place", async () => {
  const page = await openAt(600, 900);
  await openTables(page);
  const region = await regionOf(page, kCharacters);
  const offsets = await region.evaluate((region) => {
    region.scrollLeft = region.scrollWidth;
    const left = region.getBoundingClientRect().left;
    const names = [...region.querySelectorAll("th:first-child")];
    return {
      scrolled: region.scrollLeft,
      offsets: names.map((name) => Math.round(name.getBoundingClientRect().left - left)),
    };
  });
  assert.ok(offsets.scrolled > 0, "at 600 px the character table of Ih scrolls");
  assert.deepEqual(new Set(offsets.offsets), new Set([0]));
  await page.close();
});

test("choosing a lattice box or a table's class brings its correlation table into view with the focus, at every size", async () => {
  for (const [width, height] of kSizes) {
    const page = await openAt(width, height);
    await openTables(page);
    for (const choose of [
      () => page.click('.panel-lattice [data-class="10"]'),
      async () => {
        const region = await regionOf(
          page,
          "The subgroup lattice of Ih, one node per class of conjugate subgroups",
        );
        await region.evaluate((region) => region.querySelectorAll("button")[3].click());
      },
    ]) {
      await page.$eval("#panel-correlation", (shown) => shown.replaceChildren());
      await choose();
      await page.waitForSelector("#panel-correlation table");
      const seen = await page.evaluate(() => {
        const focused = document.activeElement;
        const box = focused.getBoundingClientRect();
        return {
          caption: focused.querySelector("caption")?.textContent ?? focused.outerHTML.slice(0, 60),
          inView: box.top >= 0 && box.top < window.innerHeight,
          inPanel: document.getElementById("panel-correlation").contains(focused),
        };
      });
      assert.match(seen.caption, /^Ih correlated with entry \d+ /, `focus at ${width}`);
      assert.ok(seen.inPanel && seen.inView, `${JSON.stringify(seen)} at ${width} x ${height}`);
    }
    await page.screenshot({
      path: h.screenshotPath(`web-panel-correlation-${width}x${height}.png`),
    });
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// The number of pages of a PDF and the size of each, "595.32 x 841.92" in points.
function pdfPages(bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-pdf-"));
  const file = path.join(dir, "view.pdf");
  fs.writeFileSync(file, bytes);
  const info = execFileSync("pdfinfo", ["-f", "1", "-l", "9999", file], { encoding: "utf8" });
  fs.rmSync(dir, { recursive: true });
  return [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+ x [\d.]+) pts/gm)].map((m) => m[1]);
}

test("with the panel open the print view takes the whole window, and printing gives its sheets alone", async () => {
  const page = await openAt(1280, 800);
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  await page.focus("#screen");
  await h.printSubgroups(page, 1);
  await page.click("#print-view-open");
  await page.waitForSelector('#print-view:not([hidden]) #sheets[aria-busy="false"] .sheet', {
    timeout: 20000,
  });
  const shown = await page.evaluate(() => ({
    panel: document.getElementById("panel").getBoundingClientRect().width,
    view: document.getElementById("print-view").getBoundingClientRect().width,
    sheetRight: Math.max(
      ...[...document.querySelectorAll(".sheet")].map((s) => s.getBoundingClientRect().right),
    ),
    sheets: [...document.querySelectorAll(".sheet")].map((s) => [
      parseFloat(s.style.width),
      parseFloat(s.style.height),
    ]),
  }));
  assert.equal(shown.panel, 0, "the panel is not beside the print view");
  assert.equal(shown.view, 1280);
  assert.ok(shown.sheetRight <= 1280, `a sheet ends at ${shown.sheetRight} px`);
  await page.screenshot({ path: h.screenshotPath("web-print-view-panel-open-1280x800.png") });
  const pages = pdfPages(await page.pdf({ preferCSSPageSize: true, timeout: 60000 }));
  assert.equal(pages.length, shown.sheets.length, "one page for each sheet, and no other");
  pages.forEach((size, i) => {
    const [width, height] = size.split(" x ").map(Number);
    const [sheetWidth, sheetHeight] = shown.sheets[i];
    assert.ok(Math.abs(width - sheetWidth) < 1 && Math.abs(height - sheetHeight) < 1, size);
  });
  // Closed again, the panel is back beside the screen.
  await page.click("#print-view-close");
  assert.ok(await page.$eval("#panel", (panel) => panel.getBoundingClientRect().width > 384));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the projector's view shows the screen filling the window, entered and left by its control and by F2, and kept in the address", async () => {
  for (const [width, height] of kSizes.slice(1)) {
    const page = await openAt(width, height);
    const usual = await page.$eval("#screen", (s) => {
      window.dispatchEvent(new Event("resize")); // fitted without the loading line
      return parseFloat(s.style.fontSize);
    });
    await page.keyboard.press("F2");
    await page.waitForFunction(() => location.hash === "#present=screen");
    const presented = await page.$eval("#screen", (s) => {
      const box = s.getBoundingClientRect();
      return {
        size: parseFloat(s.style.fontSize),
        fills: Math.max(box.width / window.innerWidth, box.height / window.innerHeight),
        inside:
          box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight,
        others: ["panel-toggle", "read-screen"].map(
          (id) => document.getElementById(id).getBoundingClientRect().width,
        ),
      };
    });
    assert.ok(presented.size > usual, `${presented.size} px, ${usual} px on the usual page`);
    assert.ok(presented.fills > 0.95 && presented.inside, JSON.stringify(presented));
    assert.deepEqual(presented.others, [0, 0], "the page's controls step aside");
    if (width === 1920) assert.ok(presented.size > 31.5, `${presented.size} px at 1920 x 1080`);
    // The program still takes its keys, and the same view opens again from the address.
    await h.type(page, "1");
    await h.waitForText(page, "press any key to continue");
    await page.screenshot({ path: h.screenshotPath(`web-present-screen-${width}x${height}.png`) });
    await page.reload();
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    assert.equal(await page.$eval("#screen", (s) => parseFloat(s.style.fontSize)), presented.size);
    // Its control leaves it, and the page is as before.
    await page.click("#present-toggle");
    assert.equal(await page.evaluate(() => location.hash), "");
    assert.equal(await page.$eval("#screen", (s) => parseFloat(s.style.fontSize)), usual);
    assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
    await page.click("#present-toggle");
    assert.equal(await page.evaluate(() => location.hash), "#present=screen");
    await page.keyboard.press("F2");
    assert.equal(await page.evaluate(() => location.hash), "");
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("a table of the panel presented alone fills the window at 24 px or more, and its address opens it again", async () => {
  for (const [width, height] of kSizes.slice(1)) {
    const page = await openAt(width, height);
    await openTables(page);
    await page.click(`[aria-label="Present this table: ${kCharacters}"]`);
    await page.waitForSelector("#presentation table", { timeout: 10000 });
    const address = await page.evaluate(() => location.hash);
    assert.equal(address, "#present=table/characters/Ih");
    const measure = (page) =>
      page.$eval("#presentation", (stage) => {
        const table = stage.querySelector("table");
        const box = table.getBoundingClientRect();
        return {
          caption: table.caption.textContent,
          size: parseFloat(getComputedStyle(table.querySelector("td")).fontSize),
          fits: box.right <= window.innerWidth && box.bottom <= window.innerHeight,
          fills: Math.max(box.width / window.innerWidth, box.height / window.innerHeight),
          screen: document.getElementById("screen").getBoundingClientRect().width,
          focused: stage.contains(document.activeElement),
        };
      });
    const shown = await measure(page);
    assert.equal(shown.caption, kCharacters);
    assert.ok(shown.size >= 24, `${shown.size} px at ${width} x ${height}`);
    assert.ok(shown.fits && shown.fills > 0.85, JSON.stringify(shown));
    assert.equal(shown.screen, 0, "the table is shown alone");
    assert.ok(shown.focused);
    await page.screenshot({ path: h.screenshotPath(`web-present-table-${width}x${height}.png`) });
    // From its address, in a page of its own, without the panel opened.
    const again = await h.open(session.browser, session.server.url + address);
    await again.setViewport({ width, height });
    await again.waitForSelector("#presentation table", { timeout: 20000 });
    assert.deepEqual(await measure(again), shown);
    // The program, out of sight, is typed nothing; Escape leaves a table's view, and the
    // program's screen is back as it was.
    await h.waitForRow(again, 8, "1) RUN THE PROGRAM");
    const launcher = await h.rows(again);
    await again.keyboard.press("1");
    await again.keyboard.press("Escape");
    assert.equal(await again.evaluate(() => location.hash), "");
    assert.ok(await again.$eval("#screen", (s) => s.getBoundingClientRect().width > 0));
    await h.idle(again);
    assert.deepEqual(await h.rows(again), launcher);
    assert.deepEqual([...page.errors, ...again.errors], []);
    await again.close();
  }
});

test("a correlation table keeps its entry in the address, and an address that names no table says so", async () => {
  const page = await openAt(1280, 800, "#present=table/correlation/Ih/33");
  await page.waitForSelector("#presentation table", { timeout: 20000 });
  assert.equal(
    await page.$eval("#presentation caption", (c) => c.textContent),
    "Ih correlated with entry 33 (D3)",
  );
  for (const [wrong, named] of [
    ["table/characters/Oh", "characters/Oh"],
    ["table/correlation/Ih/x", "correlation/Ih/x"],
    ["table/classes/Ih/2", "classes/Ih/2"],
    ["slides", "slides"],
    ["%E0", "%E0"],
  ]) {
    await page.evaluate((wrong) => (location.hash = `#present=${wrong}`), wrong);
    await page.waitForFunction(
      (named) =>
        document.getElementById("presentation").textContent ===
        `No table of the panel is called "${named}".`,
      { timeout: 10000 },
      named,
    );
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});
