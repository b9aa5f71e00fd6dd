// The program in the page as a student meets it: the launcher, the main menu, features,
// typeahead stopping a printout, the endings, a missing data file and random keys.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as h from "./harness.mjs";

const session = h.session();

test("the launcher, the loading banner and the main menu, with wrong keys beeping", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  const launcher = await h.rows(page);
  assert.equal(launcher.length, 25);
  for (const row of launcher) assert.equal(row.length, 80);
  assert.equal(launcher[0].trimEnd(), "                  THE ICOSAHEDRAL POINT GROUPS");
  assert.equal(launcher[10].trimEnd(), "2) READ THE INTRODUCTION TO THE PROGRAM");
  assert.equal(launcher[17].trimEnd(), " key in 1, 2, or 3");

  // A letter, a function key, a cursor key and a character typed with AltGr are all refused
  // with a beep, each typed once the program waits again (a burst of them beeps once).
  for (const key of ["x", "F3", "ArrowDown"]) {
    await page.keyboard.press(key);
    await h.idle(page);
  }
  // Ctrl combinations stay the browser's; AltGr characters are typed.
  await page.evaluate(() => {
    document.dispatchEvent(new KeyboardEvent("keydown", { key: "1", ctrlKey: true }));
  });
  await h.idle(page);
  await page.evaluate(() => {
    document.dispatchEvent(
      new KeyboardEvent("keydown", {
        key: "@",
        ctrlKey: true,
        altKey: true,
        modifierAltGraph: true,
      }),
    );
  });
  await h.idle(page);
  assert.equal(await page.evaluate(() => window.icosahedralProbe.beeps), 4);
  assert.deepEqual(await h.rows(page), launcher);

  await h.type(page, "1");
  await h.waitForRow(
    page,
    22,
    "   ******************** press any key to continue ********************",
  );
  assert.equal(await h.row(page, 3), "                  NOTATION, ELEMENTS, SUBGROUPS,");
  await h.type(page, " ");
  await h.waitForRow(page, 1, "                              MAIN MENU");
  assert.equal(
    await h.row(page, 23),
    "  0) QUIT THE PROGRAM                         choose option 0 - 9",
  );
  await page.screenshot({ path: h.screenshotPath("web-main-menu.png") });
  assert.deepEqual(page.errors, []);
});

test("the product of element 13 with itself names element 25", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  await h.type(page, "33");
  await h.waitForText(page, "PRODUCT MENU");
  await h.type(page, "11");
  await h.waitForRow(page, 1, "                        CHOOSE FIRST ELEMENT OF THE PRODUCT");
  await h.type(page, " 13\r");
  await h.waitForRow(page, 1, "                        CHOOSE SECOND ELEMENT OF THE PRODUCT");
  assert.equal(
    await h.row(page, 6),
    " 5 )          3(1 4 3)                     25 )         5(2)(1-12)",
  );
  // Pasted text is typed ahead, a line break as RETURN.
  await h.paste(page, " 13\n");
  await h.waitForRow(page, 1, " THE PRODUCT OF");
  assert.equal(await h.row(page, 1), " THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)");
  assert.deepEqual(page.errors, []);
});

test("forty RETURNs pasted at a number prompt beep once, and the number pasted after them is taken", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  await h.type(page, "33");
  await h.waitForText(page, "PRODUCT MENU");
  await h.type(page, "11");
  await h.waitForRow(page, 1, "                        CHOOSE FIRST ELEMENT OF THE PRODUCT");
  await h.idle(page);
  const beeps = await page.evaluate(() => window.icosahedralProbe.beeps);
  await h.paste(page, "\n".repeat(40) + " 13\n");
  await h.waitForRow(page, 1, "                        CHOOSE SECOND ELEMENT OF THE PRODUCT");
  await h.idle(page);
  assert.equal(await page.evaluate(() => window.icosahedralProbe.beeps), beeps + 1);
  assert.deepEqual(page.errors, []);
});

