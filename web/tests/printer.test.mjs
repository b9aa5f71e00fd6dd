// The page's printer: LPT1.PRN as the terminal program writes it, kept across reloads until
// cleared, and laid out as pages by the print view.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import * as h from "./harness.mjs";
import { terminalPrintout } from "./terminal.mjs";

// The subgroups of Ih on the printer, then the cosets of all its subgroups, then quit.
const kPrintingRun = [
  ["1", "press any key to continue"],
  [" ", "MAIN MENU"],
  ["4", "SUBGROUP MENU"],
  ["1", "YOU WISH TO LIST"],
  ["2\r", "2) PRINT TO PRINTER"],
  ["2", "press 1, 2, or M"],
  ["M", "MAIN MENU"],
  ["8", "CONSIDER:"],
  ["2\r", "FOR ALL SUBGROUPS"],
  ["2", "2) PRINT TO PRINTER"],
  ["2", "1) CHOOSE ANOTHER POINT GROUP"],
  ["M", "MAIN MENU"],
  ["0", null],
];

async function runInPage(page, steps) {
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  for (const [keys, expected] of steps) {
    await h.type(page, keys);
    if (expected) await h.waitForText(page, expected);
  }
}

const session = h.session();

// Waits until the print view is open and every sheet of it is laid out.
const laidOut = (page) =>
  page.waitForSelector('#print-view:not([hidden]) #sheets[aria-busy="false"] .sheet', {
    timeout: 60000,
  });

test("the downloaded LPT1.PRN equals the terminal program's; the print view shows its pages and prints one page each", async () => {
  const page = await h.open(session.browser, session.server.url);
  await runInPage(page, kPrintingRun);
  await h.waitForEnd(page);
  const downloaded = await h.download(page);
  const reference = await terminalPrintout(kPrintingRun);
  assert.ok(reference.length > 100000, `the reference run printed only ${reference.length} bytes`);
  assert.ok(
    downloaded.equals(reference),
    `LPT1.PRN differs: ${downloaded.length} bytes in the page, ${reference.length} in the terminal`,
  );

  // The pages the print view lays out are those the renderer reads from the same bytes.
  const renderer = path.join(h.nativeBuild, "icosahedral-print");
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "ico-prn-")), "LPT1.PRN");
  fs.writeFileSync(file, downloaded);
  const expectedText = execFileSync(renderer, [file, "--text"], {
    encoding: "latin1",
    maxBuffer: 1 << 26,
  });
  fs.rmSync(path.dirname(file), { recursive: true });
  await page.select("#paper", "letter");
  await page.click("#print-view-open");
  await laidOut(page);
  const viewText = await page.$$eval("#sheets .sheet", (sheets) =>
    sheets.map((sheet) =>
      Array.from(sheet.querySelectorAll(".line"), (line) => line.textContent.trimEnd() + "\n").join(
        "",
      ),
    ),
  );
  // The text form ends each page with a form feed on a line of its own.
  assert.equal(viewText.join("\f\n"), expectedText);
  // The browser's Print makes one Letter page of each sheet.
  const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "ico-pdf-")), "view.pdf");
  fs.writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, timeout: 60000 }));
  const info = execFileSync("pdfinfo", [pdf], { encoding: "utf8" });
  fs.rmSync(path.dirname(pdf), { recursive: true });
  assert.match(info, new RegExp(`^Pages:\\s+${viewText.length}$`, "m"));
  assert.match(info, /^Page size:\s+612 x 792 pts/m);

  await page.setViewport({ width: 1000, height: 1250 });
  const clip = await page.$eval("#sheets .sheet", (sheet) => {
    const box = sheet.getBoundingClientRect();
    return {
      x: box.left + window.scrollX,
      y: box.top + window.scrollY,
      width: box.width,
      height: box.height,
    };
  });
  await page.screenshot({
    path: h.screenshotPath("web-print-view.png"),
    clip,
    captureBeyondViewport: false,
  });
  assert.deepEqual(page.errors, []);
});

const counter = (page) => page.$eval("#printer-count", (e) => e.textContent);
const storeRead = (page) => page.waitForSelector("#download:not([disabled])");

