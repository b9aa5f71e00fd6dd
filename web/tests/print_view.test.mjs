// The print view's list of printouts and its layout of a huge printout.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as h from "./harness.mjs";

const session = h.session();

// Each stream is printed as one printout, as the program prints between two key waits.
async function printouts(page, streams) {
  await page.evaluate((streams) => {
    const { contract } = window.icosahedralProbe;
    for (const stream of streams) {
      contract.print(Uint8Array.from(stream, (c) => c.charCodeAt(0)));
      contract.printLineDone();
      contract.keyWait();
    }
  }, streams);
  await page.waitForSelector("#print-view-open:not([disabled])");
}

const laidOut = (page, timeout = 10000) =>
  page.waitForSelector('#print-view:not([hidden]) #sheets[aria-busy="false"] .sheet', { timeout });

const listed = (page) =>
  page.$$eval("#print-choice option", (list) => list.slice(2).map((o) => o.textContent));

test("the print view names each printout by its first line of text, with when it began and its sheets", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  // The subgroups of Ih, printed by the program.
  await h.type(page, "4");
  await h.waitForText(page, "SUBGROUP MENU");
  await h.type(page, "12\r");
  await h.waitForText(page, "2) PRINT TO PRINTER");
  await h.type(page, "2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  const program = await h.download(page);
  const rule = "-".repeat(73);
  await printouts(page, [
    // Blank lines and rules before the heading; the heading's runs of blanks read as one.
    `\x1b@\r\n\r\n${rule}\r\n=====  ****  ____\r\n     ELEMENTS OF THE POINT GROUP   2/M3-5-\r\nE  1-\r\n\f`,
    // A first sheet with nothing on it: the name comes from the next.
    "\f\r\n   THE SECOND PRINTOUT\r\n\f",
    // Set-up alone: nothing printed, no sheet.
    "\x1b@\x1bC\x42",
  ]);
  const before = Date.now();
  await page.click("#print-view-open");
  await laidOut(page);

  // The program's printout is named as the renderer's index names its first page.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-names-"));
  fs.writeFileSync(path.join(dir, "LPT1.PRN"), program);
  const index = execFileSync(
    path.join(h.nativeBuild, "icosahedral-print"),
    [path.join(dir, "LPT1.PRN"), "--index"],
    { encoding: "latin1" },
  );
  fs.rmSync(dir, { recursive: true });
  const captions = index.trimEnd().split("\n");
  const programHeading = captions[0].replace(/^\s*1 {2}/, "").replace(/ +/g, " ");
  const programSheets = captions.length;

  const expected = [
    [programHeading, `sheets 1-${programSheets}`],
    ["ELEMENTS OF THE POINT GROUP 2/M3-5-", `sheets ${programSheets + 1}-${programSheets + 1}`],
    ["THE SECOND PRINTOUT", `sheets ${programSheets + 2}-${programSheets + 3}`],
    ["nothing printed", "no sheet"],
  ];
  const options = await listed(page);
  assert.equal(options.length, expected.length, options.join(" | "));
  for (const [i, [name, sheets]] of expected.entries()) {
    const match = options[i].match(/^Printout (\d+): (.+) \((.+)\), (.+)$/);
    assert.ok(match, options[i]);
    assert.deepEqual([Number(match[1]), match[2], match[4]], [i + 1, name, sheets]);
    const began = Date.parse(match[3]);
    assert.ok(Math.abs(began - before) < 60000, `began ${match[3]}`);
  }
  assert.doesNotMatch(programHeading, /^-+$|^$/);

  // The list drawn open, to be looked at.
  const list = await page.$eval("#print-choice", (select) => {
    select.size = select.options.length;
    const box = select.getBoundingClientRect();
    return box.bottom + 8;
  });
  await page.screenshot({
    path: h.screenshotPath("web-print-view-list.png"),
    clip: { x: 0, y: 0, width: 1280, height: list },
  });
  assert.deepEqual(page.errors, []);
});

