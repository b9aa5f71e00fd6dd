// The panel beside the screen: closed until asked for, reachable by keyboard, the numbered
// icosahedron and the elements in both notations, and each element moving the icosahedron so
// that its vertices end where the element's vertex permutation sends them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";
import * as h from "./harness.mjs";

const session = h.session();

async function openPanel(page) {
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
}

// The program's own elements (symbols and vertex permutations), from a fresh copy of the panel's
// module, beside the page's.
function programElements(page) {
  return page.evaluate(async () => {
    const module = await window.createIcosahedralPanel();
    const bytes = new Uint8Array(await (await fetch("MTABLE.DTA")).arrayBuffer());
    module.FS.writeFile("/MTABLE.DTA", bytes);
    return JSON.parse(module.UTF8ToString(module._ico_panel_elements())).elements;
  });
}

// Where each numbered vertex is drawn, as [x, y] for vertices 1..12.
function drawnVertices(page) {
  return page.$$eval("#panel-icosahedron circle[data-vertex]", (dots) =>
    dots.map((dot) => [Number(dot.getAttribute("cx")), Number(dot.getAttribute("cy"))]),
  );
}

// The vertex of the drawing at rest nearest to each drawn point.
function restingVertexAt(rest, points) {
  return points.map(([x, y]) => {
    const distances = rest.map(([rx, ry]) => Math.hypot(rx - x, ry - y));
    const nearest = distances.indexOf(Math.min(...distances));
    assert.ok(distances[nearest] < 1e-3, `a vertex drawn at (${x}, ${y}) is at no vertex`);
    return nearest + 1;
  });
}

async function act(page, number) {
  await page.evaluate((number) => {
    document.getElementById("panel-icosahedron").dataset.motion = "";
    document.getElementById("panel-element").value = String(number);
    document.getElementById("panel-act").requestSubmit();
  }, number);
  await page.waitForFunction(
    () => document.getElementById("panel-icosahedron").dataset.motion === "done",
    { timeout: 10000, polling: 20 },
  );
}

test("the panel is closed until its button opens it, and then lists the 120 elements in both notations", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  assert.equal(await page.$eval("#panel", (panel) => panel.hidden), true);
  const loadedEarly = await page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .filter((r) => /icosahedral-panel|panel_content|tables_panel|panel_module/.test(r.name))
      .map((r) => r.name),
  );
  assert.deepEqual(loadedEarly, [], "what the panel shows is no part of the first load");
  await openPanel(page);
  assert.equal(await page.$eval("#panel-toggle", (b) => b.getAttribute("aria-expanded")), "true");
  const table = await page.$$eval("#panel-elements tbody tr", (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)),
  );
  const elements = await programElements(page);
  assert.deepEqual(
    table,
    elements.map((e, i) => [String(i + 1), e.international, e.schoenflies]),
  );
  for (const notation of ["international", "schoenflies"]) {
    assert.equal(new Set(elements.map((e) => e[notation])).size, 120, `${notation} symbols differ`);
  }
  assert.equal(await page.$$eval("#panel-icosahedron text", (labels) => labels.length), 12);
  await page.click("#panel-toggle");
  assert.equal(await page.$eval("#panel", (panel) => panel.hidden), true);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Tab reaches the panel's button, its element input and its table, and Enter opens it", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  const focused = () => page.evaluate(() => document.activeElement.id);
  let seen = [];
  for (let i = 0; i < 12 && !seen.includes("panel-toggle"); ++i) {
    await page.keyboard.press("Tab");
    seen.push(await focused());
  }
  assert.ok(seen.includes("panel-toggle"), `Tab reached ${seen.join(", ")}`);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
  seen = [];
  for (let i = 0; i < 4; ++i) {
    await page.keyboard.press("Tab");
    seen.push(await focused());
  }
  assert.ok(seen.includes("panel-element") && seen.includes("panel-elements"), seen.join(", "));
  await page.close();
});