// Answers the next confirmation `answer`, and gives its text.
function answerNext(page, answer) {
  return new Promise((resolve) =>
    page.once("dialog", async (dialog) => {
      const text = dialog.message();
      await (answer ? dialog.accept() : dialog.dismiss());
      resolve(text);
    }),
  );
}

test("printouts stay across a reload; Clear asks, and Undo brings them back", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await h.open(context, session.server.url);
  await h.printSubgroups(page, 2);
  const printed = await h.download(page);
  assert.ok(printed.length > 1000);

  await page.reload();
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await storeRead(page);
  assert.ok((await h.download(page)).equals(printed), "the printout changed across the reload");
  assert.match(
    await counter(page),
    new RegExp(`: ${printed.length.toLocaleString("en")} bytes printed$`),
  );

  // Refused, nothing goes; accepted, everything goes until Undo.
  let question = answerNext(page, false);
  await page.click("#clear");
  assert.match(await question, /Clear the printout \([\d,]+ bytes\)/);
  assert.ok((await h.download(page)).equals(printed));
  question = answerNext(page, true);
  await page.click("#clear");
  await question;
  assert.equal(await page.$eval("#download", (e) => e.disabled), true);
  assert.match(await counter(page), /: 0 bytes/);
  await page.click("#undo-clear");
  assert.ok((await h.download(page)).equals(printed), "Undo did not bring the printout back");
  await page.reload();
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await storeRead(page);
  assert.ok((await h.download(page)).equals(printed), "the undone Clear was not kept");

  question = answerNext(page, true);
  await page.click("#clear");
  await question;
  await page.reload();
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.match(await counter(page), /: 0 bytes/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("two tabs print without loss, and a Clear in one while the other prints leaves a sound store", async () => {
  const context = await session.browser.createBrowserContext();
  const [a, b] = [
    await h.open(context, session.server.url),
    await h.open(context, session.server.url),
  ];
  await a.bringToFront();
  await h.printSubgroups(a, 1);
  const fromA = await h.download(a);
  await b.bringToFront();
  await h.printSubgroups(b, 2);
  const both = await h.download(b);
  assert.ok(
    both.length > fromA.length && both.subarray(0, fromA.length).equals(fromA),
    "tab A's printout is missing",
  );
  const fresh = await h.open(context, session.server.url);
  await storeRead(fresh);
  assert.ok((await h.download(fresh)).equals(both));
  assert.match(
    await counter(fresh),
    new RegExp(`: ${both.length.toLocaleString("en")} bytes printed in 2 printouts`),
  );

  // B prints the cosets of all subgroups; A clears as soon as B's printout has begun.
  await b.bringToFront();
  await b.type("#screen", "M8");
  await h.waitForText(b, "CONSIDER:");
  await h.type(b, "2\r");
  await h.waitForText(b, "FOR ALL SUBGROUPS");
  await h.type(b, "2");
  await h.waitForText(b, "2) PRINT TO PRINTER");
  await h.type(b, "2");
  await b.waitForFunction(() =>
    /[\d,]+ bytes printed in 3 printouts/.test(
      document.getElementById("printer-count").textContent,
    ),
  );
  await a.bringToFront();
  const question = answerNext(a, true);
  await a.click("#clear");
  await question;
  await h.waitForText(b, "1) CHOOSE ANOTHER POINT GROUP", 60000);
  await h.idle(b);

  const later = await h.open(context, session.server.url);
  await h.waitForRow(later, 8, "1) RUN THE PROGRAM");
  await new Promise((resolve) => setTimeout(resolve, 500)); // the store's first read
  const shown = Number((await counter(later)).match(/: ([\d,]+) bytes/)[1].replaceAll(",", ""));
  const kept = shown > 0 ? await h.download(later) : Buffer.alloc(0);
  assert.equal(kept.length, shown);
  if (shown > 0) {
    await later.click("#print-view-open");
    await laidOut(later);
  }
  for (const page of [a, b, fresh, later]) assert.deepEqual(page.errors, []);
  await context.close();
});

test("storage refused or full: the counter says what is kept, and the tab's printouts stay reachable", async () => {
  const cases = [
    {
      // Every storage and the service workers, as where cookies are blocked: the program starts.
      what: "refused",
      setUp: h.refuseStorage,
      says: /kept in this tab only, not across reloads: the browser refuses to store them/,
    },
    {
      what: "full",
      setUp: () => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (record) {
          if (record.bytes.length > 100) throw new DOMException("full", "QuotaExceededError");
          return put.call(this, record);
        };
      },
      says: /kept in this tab only, not across reloads: the browser's storage is full/,
    },
  ];
  for (const c of cases) {
    const context = await session.browser.createBrowserContext();
    const page = await context.newPage();
    page.errors = [];
    page.on("pageerror", (error) => page.errors.push(error.message));
    await page.evaluateOnNewDocument(c.setUp);
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(session.server.url);
    await h.printSubgroups(page, 1);
    await page.waitForFunction(
      (says) => new RegExp(says).test(document.getElementById("printer-count").textContent),
      {},
      c.says.source,
    );
    const printed = await h.download(page);
    assert.ok(printed.length > 1000, c.what);
    assert.match(
      await counter(page),
      new RegExp(`: ${printed.length.toLocaleString("en")} bytes printed`),
      c.what,
    );
    await page.click("#print-view-open");
    await laidOut(page);
    assert.deepEqual(page.errors, [], c.what);
    await context.close();
  }
});

// The page sizes of a PDF, one "612 x 792" for each page.
function pdfPageSizes(bytes) {
  const pdf = path.join(fs.mkdtempSync(path.join(os.tmpdir(), "ico-pdf-")), "sizes.pdf");
  fs.writeFileSync(pdf, bytes);
  const info = execFileSync("pdfinfo", ["-f", "1", "-l", "9999", pdf], { encoding: "utf8" });
  fs.rmSync(path.dirname(pdf), { recursive: true });
  return [...info.matchAll(/^Page\s+\d+ size:\s+([\d.]+ x [\d.]+) pts/gm)].map((m) => m[1]);
}

test("the print view puts pages on sheets as the renderer does: 6 lines an inch, a taller sheet where a page needs one", async () => {
  // 70 lines on the 66-line form: a first page of 66 lines, taller than Letter, and a second.
  const stream = Buffer.from(
    Array.from({ length: 70 }, (_, i) => `LINE ${i + 1}\r\n`).join(""),
    "latin1",
  );
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-tall-"));
  const file = path.join(dir, "LPT1.PRN");
  fs.writeFileSync(file, stream);
  execFileSync(path.join(h.nativeBuild, "icosahedral-print"), [
    file,
    "--paper",
    "letter",
    "-o",
    path.join(dir, "tall.pdf"),
  ]);
  const rendered = pdfPageSizes(fs.readFileSync(path.join(dir, "tall.pdf")));
  fs.rmSync(dir, { recursive: true });
  assert.deepEqual(rendered, ["612 x 816", "612 x 792"]);

  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await page.evaluate(
    (bytes) => {
      window.icosahedralProbe.contract.print(new Uint8Array(bytes));
      window.icosahedralProbe.contract.printLineDone();
    },
    [...stream],
  );
  await page.waitForSelector("#print-view-open:not([disabled])");
  await page.select("#paper", "letter");
  await page.click("#print-view-open");
  await laidOut(page);
  const sheets = await page.$$eval("#sheets .sheet", (elements) =>
    elements.map((e) => [e.querySelectorAll(".line").length, e.getBoundingClientRect().height]),
  );
  // 96 CSS pixels an inch: 816 and 792 points.
  assert.deepEqual(sheets, [
    [66, 1088],
    [4, 1056],
  ]);
  assert.deepEqual(pdfPageSizes(await page.pdf({ preferCSSPageSize: true })), rendered);
  assert.deepEqual(page.errors, []);
});

test("the print view lists the printouts with their sheets, shows the last one alone, numbers its sheets, takes A4 or Letter, closes with Escape and prints with Ctrl+P", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await h.open(context, session.server.url);
  await h.printSubgroups(page, 1);
  await h.type(page, "M4");
  await h.waitForText(page, "SUBGROUP MENU");
  await h.type(page, "12\r");
  await h.waitForText(page, "2) PRINT TO PRINTER");
  await h.type(page, "2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => (window.printed += 1);
  });
  // Ctrl+P from the program's view opens the print view and prints it.
  await page.keyboard.down("Control");
  await page.keyboard.press("p");
  await page.keyboard.up("Control");
  await laidOut(page);
  await page.waitForFunction(() => window.printed === 1);
  const options = await page.$$eval("#print-choice option", (list) =>
    list.map((o) => o.textContent),
  );
  assert.equal(options.length, 4, options.join(" | "));
  assert.deepEqual(options.slice(0, 2), ["All printouts", "The last printout"]);
  const [, last] = options[3]
    .match(/^Printout 2: .+, sheets (\d+)-(\d+)$/)
    .slice(1)
    .map(Number);
  assert.match(options[2], /^Printout 1: .+, sheets 1-\d+$/);
  const numbers = await page.$$eval("#sheets .sheet-number", (list) =>
    list.map((n) => n.textContent),
  );
  assert.equal(numbers.length, last);
  assert.deepEqual(
    numbers,
    numbers.map((_, i) => `sheet ${i + 1} of ${last}`),
  );
  // The default paper is A4: 595.28 x 841.89 points.
  const width = () => page.$eval("#sheets .sheet", (s) => s.getBoundingClientRect().width);
  assert.ok(Math.abs((await width()) - (595.28 * 96) / 72) < 1);
  await page.select("#paper", "letter");
  await page.waitForFunction(
    () =>
      Math.abs(document.querySelector("#sheets .sheet").getBoundingClientRect().width - 816) < 1,
  );

  await page.select("#print-choice", "last");
  const shown = await page.$$eval("#sheets .sheet:not([hidden])", (list) =>
    list.map((s) => s.dataset.printout),
  );
  assert.ok(shown.length > 0 && shown.every((p) => p === "2"), shown.join(","));

  await page.keyboard.press("Escape");
  assert.equal(await page.$eval("#print-view", (e) => e.hidden), true);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the print view deletes one printout after asking, in every tab, and Undo puts it back in its place", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await h.open(context, session.server.url);
  await h.toMainMenu(page);
  const sofar = []; // LPT1.PRN after each printout: the subgroups of I, of Ih, of I again
  for (const group of [1, 2, 1]) {
    await h.printSubgroupsFromMenu(page, group);
    sofar.push(await h.download(page));
    await h.type(page, "M");
    await h.waitForRow(page, 1, "                              MAIN MENU");
  }
  const all = sofar[2];
  const [first, second, third] = [
    sofar[0],
    sofar[1].subarray(sofar[0].length),
    all.subarray(sofar[1].length),
  ];
  assert.ok(first.length > 0 && second.length > 0 && third.length > 0);

  await page.click("#print-view-open");
  await laidOut(page);
  assert.equal(
    await page.$eval("#print-view-delete", (e) => e.disabled),
    true,
    "Delete with all shown",
  );
  await page.select("#print-choice", "2");
  assert.equal(await page.$eval("#print-view-delete", (e) => e.textContent), "Delete printout 2");
  let question = answerNext(page, false);
  await page.click("#print-view-delete");
  assert.match(
    await question,
    new RegExp(`^Delete printout 2 \\(${second.length.toLocaleString("en")} bytes\\)`),
  );
  assert.equal((await page.$$("#print-choice option")).length, 5, "a refused Delete deleted");

  question = answerNext(page, true);
  await page.click("#print-view-delete");
  await question;
  await page.waitForFunction(() => document.querySelectorAll("#print-choice option").length === 4);
  assert.equal(await page.evaluate(() => document.activeElement.id), "print-view-undo");
  const sheetsOf = (n) =>
    page.$$eval(`#sheets .sheet[data-printout="${n}"]`, (list) => list.length);
  assert.equal(await sheetsOf(3), 0);
  await page.keyboard.press("Escape");
  const kept = Buffer.concat([first, third]);
  assert.ok((await h.download(page)).equals(kept), "the other printouts changed");
  assert.match(await counter(page), /bytes printed in 2 printouts$/);

  // Another tab of the site sees the deletion; Undo brings the printout back between the two.
  const other = await h.open(context, session.server.url);
  await storeRead(other);
  assert.ok((await h.download(other)).equals(kept), "the other tab still has the deleted printout");
  await page.bringToFront();
  assert.equal(await page.$eval("#undo-clear", (e) => e.textContent), "Undo Delete of printout 2");
  await page.click("#print-view-open");
  await laidOut(page);
  await page.click("#print-view-undo");
  await page.waitForFunction(() => document.querySelectorAll("#print-choice option").length === 5);
  assert.equal(await page.$eval("#print-view-undo", (e) => e.hidden), true);
  await page.keyboard.press("Escape");
  assert.ok((await h.download(page)).equals(all), "Undo did not restore the order");
  await other.bringToFront();
  await other.reload();
  await h.waitForRow(other, 8, "1) RUN THE PROGRAM");
  await storeRead(other);
  await other.waitForFunction(() =>
    /in 3 printouts$/.test(document.getElementById("printer-count").textContent),
  );
  assert.ok((await h.download(other)).equals(all), "the undone Delete was not kept");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(other.errors, []);
  await context.close();
});