test("a narrow window shrinks the screen and keeps all 80 columns in view", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  for (const [width, height] of [
    [420, 700],
    [1280, 300],
  ]) {
    await page.setViewport({ width, height });
    await page.waitForFunction(
      () => new Promise((resolve) => requestAnimationFrame(() => resolve(true))),
    );
    const box = await page.$eval("#screen", (screen) => {
      const { left, right, bottom } = screen.getBoundingClientRect();
      return { left, right, bottom };
    });
    assert.ok(
      box.left >= 0 && box.right <= width && box.bottom <= height,
      `at ${width} x ${height}: ${JSON.stringify(box)}`,
    );
  }
});

test("phones and tablets show the screen inside the window at a readable size, the page never wider than the window", async () => {
  const cases = [
    { width: 360, height: 800, upright: true },
    { width: 390, height: 844, upright: true },
    { width: 844, height: 390, upright: false },
    { width: 820, height: 1180, upright: false },
    { width: 1180, height: 820, upright: false },
  ];
  const context = await session.browser.createBrowserContext();
  for (const c of cases) {
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.setViewport({
      width: c.width,
      height: c.height,
      isMobile: true,
      hasTouch: true,
      deviceScaleFactor: 3,
    });
    await page.goto(session.server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    const seen = await page.evaluate(() => {
      const box = document.getElementById("screen-frame").getBoundingClientRect();
      return {
        left: box.left,
        right: box.right,
        viewport: window.visualViewport.width,
        layout: window.innerWidth,
        overflow: document.documentElement.scrollWidth,
        font: parseFloat(getComputedStyle(document.getElementById("screen")).fontSize),
        viewportMeta: document.querySelector('meta[name="viewport"]').content,
      };
    });
    await page.screenshot({ path: h.screenshotPath(`web-touch-${c.width}x${c.height}.png`) });
    const what = `at ${c.width} x ${c.height}: ${JSON.stringify(seen)}`;
    assert.equal(seen.layout, c.width, what);
    assert.ok(seen.overflow <= c.width, what);
    assert.ok(seen.left >= 0 && seen.right <= seen.viewport, what);
    // Upright phones fill the width with the screen's frame, and still offer pinch-zoom.
    assert.ok(seen.font >= 12, what);
    if (c.upright) assert.ok(seen.right > c.width - 40, what);
    assert.doesNotMatch(seen.viewportMeta, /user-scalable\s*=\s*no|maximum-scale/, what);
    assert.deepEqual(errors, []);
    await page.close();
  }
  await context.close();
});

test("a tablet held sideways with its on-screen keyboard up shows all 25 rows, the prompt and the typing row", async () => {
  const page = await session.browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  const tablet = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
  await page.setViewport({ width: 1180, height: 820, ...tablet });
  await page.goto(session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  // A tap on the screen focuses the typing row, and the keyboard takes the lower half.
  await page.tap("#screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "touch-keys");
  await page.setViewport({ width: 1180, height: 410, ...tablet });
  // What of the screen, the row that starts with `prompt` and the typing row is in view.
  const inView = (prompt) =>
    page.evaluate((prompt) => {
      const bottom = window.visualViewport.offsetTop + window.visualViewport.height;
      const seen = (e) => {
        const box = e.getBoundingClientRect();
        return box.top >= 0 && box.bottom <= bottom;
      };
      const rows = [...document.querySelectorAll("#screen .row")];
      return {
        rows: rows.filter(seen).length,
        prompt: seen(rows.find((row) => row.textContent.startsWith(prompt))),
        typingRow: seen(document.getElementById("touch-keys")),
        font: parseFloat(getComputedStyle(document.getElementById("screen")).fontSize),
      };
    }, prompt);
  await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const typing = await inView(" key in 1, 2, or 3");
  const { font, ...seen } = typing;
  assert.deepEqual(seen, { rows: 25, prompt: true, typingRow: true }, `at ${font}px`);
  await page.screenshot({ path: h.screenshotPath("web-tablet-keyboard-1180x410.png") });
  await h.type(page, "1");
  await h.waitForText(page, "press any key to continue");

  // The keyboard gone, the screen is as large as before.
  await page.$eval("#touch-keys", (input) => input.blur());
  await page.setViewport({ width: 1180, height: 820, ...tablet });
  await page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const after = await inView("   ******************** press any key to continue");
  assert.ok(after.rows === 25 && after.font > font, JSON.stringify(after));
  assert.deepEqual(errors, []);
  await page.close();
});

// The id of the focused element after each of `keys`.
async function focusAfter(page, keys) {
  const ids = [];
  for (const key of keys) {
    await page.keyboard.press(key);
    ids.push(await page.evaluate(() => document.activeElement.id));
  }
  return ids;
}

test("Tab and Shift-Tab move through the page's controls in order; after an ending the keys scroll the page", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  await h.type(page, "41");
  await h.waitForText(page, "YOU WISH TO LIST");
  await h.type(page, "1\r2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  const screen = await h.rows(page);
  const beeps = await page.evaluate(() => window.icosahedralProbe.beeps);
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  const controls = ["read-screen", "download", "print-view-open", "clear"];
  assert.deepEqual(await focusAfter(page, ["Tab", "Tab", "Tab", "Tab"]), controls);
  await page.keyboard.down("Shift");
  assert.deepEqual(await focusAfter(page, ["Tab", "Tab", "Tab", "Tab"]), [
    ...controls.slice(0, 3).reverse(),
    "screen",
  ]);
  await page.keyboard.up("Shift");
  // The program saw none of it.
  assert.deepEqual(await h.rows(page), screen);
  assert.equal(await page.evaluate(() => window.icosahedralProbe.beeps), beeps);

  // The introduction: Run again comes first, and PageDown and End scroll.
  await page.reload();
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await h.type(page, "2");
  await h.waitForEnd(page);
  assert.equal(await page.evaluate(() => document.activeElement.id), "run-again");
  assert.deepEqual(await focusAfter(page, ["Tab", "Tab", "Tab", "Tab", "Tab"]), [
    ...controls,
    "present-toggle",
  ]);
  await page.focus("#screen");
  // Scrolling may be smooth: each key is followed until the page comes to its end or top.
  const scrolls = async (key, done) => {
    await page.keyboard.press(key);
    await page.waitForFunction(done, { timeout: 5000, polling: 20 }).catch(async () => {
      const where = await page.evaluate(() => [scrollY, document.body.scrollHeight, innerHeight]);
      throw new Error(`${key} left the page at ${where}`);
    });
  };
  await scrolls("PageDown", () => window.scrollY > 0);
  await scrolls("End", () => window.scrollY + innerHeight >= document.body.scrollHeight - 1);
  assert.deepEqual(page.errors, []);
});

test("after Read the screen a Space answers the program; the print view keeps Tab to its own controls and gives the keys back when closed", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await h.type(page, "1");
  await h.waitForText(page, "press any key to continue");
  await h.idle(page);
  await page.focus("#read-screen");
  await page.keyboard.press(" "); // reads the screen
  await page.keyboard.press(" "); // the key the program asks for
  await h.waitForRow(page, 1, "                              MAIN MENU");

  await h.printSubgroupsFromMenu(page, 1);
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  await page.click("#print-view-open");
  const where = () =>
    page.evaluate(() => {
      const at = document.activeElement;
      return at.closest("#panel") ? `panel ${at.id || at.tagName}` : at.id;
    });
  const reached = [];
  for (let i = 0; i < 8 && !reached.includes("print-choice"); ++i) {
    await page.keyboard.press("Tab");
    reached.push(await where());
  }
  assert.ok(reached.includes("print-choice"), reached.join(", "));
  assert.ok(!reached.some((id) => id.startsWith("panel ")), reached.join(", "));
  await page.click("#print-view-close");
  assert.equal(await where(), "screen");
  await h.type(page, "M");
  await h.waitForRow(page, 1, "                              MAIN MENU");
  assert.deepEqual(page.errors, []);
});

test("a screen reader is told politely what changed at each key wait, the printer's news, and the whole screen on demand", async () => {
  const page = await h.open(session.browser, session.server.url);
  const told = () => page.$eval("#screen-reader", (e) => e.textContent.split("\n"));
  assert.equal(await page.$eval("#screen-reader", (e) => e.getAttribute("aria-live")), "polite");
  await h.toMainMenu(page);
  await h.idle(page);
  // A new screen is read whole.
  const menu = (await h.rows(page)).map((r) => r.trimEnd()).filter((r) => r !== "");
  assert.deepEqual(await told(), menu);
  // At a number prompt a typed digit changes one row: only that row is read.
  await h.type(page, "33");
  await h.waitForText(page, "PRODUCT MENU");
  await h.type(page, "11");
  await h.waitForRow(page, 1, "                        CHOOSE FIRST ELEMENT OF THE PRODUCT");
  await h.type(page, " ");
  await h.waitForText(page, "INKEY THE NUMBER OF THE FIRST ELEMENT");
  await h.idle(page);
  const before = await h.rows(page);
  await h.type(page, "1");
  await h.idle(page);
  const after = await h.rows(page);
  const changed = after.filter((text, r) => text !== before[r]).map((r) => r.trimEnd());
  assert.equal(changed.length, 1);
  assert.deepEqual(await told(), changed);

  // Read the screen: all of it, whatever was told before.
  await page.click("#read-screen");
  assert.deepEqual(
    await told(),
    after.map((r) => r.trimEnd()).filter((r) => r !== ""),
  );

  // A printout: the counter's news follows the screen's.
  await page.reload();
  await h.toMainMenu(page);
  await h.type(page, "41");
  await h.waitForText(page, "YOU WISH TO LIST");
  await h.type(page, "1\r2");
  await h.waitForText(page, "press 1, 2, or M");
  await h.idle(page);
  const news = await told();
  assert.match(news.at(-1), /^LPT1\.PRN: [\d,]+ bytes printed$/);
  assert.ok(
    news.includes(" press 1, 2, or M") || news.some((r) => r.includes("press 1, 2, or M")),
    news.join("|"),
  );

  // A table's rule of dashes is left out of what changed; Read the screen reads it too.
  await page.reload();
  await h.toMainMenu(page);
  await h.type(page, "11");
  await h.waitForText(page, "TYPE TO SCREEN");
  await h.type(page, "1");
  await h.waitForText(page, "SCHONFLIES");
  await h.idle(page);
  const table = (await h.rows(page)).map((r) => r.trimEnd()).filter((r) => r !== "");
  const rules = table.filter((r) => /^ *-{20,} *$/.test(r));
  assert.ok(rules.length > 0, table.join("|"));
  assert.deepEqual(
    await told(),
    table.filter((r) => !rules.includes(r)),
  );
  await page.click("#read-screen");
  assert.deepEqual(await told(), table);
  assert.deepEqual(page.errors, []);
});

const nextFrame = (page) =>
  page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));