test("every element of Ih moves the numbered vertices to its vertex permutation", async () => {
  const pages = [];
  const kPages = 4;
  for (let i = 0; i < kPages; ++i) {
    const page = await h.open(session.browser, session.server.url);
    await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
    await openPanel(page);
    pages.push(page);
  }
  const elements = await programElements(pages[0]);
  const rest = await drawnVertices(pages[0]);
  const results = await Promise.all(
    pages.map(async (page, p) => {
      const found = [];
      for (let e = 1 + p; e <= 120; e += kPages) {
        await act(page, e);
        found.push([e, restingVertexAt(rest, await drawnVertices(page))]);
      }
      return found;
    }),
  );
  for (const [e, reached] of results.flat()) {
    assert.deepEqual(reached, elements[e - 1].permutation, `element ${e}`);
  }
  for (const page of pages) {
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test("with motion allowed, an improper element moves in two animated steps", async () => {
  const page = await h.open(session.browser, session.server.url);
  await openPanel(page);
  const elements = await programElements(page);
  const rest = await drawnVertices(page);
  // A rotoreflection: improper and neither the inversion nor a mirror.
  const number =
    elements.findIndex(
      (e) =>
        e.determinant < 0 &&
        new Set(e.permutation).size === 12 &&
        e.permutation.filter((image, v) => image === v + 1).length === 0 &&
        e.permutation.some((image, v) => e.permutation[image - 1] !== v + 1),
    ) + 1;
  await page.evaluate((number) => {
    document.getElementById("panel-element").value = String(number);
    document.getElementById("panel-act").requestSubmit();
  }, number);
  await page.waitForFunction(
    () => document.getElementById("panel-icosahedron").dataset.motion === "moving",
  );
  assert.match(await page.$eval("#panel-motion", (p) => p.textContent), /then the reflection/);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const midway = await drawnVertices(page);
  assert.ok(
    midway.some(([x, y]) => rest.every(([rx, ry]) => Math.hypot(rx - x, ry - y) > 1e-3)),
    "midway, some vertex is between vertices",
  );
  await page.waitForFunction(
    () => document.getElementById("panel-icosahedron").dataset.motion === "done",
    { timeout: 10000 },
  );
  assert.deepEqual(
    restingVertexAt(rest, await drawnVertices(page)),
    elements[number - 1].permutation,
  );
  await page.close();
});

// What icosahedral-tables, the native program, prints for `args`.
function nativeTables(...args) {
  return execFileSync(path.join(h.nativeBuild, "icosahedral-tables"), args, {
    encoding: "utf8",
    env: { ...process.env, ICOSAHEDRAL_DATA: path.join(h.repository, "data") },
  });
}

// The cells of a text table the native program prints under `title`: its heading line and the
// rows after the dashes, cells parted by two spaces or more, up to the notes below it.
function textTable(text, title) {
  const lines = text.split("\n");
  const start = lines.findIndex((line) => line.startsWith(title));
  const cells = (line) => line.trimEnd().split(/\s{2,}/);
  // The characters, up to the columns of functions, which the panel leaves out.
  const header = cells(lines[start]);
  const width = header.includes("Linear, rotations")
    ? header.indexOf("Linear, rotations")
    : header.length;
  const rows = [header.slice(0, width)];
  // The notes under the table are lines of one cell.
  for (let i = start + 2; i < lines.length && cells(lines[i]).length >= width; ++i) {
    rows.push(cells(lines[i]).slice(0, width));
  }
  return rows;
}

function pageTable(page, caption) {
  return page.evaluate((caption) => {
    const table = [...document.querySelectorAll("#panel table")].find(
      (t) => t.caption?.textContent === caption,
    );
    return table && [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent));
  }, caption);
}

// Waits until a table captioned `caption` is shown inside `within`.
async function waitForCaption(page, caption, within = "#panel") {
  await page.waitForFunction(
    (caption, within) =>
      [...document.querySelectorAll(`${within} caption`)].some((c) => c.textContent === caption),
    { timeout: 10000 },
    caption,
    within,
  );
}

async function openTables(page, group) {
  await openPanel(page);
  await page.select("#panel-group", group);
  await page.click("#panel-tables summary");
  await waitForCaption(page, `The character table of ${group}`);
}

test("the panel's character tables of I and Ih are the native icosahedral-tables', entry for entry", async () => {
  const page = await h.open(session.browser, session.server.url);
  for (const group of ["Ih", "I"]) {
    if (group === "I") await page.select("#panel-group", group);
    else await openTables(page, group);
    await waitForCaption(page, `The character table of ${group}`);
    const shown = await pageTable(page, `The character table of ${group}`);
    const expected = textTable(nativeTables("characters", group), group);
    assert.deepEqual(shown, expected);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("the panel's class-level lattice is the native one, and choosing a node shows its correlation table", async () => {
  const page = await h.open(session.browser, session.server.url);
  await openTables(page, "Ih");
  const lattice = JSON.parse(nativeTables("lattice", "Ih", "--classes", "--format", "json"));
  const shown = await pageTable(
    page,
    "The subgroup lattice of Ih, one node per class of conjugate subgroups",
  );
  const typeOf = (c) => lattice.nodes.find((n) => n.class === c).type;
  assert.deepEqual(
    shown.slice(1),
    lattice.nodes.map((node) => [
      node.type,
      String(node.order),
      node.entries.join(", "),
      lattice.edges
        .filter(([lower]) => lower === node.class)
        .map(([, upper]) => typeOf(upper))
        .join(", "),
    ]),
  );
  const d5 = lattice.nodes.find((node) => node.type === "D5");
  const buttons = await page.$$("#panel-characters .panel-table button");
  await buttons[lattice.nodes.indexOf(d5)].click();
  const caption = `Ih correlated with entry ${d5.entries[0]} (D5)`;
  await waitForCaption(page, caption);
  const correlation = JSON.parse(
    nativeTables("correlate", "Ih", String(d5.entries[0]), "--format", "json"),
  );
  const own = correlation.table.irreps.map((irrep) => irrep.name);
  assert.deepEqual(await pageTable(page, caption), [
    ["Ih", ...own],
    ...Object.entries(correlation.correlation).map(([irrep, parts]) => [
      irrep,
      ...own.map((name) => String(parts[name] ?? 0)),
    ]),
  ]);
  // An entry the group does not have is refused in words.
  await page.$eval("#panel-entry", (input) => (input.value = "999"));
  await page.click("#panel-correlate button");
  await page.waitForFunction(
    () => document.getElementById("panel-correlation").childElementCount === 0,
  );
  assert.notEqual(await page.$eval("#panel-tables-status", (p) => p.textContent), "");
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Where the native drawing puts each node's box: the x and y of its rect, by node id.
function nativeBoxes(svg) {
  const boxes = svg.matchAll(
    /<g id="node-(\d+)"><title>[^<]*<\/title><rect x="([\d.]+)" y="([\d.]+)"/g,
  );
  return Object.fromEntries([...boxes].map(([, id, x, y]) => [id, [x, y]]));
}

const waitForCorrelation = (page, caption) => waitForCaption(page, caption, "#panel-correlation");

test("the panel draws the class-level lattice as icosahedral-tables does, and a box chosen by keyboard lists its class's entries and opens a correlation table", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  for (const group of ["I", "Ih"]) {
    if (group === "I") await openTables(page, group);
    else await page.select("#panel-group", group);
    await page.waitForFunction(
      (group) =>
        document.querySelector(".panel-lattice")?.getAttribute("aria-label").includes(` ${group} `),
      { timeout: 10000 },
      group,
    );
    const lattice = JSON.parse(nativeTables("lattice", group, "--classes", "--format", "json"));
    const native = nativeBoxes(nativeTables("lattice", group, "--classes", "--format", "svg"));
    const shown = await page.$$eval(".panel-lattice [data-class]", (boxes) =>
      boxes.map((box) => ({
        id: box.dataset.class,
        name: box.getAttribute("aria-label"),
        at: [
          box.querySelector("rect").getAttribute("x"),
          box.querySelector("rect").getAttribute("y"),
        ],
        tabIndex: box.tabIndex,
        role: box.getAttribute("role"),
      })),
    );
    assert.equal(shown.length, lattice.nodes.length, `one box per class of ${group}`);
    lattice.nodes.forEach((node, i) => {
      assert.equal(shown[i].id, String(node.class));
      assert.deepEqual(
        shown[i].at,
        native[node.class],
        `class ${node.class} stands where the native drawing puts it`,
      );
      const entries = node.entries[0] === 0 ? "the group" : `${node.entries.length} entr`;
      assert.ok(shown[i].name.startsWith(`${node.type} ${entries}`), shown[i].name);
      assert.ok(shown[i].name.endsWith(`, order ${node.order}`), shown[i].name);
      assert.equal(shown[i].tabIndex, 0);
      assert.equal(shown[i].role, "button");
    });
    // Tab goes from the group's choice to the boxes in the order of the classes; Enter chooses
    // the largest class of several entries, Space the first class.
    const largest = lattice.nodes.findLast((node) => node.entries.length > 1);
    const first = lattice.nodes[0];
    for (const [node, key] of [
      [largest, "Enter"],
      [first, "Space"],
    ]) {
      await page.focus("#panel-group");
      const passed = [];
      while (passed.length < 60) {
        await page.keyboard.press("Tab");
        const at = await page.evaluate(() => document.activeElement.dataset?.class ?? "");
        passed.push(at);
        if (at === String(node.class)) break;
      }
      assert.equal(passed.at(-1), String(node.class), `Tab passed ${passed.join(" ")}`);
      await page.keyboard.press(key);
      await waitForCorrelation(
        page,
        `${group} correlated with entry ${node.entries[0]} (${node.type})`,
      );
      const choice = await page.$eval("#panel-lattice-choice", (p) => p.textContent);
      assert.ok(choice.endsWith(`: ${node.entries.join(", ")}.`), choice);
      assert.equal(
        await page.$eval("#panel-entry", (input) => input.value),
        String(node.entries[0]),
      );
      assert.equal(
        await page.$eval(`.panel-lattice [data-class="${node.class}"]`, (box) =>
          box.getAttribute("aria-current"),
        ),
        "true",
      );
    }
  }
  // The drawing, a chosen box and its correlation table at a phone's size, then a laptop's
  // (a page of its own: a viewport that stops being a phone's reloads the page).
  await page.$eval(".panel-lattice", (region) => region.scrollIntoView());
  await page.screenshot({ path: h.screenshotPath("web-panel-lattice-390x844.png") });
  const laptop = await h.open(session.browser, session.server.url);
  await laptop.setViewport({ width: 1280, height: 800 });
  await openTables(laptop, "Ih");
  await laptop.waitForSelector(".panel-lattice [data-class]");
  await laptop.click('.panel-lattice [data-class="10"]');
  await laptop.waitForSelector("#panel-correlation table");
  await laptop.$eval(".panel-lattice", (region) => region.scrollIntoView());
  await laptop.screenshot({ path: h.screenshotPath("web-panel-lattice-1280x800.png") });
  // The whole drawing at once fits the panel's width, and its boxes still choose their class.
  const fits = () =>
    laptop.$eval(".panel-lattice", (region) => region.scrollWidth <= region.clientWidth);
  assert.equal(await fits(), false, "at its readable size the drawing of Ih scrolls");
  await laptop.click(".panel-lattice-whole");
  assert.equal(await fits(), true);
  await laptop.screenshot({ path: h.screenshotPath("web-panel-lattice-whole-1280x800.png") });
  await laptop.click('.panel-lattice [data-class="1"]');
  await waitForCorrelation(laptop, "Ih correlated with entry 1 (C1)");
  assert.deepEqual(laptop.errors, []);
  await laptop.close();
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Counts the calls of each function the panel's module exports (window.panelCalls), from the
// moment the page creates the module; set before the page loads.
function countPanelCalls(page) {
  return page.evaluateOnNewDocument(() => {
    window.panelCalls = {};
    let create;
    Object.defineProperty(window, "createIcosahedralPanel", {
      configurable: true,
      set: (factory) => {
        create = factory;
      },
      get: () =>
        create &&
        (async (options) => {
          const module = await create(options);
          // An export replaces itself with the WebAssembly function at its first call.
          for (const name of Object.keys(module).filter((key) => key.startsWith("_ico_panel"))) {
            let call = module[name];
            const counted = (...args) => {
              window.panelCalls[name] = (window.panelCalls[name] ?? 0) + 1;
              return call(...args);
            };
            Object.defineProperty(module, name, {
              get: () => counted,
              set: (replacement) => {
                call = replacement;
              },
            });
          }
          return module;
        }),
    });
  });
}

test("the panel asks its module once per request, never per table cell, and the lattice's table and drawing come in one", async () => {
  const page = await h.open(session.browser, session.server.url);
  await countPanelCalls(page);
  await page.reload();
  await openTables(page, "Ih");
  await page.waitForSelector(".panel-lattice [data-class]");
  const calls = () => page.evaluate(() => window.panelCalls);
  assert.deepEqual(await calls(), {
    _ico_panel_elements: 1,
    _ico_panel_report: 1, // the classes and the character table
    _ico_panel_report_and_drawing: 1, // the lattice
  });
  await page.click('.panel-lattice [data-class="10"]');
  await page.waitForSelector("#panel-correlation table");
  assert.equal((await calls())._ico_panel_report, 2, "a correlation table is one request");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("axe finds no violation in the open panel, with its tables and a correlation table shown", async () => {
  const page = await h.open(session.browser, session.server.url);
  await openTables(page, "Ih");
  await page.$eval("#panel-entry", (input) => (input.value = "12"));
  await page.click("#panel-correlate button");
  await page.waitForSelector("#panel-correlation table");
  await page.addScriptTag({
    path: createRequire(import.meta.url).resolve("axe-core/axe.min.js"),
  });
  const violations = await page.evaluate(async () =>
    (await window.axe.run()).violations.map(
      (v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(" ")).join(", ")})`,
    ),
  );
  assert.deepEqual(violations, []);
  await page.close();
});

test("the element the vector representation shows on the screen is the one the panel moves", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await openPanel(page);
  await page.click("#panel-from-screen");
  assert.match(await page.$eval("#panel-motion", (p) => p.textContent), /No element/);
  const elements = await programElements(page);
  const rest = await drawnVertices(page);
  await page.focus("#screen");
  await h.toMainMenu(page);
  await h.type(page, "2");
  await h.waitForText(page, "press any key to begin");
  await h.type(page, " ");
  await h.waitForText(page, "TYPE/PRINT MENU");
  await h.type(page, "1  ");
  await h.waitForRow(page, 3, " 3 ");
  await page.evaluate(() => (document.getElementById("panel-icosahedron").dataset.motion = ""));
  await page.click("#panel-from-screen");
  await page.waitForFunction(
    () => document.getElementById("panel-icosahedron").dataset.motion === "done",
    { timeout: 10000 },
  );
  assert.equal(await page.$eval("#panel-element", (input) => input.value), "3");
  assert.deepEqual(restingVertexAt(rest, await drawnVertices(page)), elements[2].permutation);
  // Back at the menu the screen shows no element, though its last one was element 3.
  await page.focus("#screen");
  await h.type(page, "M");
  await h.waitForText(page, "TYPE/PRINT MENU");
  await page.click("#panel-from-screen");
  assert.match(await page.$eval("#panel-motion", (p) => p.textContent), /No element/);
  assert.equal(await page.$eval("#panel-element", (input) => input.value), "3");
  assert.deepEqual(page.errors, []);
  await page.close();
});