test("a 50 MB printout is laid out in slices: the view opens at once, tells its progress politely and never holds the page for 50 ms", async () => {
  const kSheets = 10000;
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  // 10,000 sheets of 62 full lines: about 50 MB.
  const bytes = await page.evaluate((sheets) => {
    const { contract } = window.icosahedralProbe;
    const body = `${"0123456789".repeat(8)}\r\n`.repeat(61);
    const text = Array.from({ length: sheets }, (_, i) => `SHEET ${i + 1}\r\n${body}\f`).join("");
    contract.print(new TextEncoder().encode(text));
    contract.printLineDone();
    contract.keyWait();
    return text.length;
  }, kSheets);
  assert.ok(bytes > 50e6, `${bytes} bytes`);
  await page.waitForSelector("#print-view-open:not([disabled])");
  await new Promise((resolve) => setTimeout(resolve, 1000)); // the store keeps its copy
  // From the click on: tasks of 50 ms or more, and frames whose tasks with their drawing took
  // as long (these count the work of a promise's continuation, which the first may leave out).
  await page.evaluate(() => {
    window.longTasks = [];
    const from = performance.now();
    const observe = (type, long) =>
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          if (entry.startTime >= from && long(entry)) {
            window.longTasks.push(`${type} of ${Math.round(entry.duration)} ms`);
          }
        }
      }).observe({ type });
    observe("longtask", () => true);
    observe("long-animation-frame", (frame) => frame.blockingDuration > 0);
    window.progressTold = [];
    new MutationObserver(() =>
      window.progressTold.push(document.getElementById("print-progress").textContent),
    ).observe(document.getElementById("print-progress"), { childList: true, characterData: true });
  });

  await page.click("#print-view-open");
  await page.waitForFunction(
    () => /\b[1-9]0% done/.test(document.getElementById("print-progress").textContent),
    { timeout: 20000, polling: 50 },
  );
  const during = await page.evaluate(() => ({
    open: !document.getElementById("print-view").hidden,
    focus: document.activeElement.id,
    busy: document.getElementById("sheets").getAttribute("aria-busy"),
    role: document.getElementById("print-progress").getAttribute("role"),
  }));
  assert.deepEqual(during, { open: true, focus: "print-view-close", busy: "true", role: "status" });
  await page.screenshot({
    path: h.screenshotPath("web-print-view-progress.png"),
    clip: { x: 0, y: 0, width: 1280, height: 200 },
  });

  // Another paper half way: the layout begins again, and the one it replaces adds nothing.
  await page.select("#paper", "letter");
  await laidOut(page, 120000);
  const after = await page.evaluate(() => {
    const sheets = document.querySelectorAll("#sheets .sheet");
    return {
      sheets: sheets.length,
      width: sheets[0].style.width,
      lastFirstLine: sheets[sheets.length - 1].querySelector(".line").textContent.trimEnd(),
      lastNumber: sheets[sheets.length - 1].querySelector(".sheet-number").textContent,
      told: window.progressTold,
      longTasks: window.longTasks,
      option: document.querySelectorAll("#print-choice option")[2].textContent,
    };
  });
  assert.equal(after.sheets, kSheets);
  assert.equal(after.width, "612pt");
  assert.equal(after.lastFirstLine, `SHEET ${kSheets}`);
  assert.equal(after.lastNumber, `sheet ${kSheets} of ${kSheets}`);
  assert.match(after.option, /^Printout 1: SHEET 1 \(.+\), sheets 1-10000$/);
  assert.deepEqual(after.longTasks, [], "tasks of 50 ms or more while laying out");
  // The second layout told at each tenth of the way, never more often, and at the end.
  const told = after.told.slice(after.told.lastIndexOf("") + 1);
  const tenths = told.filter((text) => /% done/.test(text));
  assert.ok(tenths.length >= 5 && tenths.length <= 11, told.join(" | "));
  assert.equal(new Set(tenths).size, tenths.length, told.join(" | "));
  assert.equal(told.at(-1), "All 10,000 sheets laid out");
  assert.deepEqual(page.errors, []);
});