test("browser zoom enlarges the program's text, and the page pans where it no longer fits", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  const measure = () =>
    page.evaluate(() => {
      const screen = document.getElementById("screen");
      return {
        devicePx: parseFloat(getComputedStyle(screen).fontSize) * devicePixelRatio,
        left: screen.getBoundingClientRect().left,
        pans: document.documentElement.scrollWidth > innerWidth,
      };
    });
  const normal = await measure();
  // Zoom 200 % as the page sees it: half the CSS pixels, each two device pixels.
  await page.setViewport({ width: 640, height: 450, deviceScaleFactor: 2 });
  await nextFrame(page);
  const zoomed = await measure();
  assert.ok(
    zoomed.devicePx >= 1.9 * normal.devicePx,
    `${JSON.stringify(normal)} -> ${JSON.stringify(zoomed)}`,
  );
  assert.ok(zoomed.pans && zoomed.left >= 0, JSON.stringify(zoomed));
  assert.deepEqual(page.errors, []);
});

test("without motion the cursor stands still and a beep marks the screen without a flash; forced colours show the focus", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  const screenStyle = () =>
    page.$eval("#screen", (screen) => {
      const style = getComputedStyle(screen);
      return {
        cursor: getComputedStyle(screen.querySelector(".cursor")).animationName,
        background: style.backgroundColor,
        outline: `${style.outlineStyle} ${style.outlineWidth}`,
      };
    });
  const still = await screenStyle();
  assert.equal(still.cursor, "none");
  // The beep's mark, as the page shows it while the beep lasts.
  await page.$eval("#screen", (screen) => screen.classList.add("flash"));
  const beeping = await screenStyle();
  assert.equal(beeping.background, still.background);
  assert.notEqual(beeping.outline, still.outline);
  await page.$eval("#screen", (screen) => screen.classList.remove("flash"));

  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setEmulatedMedia", {
    features: [{ name: "forced-colors", value: "active" }],
  });
  assert.equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
  await page.keyboard.press("Tab");
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  const focused = await page.$eval("#screen", (screen) => ({
    visible: screen.matches(":focus-visible"),
    outline: getComputedStyle(screen).outlineStyle,
    width: parseFloat(getComputedStyle(screen).outlineWidth),
  }));
  assert.ok(
    focused.visible && focused.outline !== "none" && focused.width >= 2,
    JSON.stringify(focused),
  );
  assert.deepEqual(page.errors, []);
});