test("on a phone the print view's bar and sheets fit the screen's width", async () => {
  const page = await session.browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.goto(session.server.url);
  await h.printSubgroups(page, 1);
  await page.click("#print-view-open");
  await laidOut(page);
  const { width, overflow, outside } = await page.evaluate(() => ({
    width: window.innerWidth,
    overflow: document.documentElement.scrollWidth,
    outside: [
      ...document.querySelectorAll("#print-view-bar select, #print-view-bar button, .sheet"),
    ]
      .filter((e) => !e.hidden)
      .map((e) => [e.id || e.className, e.getBoundingClientRect()])
      .filter(([, r]) => r.left < 0 || r.right > window.innerWidth)
      .map(([name]) => name),
  }));
  await page.screenshot({ path: h.screenshotPath("web-print-view-phone.png") });
  assert.equal(overflow, width, "the print view is wider than the phone");
  assert.deepEqual(outside, []);
  assert.deepEqual(page.errors ?? [], []);
  await page.close();
});

// A tab in the background reloads at `moment`, in the same task as the program's call; what
// it printed until it went is counted across the reload in its session storage.
const kReloadMoments = [
  {
    moment: "as its printout ends",
    keys: [
      ["4", "SUBGROUP MENU"],
      ["12\r", "2) PRINT TO PRINTER"],
    ],
    reloadAt: "keyWait",
  },
  {
    moment: "half way through a long printout",
    keys: [
      ["8", "CONSIDER:"],
      ["2\r", "FOR ALL SUBGROUPS"],
      ["2", "2) PRINT TO PRINTER"],
    ],
    reloadAt: "print",
  },
];

