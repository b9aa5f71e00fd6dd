// The page on a phone, upright and sideways, as a class uses it: the screen's text at a readable
// size in a frame that follows the prompt, keys to tap for what the program asks, every target
// large enough for a finger, and the prompt in view with the phone's keyboard up.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as h from "./harness.mjs";

const session = h.session();

const kPhones = [
  { width: 360, height: 800 },
  { width: 390, height: 844 },
  { width: 844, height: 390 },
];
const kTouch = { isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

async function openPhone(size) {
  const page = await h.open(session.browser, session.server.url, {
    beforeLoad: (page) => page.setViewport({ ...size, ...kTouch }),
  });
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  return page;
}

/// Taps the on-screen keys named by `labels` ("Enter", "Space", "Backspace", "1", "M", ...).
async function tap(page, ...labels) {
  for (const label of labels) {
    const key = await page.evaluateHandle(
      (label) =>
        [...document.querySelectorAll("#screen-keys button")].find(
          (button) => (button.getAttribute("aria-label") ?? button.textContent) === label,
        ) ?? null,
      label,
    );
    assert.ok(key.asElement(), `a key ${label} to tap`);
    await key.tap();
  }
}

const offeredLetters = (page) =>
  page.$$eval("#screen-keys .screen-letters button", (keys) => keys.map((k) => k.textContent));

const nextFrame = (page) =>
  page.waitForFunction(() => new Promise((resolve) => requestAnimationFrame(() => resolve(true))));

// What of the screen is in view: the rows inside the window (or what the keyboard leaves of
// it), whether the text `prompt` and the cursor are inside the frame, and the text's size.
function screenInView(page, prompt) {
  return page.evaluate((prompt) => {
    const bottom = window.visualViewport.offsetTop + window.visualViewport.height;
    const frame = document.getElementById("screen-frame").getBoundingClientRect();
    const rows = [...document.querySelectorAll("#screen .row")];
    const inWindow = (box) => box.top >= 0 && box.bottom <= bottom;
    const promptRow = rows.find((row) => row.textContent.includes(prompt));
    const line = promptRow.getBoundingClientRect();
    const cell = line.width / 80;
    const cursor = document.querySelector("#screen .cursor").getBoundingClientRect();
    const start = line.left + promptRow.textContent.indexOf(prompt) * cell;
    const end = start + prompt.length * cell;
    return {
      rows: rows.filter((row) => inWindow(row.getBoundingClientRect())).length,
      prompt: inWindow(line) && start >= frame.left - 0.5 && end <= frame.right + 0.5,
      cursor:
        inWindow(cursor) && cursor.left >= frame.left - 0.5 && cursor.right <= frame.right + 0.5,
      font: parseFloat(getComputedStyle(document.getElementById("screen")).fontSize),
    };
  }, prompt);
}

// Every control shown inside `scope` smaller than 44 x 44 CSS px, by name and size.
function smallTargets(page, scope) {
  return page.$eval(scope, (scope) =>
    [...scope.querySelectorAll("button, input, select, summary, [role=button]")]
      .filter((target) => target.getClientRects().length > 0)
      .map((target) => {
        const { width, height } = target.getBoundingClientRect();
        const name = target.id || target.getAttribute("aria-label") || target.textContent;
        return { name: name.slice(0, 40), width: Math.round(width), height: Math.round(height) };
      })
      .filter(({ width, height }) => width < 44 || height < 44),
  );
}

test("on a phone upright and sideways the text reads at 12 px, all rows, the prompt and the keys are in view, and every target is 44 x 44 px", async () => {
  for (const size of kPhones) {
    const page = await openPhone(size);
    const what = `at ${size.width} x ${size.height}`;
    await tap(page, "1");
    await h.waitForText(page, "press any key to continue");
    await tap(page, "Space");
    await h.waitForRow(page, 1, "                              MAIN MENU");
    await tap(page, "4");
    await h.waitForText(page, "SUBGROUP MENU");
    await h.idle(page);
    await nextFrame(page);
    const seen = await screenInView(page, " choose 1, 2, 3, or 4");
    assert.ok(seen.font >= 12, `${what}: ${seen.font}px`);
    assert.deepEqual({ ...seen, font: 0 }, { rows: 25, prompt: true, cursor: true, font: 0 }, what);
    const keysOutOfView = await page.$$eval("#screen-keys button", (keys) =>
      keys
        .filter((key) => {
          const box = key.getBoundingClientRect();
          return box.top < 0 || box.bottom > innerHeight || box.left < 0 || box.right > innerWidth;
        })
        .map((key) => key.textContent),
    );
    assert.deepEqual(keysOutOfView, [], what);
    assert.deepEqual(await smallTargets(page, "body"), [], what);
    // The typing box is named by a label that shows.
    const label = await page.$eval("#touch-keys", (input) => ({
      labels: [...input.labels].map((label) => label.textContent),
      shown: [...input.labels].every((label) => label.getBoundingClientRect().width > 20),
      ariaLabel: input.getAttribute("aria-label"),
    }));
    assert.deepEqual(label, { labels: ["Keyboard"], shown: true, ariaLabel: null }, what);
    assert.equal(
      await page.evaluate(() => document.documentElement.scrollWidth),
      size.width,
      `${what}: the page itself never pans sideways`,
    );
    await page.screenshot({ path: h.screenshotPath(`web-phone-${size.width}x${size.height}.png`) });
    assert.deepEqual(page.errors, [], what);
    await page.close();
  }
});

test("upright, the frame pans to follow the prompt and the cursor, a control shows the whole screen at once, and the phone's keyboard leaves the screen and the typing box in view", async () => {
  const page = await openPhone({ width: 360, height: 800 });
  const scrollLeft = () => page.$eval("#screen-frame", (frame) => frame.scrollLeft);
  await tap(page, "1");
  await h.waitForText(page, "press any key to continue");
  await tap(page, "Space");
  await h.waitForRow(page, 1, "                              MAIN MENU");
  await h.idle(page);
  // The main menu asks at the right of its last row: the frame pans there.
  const menu = await screenInView(page, "choose option 0 - 9");
  assert.equal(menu.prompt, true, JSON.stringify(menu));
  assert.ok((await scrollLeft()) > 0);
  // The subgroup list: its symbols at 12 px, and the prompt at the left, where the frame returns.
  await tap(page, "4", "1", "1", "Enter", "1");
  await h.waitForText(page, "23(2 3 7/1 2 6/3 4 8/1 5 4)");
  await h.idle(page);
  assert.equal(await scrollLeft(), 0);
  const list = await screenInView(page, "press any key to continue");
  assert.deepEqual(list, { rows: 25, prompt: true, cursor: true, font: 12 });

  // The whole screen at once: all 80 columns inside the frame, smaller; and back.
  const whole = () =>
    page.$eval("#screen-whole", (button) => {
      const frame = document.getElementById("screen-frame");
      return {
        pressed: button.getAttribute("aria-pressed"),
        pans: frame.scrollWidth > frame.clientWidth,
        font: parseFloat(getComputedStyle(document.getElementById("screen")).fontSize),
      };
    });
  assert.deepEqual(await whole(), { pressed: "false", pans: true, font: 12 });
  await page.tap("#screen-whole");
  const shown = await whole();
  assert.ok(!shown.pans && shown.pressed === "true" && shown.font < 12, JSON.stringify(shown));
  await page.tap("#screen-whole");
  assert.deepEqual(await whole(), { pressed: "false", pans: true, font: 12 });

  // With the phone's keyboard up, the screen and the typing box stay in view above it.
  await page.tap("#touch-keys");
  await page.setViewport({ width: 360, height: 440, ...kTouch });
  await nextFrame(page);
  const typing = await screenInView(page, "press any key to continue");
  const box = await page.$eval("#touch-keys", (input) => input.getBoundingClientRect().bottom);
  assert.ok(typing.rows === 25 && typing.prompt && box <= 440, JSON.stringify({ typing, box }));
  assert.deepEqual(page.errors, []);
});

test("a phone does a whole journey by tapping only: a product, a listing, the subgroups and a coset decomposition", async () => {
  const page = await openPhone({ width: 390, height: 844 });
  const noKeyboard = () =>
    page.evaluate(() => document.activeElement !== document.getElementById("touch-keys"));
  await tap(page, "1");
  await h.waitForText(page, "press any key to continue");
  await tap(page, "Space");
  await h.waitForRow(page, 1, "                              MAIN MENU");

  // The product of element 13 with itself; the options menu's letters come from its prompt.
  await tap(page, "3", "3", "1", "1");
  await h.waitForRow(page, 1, "                        CHOOSE FIRST ELEMENT OF THE PRODUCT");
  await tap(page, "Space", "1", "3", "Enter");
  await h.waitForRow(page, 1, "                        CHOOSE SECOND ELEMENT OF THE PRODUCT");
  await tap(page, "Space", "1", "3", "Backspace", "3", "Enter");
  await h.waitForRow(page, 1, " THE PRODUCT OF 5(1-12) TIMES 5(1-12) = 5(2)(1-12)");
  await tap(page, "Space");
  await h.waitForText(page, "KEY IN 1, 2, 3, M, P, OR R");
  assert.deepEqual(await offeredLetters(page), ["M", "P", "R"]);
  await tap(page, "R");
  await h.waitForRow(page, 1, "                              MAIN MENU");
  assert.deepEqual(await offeredLetters(page), []);

  // The elements of I listed on the screen, then back with M.
  await tap(page, "1", "2", "1", "1", "Enter", "1");
  await h.waitForText(page, "5(3)(3-10)    5(6-8)        2(1 6)");
  await tap(page, "Space");
  await h.waitForText(page, "choose 1,2, or M");
  await tap(page, "M");
  await h.waitForRow(page, 1, "                              MAIN MENU");

  // The subgroups of I on the screen, page by page, then back with M.
  await tap(page, "4", "1", "1", "Enter", "1");
  await h.waitForText(page, "23(2 3 7/1 2 6/3 4 8/1 5 4)");
  for (let pages = 0; !(await h.rows(page)).some((r) => r.startsWith("press 1, 2, or M"));) {
    assert.ok(++pages < 20, "the subgroup listing ends");
    await tap(page, "Space");
    await h.idle(page);
  }
  await tap(page, "M");
  await h.waitForRow(page, 1, "                              MAIN MENU");

  // The cosets of subgroup 2 of I on the screen.
  await tap(page, "8", "1", "Enter", "1", "Space", "2", "Enter", "1");
  await h.waitForRow(page, 3, "SUBGROUP = 3(1 4 3)");
  assert.equal(await h.row(page, 6), "1             3(1 4 3)      3(2)(1 4 3)");
  assert.ok(await noKeyboard(), "the phone's keyboard never came up");
  assert.deepEqual(page.errors, []);
});

test("sideways, the prompt stays in view with the phone's keyboard up, and the panel opens in view", async () => {
  const page = await openPhone({ width: 844, height: 390 });
  await tap(page, "1");
  await h.waitForText(page, "press any key to continue");
  await tap(page, "Space");
  await h.waitForRow(page, 1, "                              MAIN MENU");
  // Tapping the typing box leaves the whole menu in view; then the keyboard takes half the
  // window.
  await page.tap("#touch-keys");
  assert.equal(await page.evaluate(() => document.activeElement.id), "touch-keys");
  await nextFrame(page);
  assert.equal((await screenInView(page, "choose option 0 - 9")).rows, 25);
  await page.setViewport({ width: 844, height: 190, ...kTouch });
  await nextFrame(page);
  const menu = await screenInView(page, "choose option 0 - 9");
  assert.ok(menu.prompt && menu.font >= 12, JSON.stringify(menu));
  await page.keyboard.type("4");
  await h.waitForText(page, "SUBGROUP MENU");
  await h.idle(page);
  await nextFrame(page);
  const subgroups = await screenInView(page, " choose 1, 2, 3, or 4");
  assert.ok(
    subgroups.prompt && subgroups.cursor && subgroups.font >= 12,
    JSON.stringify(subgroups),
  );

  // The keyboard gone, all rows again; the panel, below the screen, opens in view.
  await page.$eval("#touch-keys", (input) => input.blur());
  await page.setViewport({ width: 844, height: 390, ...kTouch });
  await nextFrame(page);
  assert.equal((await screenInView(page, " choose 1, 2, 3, or 4")).rows, 25);
  await page.tap("#panel-toggle");
  await page.waitForSelector("#panel-elements table");
  const panelTop = await page.$eval("#panel", (panel) => panel.getBoundingClientRect().top);
  assert.ok(panelTop >= -1 && panelTop < 20, `the panel's top at ${panelTop}px`);
  assert.deepEqual(page.errors, []);
});

test("on a phone the panel's controls, its group choice, lattice boxes and table buttons are 44 x 44 px", async () => {
  const page = await openPhone({ width: 390, height: 844 });
  await page.tap("#panel-toggle");
  await page.waitForSelector("#panel-elements table");
  await page.tap("#panel-tables summary");
  await page.waitForSelector(".panel-lattice [data-class]", { timeout: 20000 });
  assert.deepEqual(await smallTargets(page, "#panel"), []);
  assert.deepEqual(page.errors, []);
});

test("after an ending the keys to tap take nothing, until Run again", async () => {
  const page = await openPhone({ width: 390, height: 844 });
  const disabled = () =>
    page.$$eval("#screen-keys button", (keys) => [...new Set(keys.map((key) => key.disabled))]);
  assert.deepEqual(await disabled(), [false]);
  await tap(page, "3");
  await h.waitForEnd(page);
  assert.deepEqual(await disabled(), [true]);
  await page.tap("#run-again");
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.deepEqual(await disabled(), [false]);
  await tap(page, "1");
  await h.waitForText(page, "press any key to continue");
  assert.deepEqual(page.errors, []);
});