test("a refused key flashes the screen for a moment, or without motion marks it steadily until the next key", async () => {
  for (const motion of ["no-preference", "reduce"]) {
    const page = await h.open(session.browser, session.server.url);
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: motion }]);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    const marked = () =>
      page.$eval("#screen", (screen) => {
        const style = getComputedStyle(screen);
        // The flash's colour, or the mark's outline.
        return style.backgroundColor === "rgb(58, 58, 16)" || style.outlineWidth === "3px";
      });
    await page.keyboard.press("x");
    await h.idle(page);
    assert.equal(await page.evaluate(() => window.icosahedralProbe.beeps), 1);
    await new Promise((resolve) => setTimeout(resolve, 400));
    assert.equal(await marked(), motion === "reduce", `${motion}: marked 400 ms after the beep`);
    await h.type(page, "1");
    await h.waitForText(page, "press any key to continue");
    assert.equal(await marked(), false, `${motion}: marked after the next key`);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("after an ending the screen is dimmed, its cursor gone, and the status says it takes no more keys", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  const look = () =>
    page.$eval("#screen", (screen) => ({
      opacity: Number(getComputedStyle(screen).opacity),
      cursor: screen.querySelector(".cursor")
        ? getComputedStyle(screen.querySelector(".cursor")).borderBottomColor
        : "none",
    }));
  const running = await look();
  assert.equal(running.opacity, 1);
  await h.type(page, "3");
  const end = await h.waitForEnd(page);
  const ended = await look();
  assert.ok(ended.opacity < 1, JSON.stringify(ended));
  assert.match(ended.cursor, /rgba\(0, 0, 0, 0\)|none/);
  assert.match(end.status, /takes no more keys/);
  await page.click("#run-again");
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.deepEqual(await look(), running);
  assert.deepEqual(page.errors, []);
});