test("a tab in the background reloaded as its printout ends, or half way through, keeps what it printed, 5 times of 5", async () => {
  for (const { moment, keys, reloadAt } of kReloadMoments) {
    for (let round = 1; round <= 5; ++round) {
      const context = await session.browser.createBrowserContext();
      const page = await h.open(context, session.server.url);
      await h.toMainMenu(page);
      for (const [typed, expected] of keys) {
        await h.type(page, typed);
        await h.waitForText(page, expected);
      }
      await page.evaluate((reloadAt) => {
        const { contract } = window.icosahedralProbe;
        const { print, keyWait } = contract;
        let printed = 0;
        let reloading = false;
        const reload = () => {
          if (reloading) return;
          reloading = true;
          location.reload();
        };
        contract.print = (bytes) => {
          printed += bytes.length;
          print(bytes);
          if (reloadAt === "print" && printed > 20000) reload();
        };
        contract.keyWait = () => {
          keyWait();
          if (reloadAt === "keyWait" && printed > 0) reload();
        };
        addEventListener("pagehide", () => sessionStorage.setItem("printed", String(printed)));
      }, reloadAt);
      const front = await context.newPage();
      await page.waitForFunction(() => document.visibilityState === "hidden");
      await h.type(page, "2");
      await page.waitForFunction(() => sessionStorage.getItem("printed") !== null, {
        timeout: 20000,
      });
      const printed = Number(await page.evaluate(() => sessionStorage.getItem("printed")));
      assert.ok(printed > 1000, `${moment}, round ${round}: only ${printed} bytes printed`);
      await front.goto(session.server.url);
      await h.waitForRow(front, 8, "1) RUN THE PROGRAM");
      await storeRead(front).catch(() => {}); // the counter below tells what is missing
      assert.equal(
        await counter(front),
        `LPT1.PRN: ${printed.toLocaleString("en")} bytes printed`,
        `${moment}, round ${round}`,
      );
      await context.close();
    }
  }
});