test("a megabyte pasted at the main menu is dropped with one beep while the page goes on drawing, and the 9 after it still counts", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  await h.idle(page);
  const beeps = await page.evaluate(() => window.icosahedralProbe.beeps);
  await page.evaluate(() => {
    window.framesDrawn = 0;
    const count = () => {
      window.framesDrawn += 1;
      if (!window.icosahedralProbe.idle()) requestAnimationFrame(count);
    };
    const clipboardData = new DataTransfer();
    clipboardData.setData("text/plain", "x".repeat(1 << 20) + "9");
    document
      .getElementById("screen")
      .dispatchEvent(new ClipboardEvent("paste", { clipboardData, bubbles: true }));
    requestAnimationFrame(count);
  });
  await h.waitForRow(
    page,
    21,
    "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION",
    30000,
  );
  await h.idle(page);
  assert.equal(await page.evaluate(() => window.icosahedralProbe.beeps), beeps + 1);
  assert.ok((await page.evaluate(() => window.framesDrawn)) > 1);
  assert.deepEqual(page.errors, []);
});

test("on a touch screen the visible input types for the program", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.setViewport({ width: 800, height: 1000, hasTouch: true, isMobile: true });
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.equal(
    await page.$eval("#touch-keys", (e) => getComputedStyle(e).display !== "none"),
    true,
  );
  await page.tap("#screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "touch-keys");
  await page.keyboard.type("1");
  await h.waitForText(page, "press any key to continue");
  await page.keyboard.type(" 9");
  await h.waitForRow(page, 21, "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION");
  assert.equal(await page.$eval("#touch-keys", (e) => e.value), "");
  assert.deepEqual(page.errors, []);
});

test("a composing on-screen keyboard types 12 once", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.setViewport({ width: 800, height: 1000, hasTouch: true, isMobile: true });
  await h.toMainMenu(page);
  await h.type(page, "33");
  await h.waitForText(page, "PRODUCT MENU");
  await h.type(page, "11 ");
  await h.waitForText(page, "INKEY THE NUMBER OF THE FIRST ELEMENT");
  await h.idle(page);
  // As an Android keyboard sends "1" and then "12": the word so far at each letter.
  await page.evaluate(() => {
    const input = document.getElementById("touch-keys");
    input.focus();
    input.dispatchEvent(new CompositionEvent("compositionstart", { data: "" }));
    for (const data of ["1", "12"]) {
      input.dispatchEvent(
        new InputEvent("beforeinput", {
          inputType: "insertCompositionText",
          data,
          isComposing: true,
          bubbles: true,
        }),
      );
    }
    input.dispatchEvent(new CompositionEvent("compositionend", { data: "12" }));
  });
  await h.idle(page);
  const typed = (await h.rows(page)).find((r) => r.startsWith("?"));
  assert.equal(typed.trimEnd(), "? 12");
  assert.equal(await page.$eval("#touch-keys", (e) => e.value), "");
  assert.deepEqual(page.errors, []);
});

// From the main menu: the subgroups of Ih, listed on the screen.
async function listSubgroupsOfIh(page) {
  await h.type(page, "41");
  await h.waitForText(page, "YOU WISH TO LIST");
  await h.type(page, "2\r");
  await h.waitForText(page, "1) TYPE TO SCREEN");
  await h.type(page, "1");
}

test("the subgroups of Ih listed on the screen", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  await listSubgroupsOfIh(page);
  await h.waitForRow(page, 2, "               SUBGROUPS OF THE POINT GROUP 2/M3-5-");
  assert.equal(
    await h.row(page, 5),
    "1             3(1 4 3)      3(2 3 7)      3(1 6 5)      3(4 9 8)",
  );
  assert.deepEqual(page.errors, []);
});

test("option 9 switches the notation and back", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  const kInternational = "  9) CHANGE FROM INTERNATIONAL NOTATION TO SCHONFLIES NOTATION";
  const kSchoenflies = "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION";
  assert.equal(await h.row(page, 21), kInternational);
  await h.type(page, "9");
  await h.waitForRow(page, 21, kSchoenflies);
  await listSubgroupsOfIh(page);
  await h.waitForRow(page, 2, "               SUBGROUPS OF THE POINT GROUP Ih");
  assert.equal(
    await h.row(page, 5),
    "C1            C3(1 4 3)     C3(2 3 7)     C3(1 6 5)     C3(4 9 8)",
  );
  for (
    let pages = 0;
    pages < 10 && !(await h.rows(page)).join("").includes("GOTO SUBGROUP MENU");
    ++pages
  ) {
    await h.type(page, " ");
    await h.idle(page);
  }
  await h.type(page, "M9");
  await h.waitForRow(page, 21, kInternational);
  assert.deepEqual(page.errors, []);
});

test("a key typed during the all-subgroups coset printout stops it", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.toMainMenu(page);
  // The key is typed as soon as the first bytes reach the printer buffer.
  await page.evaluate(() => {
    const print = window.icosahedralProbe.contract.print;
    window.icosahedralProbe.contract.print = (bytes) => {
      if (!window.keyTyped) {
        window.keyTyped = true;
        setTimeout(() => document.dispatchEvent(new KeyboardEvent("keydown", { key: "q" })), 0);
      }
      print(bytes);
    };
  });
  await h.type(page, "82\r");
  await h.waitForText(page, "FOR ALL SUBGROUPS");
  await h.type(page, "22");
  await h.idle(page);
  const printed = (await h.download(page)).toString("latin1");
  const subgroups = printed.split("\x0c\r\n").length - 1;
  assert.ok(subgroups >= 1 && subgroups < 163, `${subgroups} of 163 subgroups printed`);
  assert.deepEqual(page.errors, []);
});

test("each ending leaves its last screen, says why the program ended and offers Run again", async () => {
  const cases = [
    {
      keys: "1 0",
      row: [18, " ///////////////////the program has been terminated////////////////////"],
      status: /quit from the main menu/,
      shown: null,
    },
    {
      keys: "2",
      row: [4, "  to read the introduction to the icosahedral point group program"],
      status: /introduction/,
      shown: "#introduction",
    },
    {
      keys: "3",
      row: [1, "              TO VIEW ICOSAHEDRON INSCRIBED IN CUBE"],
      status: /icosahedron/,
      shown: "#viewer",
    },
  ];
  for (const c of cases) {
    const page = await h.open(session.browser, session.server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.type(page, c.keys); // keys typed during the loading wait in the buffer
    const end = await h.waitForEnd(page);
    assert.equal(end.outcome.status, 0);
    assert.match(end.status, c.status);
    assert.ok(end.runAgain);
    assert.equal(await h.row(page, c.row[0]), c.row[1]);
    for (const section of ["#introduction", "#viewer"]) {
      assert.equal(
        await page.$eval(section, (e) => !e.hidden),
        section === c.shown,
        `${section} after ${c.keys}`,
      );
    }
    if (c.shown === "#viewer") {
      await page.waitForSelector("#icosahedron svg");
      const labels = await page.$$eval("#icosahedron svg text", (texts) =>
        texts.map((t) => t.textContent),
      );
      assert.deepEqual(
        labels,
        Array.from({ length: 12 }, (_, i) => String(i + 1)),
      );
      assert.equal(
        await page.$$eval(
          "#icosahedron svg line.edge, #icosahedron svg line.hidden",
          (l) => l.length,
        ),
        30,
      );
    }

    // Run again starts a fresh program at the launcher, and the ending's extras go away.
    await page.click("#run-again");
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    assert.equal(await page.$eval("#status", (e) => e.textContent), "");
    assert.equal(await page.$eval("#run-again", (e) => e.hidden), true);
    assert.equal(await page.$eval("#viewer", (e) => e.hidden), true);
    await h.toMainMenu(page);
    assert.deepEqual(page.errors, []);
  }
});

test("on a slow network the page says at once that the program is loading", async () => {
  const slow = await h.serve(h.siteDir, { delayed: { [h.siteName("icosahedral.wasm")]: 2000 } });
  try {
    const page = await h.open(session.browser, slow.url);
    assert.equal(await page.$eval("#status", (e) => e.textContent), "Loading the program\u2026");
    assert.equal(await page.$eval("#screen", (e) => e.textContent.trim()), "");
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    assert.equal(await page.$eval("#status", (e) => e.textContent), "");
    assert.deepEqual(page.errors, []);
  } finally {
    await slow.close();
  }
});

test("on a slow phone the start from the launcher hands the browser turns while the tables load and are checked", async () => {
  const page = await h.open(session.browser, session.server.url);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM", 30000);
  await h.idle(page, 30000);
  // The program's calls from the launcher's key to its next key wait, in order.
  await page.evaluate(() => {
    const { contract } = window.icosahedralProbe;
    window.calls = [];
    for (const name of ["draw", "giveTurn", "keyWait"]) {
      const original = contract[name];
      contract[name] = (...args) => {
        window.calls.push(name === "draw" ? `draw ${args[0][0].trim()}` : name);
        return original(...args);
      };
    }
  });
  await h.type(page, "1");
  await h.waitForText(page, "press any key to continue", 30000);
  await h.idle(page, 30000);
  const calls = await page.evaluate(() => window.calls);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  assert.equal(calls.at(-1), "keyWait", calls.join(", "));
  // The title comes first, then turns between the loading's steps, then the loaded screen.
  assert.match(calls[0], /^draw THE ICOSAHEDRAL POINT GROUPS/, calls.join(", "));
  const turns = calls.filter((call) => call === "giveTurn").length;
  assert.ok(turns >= 2, `${turns} turns while loading: ${calls.join(", ")}`);
  assert.deepEqual(page.errors, []);
});

test("a missing data file ends the start-up with the report in the status line", async () => {
  const bare = await h.serve(h.siteDir, { hidden: ["MTABLE.DTA"] });
  try {
    const page = await h.open(session.browser, bare.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.type(page, "1");
    const end = await h.waitForEnd(page);
    assert.equal(end.outcome.status, 2);
    assert.match(end.outcome.report, /MTABLE\.DTA/);
    assert.ok(end.status.includes(end.outcome.report), end.status);
    assert.ok(end.runAgain);
    assert.equal(await h.row(page, 22), "                  loading data arrays, please wait");
  } finally {
    await bare.close();
  }
});

test("a program that cannot be loaded is reported in the status line", async () => {
  const broken = await h.serve(h.siteDir, { hidden: [h.siteName("icosahedral.wasm")] });
  try {
    const page = await h.open(session.browser, broken.url);
    const end = await h.waitForEnd(page);
    assert.equal(end.outcome.status, 4);
    assert.match(end.status, /internal error: .*wasm/);
    assert.ok(end.runAgain);
  } finally {
    await broken.close();
  }
});

test("a bounded run of random keys raises no page error", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  let seed = 20261223;
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
  // Mostly digits and menu letters, so the run goes deep into the features.
  const keys = "0123456789 0123456789 MmPpRrYyNnQq\r\r\r";
  const special = ["F1", "ArrowUp", "Escape", "Backspace", "Tab", "Home"];
  const outcomes = [];
  for (let i = 0; i < 3000; ++i) {
    const outcome = await page.evaluate(() => window.icosahedralProbe.outcome);
    if (outcome) {
      outcomes.push(outcome);
      await page.click("#run-again");
    }
    const r = random();
    if (r < 0.05) await page.keyboard.press(special[Math.floor(random() * special.length)]);
    else await h.type(page, keys[Math.floor(random() * keys.length)]);
    if (i % 50 === 0) await h.idle(page, 30000).catch(() => {}); // an ending leaves no key wait
  }
  assert.deepEqual(page.errors, []);
  for (const outcome of outcomes)
    assert.equal(outcome.report, null, `a run ended with ${outcome.report}`);
});
