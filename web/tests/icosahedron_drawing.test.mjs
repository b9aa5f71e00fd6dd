// The one drawing of the numbered icosahedron: the viewer's page and the panel show the same
// picture at rest, and as an element moves the vertices the dashed edges are those the moved
// solid turns away.
import { test } from "node:test";
import assert from "node:assert/strict";
import * as h from "./harness.mjs";

const session = h.session();

// The drawing in `selector` as vertex positions and its edges by vertex numbers, dashed or not,
// in the order they are painted.
function drawing(page, selector) {
  return page.$eval(selector, (svg) => {
    const dots = [...svg.querySelectorAll("circle[data-vertex]")].map((c) => [
      Number(c.getAttribute("cx")),
      Number(c.getAttribute("cy")),
    ]);
    const at = (x, y) =>
      1 + dots.findIndex(([cx, cy]) => Math.hypot(cx - Number(x), cy - Number(y)) < 1e-6);
    const edges = [...svg.querySelectorAll("line.edge, line.hidden")].map((line) => {
      const ends = [
        at(line.getAttribute("x1"), line.getAttribute("y1")),
        at(line.getAttribute("x2"), line.getAttribute("y2")),
      ].sort((a, b) => a - b);
      return { edge: ends.join("-"), hidden: line.classList.contains("hidden") };
    });
    return { dots, edges };
  });
}

const dashed = (picture) =>
  picture.edges
    .filter((e) => e.hidden)
    .map((e) => e.edge)
    .sort();

async function openPanel(page) {
  await page.click("#panel-toggle");
  await page.waitForSelector("#panel-elements tbody tr", { timeout: 10000 });
}

test("the viewer's page and the panel draw the same icosahedron, hidden edges dashed under the others", async () => {
  const page = await h.open(session.browser, session.server.url);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await openPanel(page);
  const panel = await drawing(page, "#panel-icosahedron svg");
  await h.type(page, "3");
  await h.waitForEnd(page);
  await page.waitForSelector("#icosahedron svg text");
  const viewer = await drawing(page, "#icosahedron svg");
  assert.deepEqual(viewer, panel);
  assert.equal(viewer.edges.length, 30);
  assert.ok(
    viewer.edges.every((e) => !e.edge.startsWith("0")),
    "every edge joins two vertices",
  );
  // The three vertices turned away, 7, 11 and 12, take every dashed edge.
  const back = (edge) => edge.split("-").some((v) => ["7", "11", "12"].includes(v));
  assert.deepEqual(
    dashed(viewer),
    viewer.edges
      .map((e) => e.edge)
      .filter(back)
      .sort(),
  );
  assert.equal(dashed(viewer).length, 12);
  const firstSolid = viewer.edges.findIndex((e) => !e.hidden);
  assert.ok(
    viewer.edges.slice(firstSolid).every((e) => !e.hidden),
    "dashed edges come first",
  );
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("once an element has moved the vertices, the dashed edges are those the moved solid turns away", async () => {
  const page = await h.open(session.browser, session.server.url);
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
  await openPanel(page);
  const rest = await drawing(page, "#panel-icosahedron svg");
  const permutations = await page.evaluate(async () => {
    const module = await window.createIcosahedralPanel();
    const bytes = new Uint8Array(await (await fetch("MTABLE.DTA")).arrayBuffer());
    module.FS.writeFile("/MTABLE.DTA", bytes);
    return JSON.parse(module.UTF8ToString(module._ico_panel_elements())).elements.map(
      (e) => e.permutation,
    );
  });
  const restDashed = new Set(dashed(rest));
  // The identity, a half turn, a fifth of a turn, the inversion and a rotoreflection.
  for (const number of [1, 2, 13, 61, 65]) {
    await page.evaluate((number) => {
      document.getElementById("panel-icosahedron").dataset.motion = "";
      document.getElementById("panel-element").value = String(number);
      document.getElementById("panel-act").requestSubmit();
    }, number);
    await page.waitForFunction(
      () => document.getElementById("panel-icosahedron").dataset.motion === "done",
      { timeout: 10000, polling: 20 },
    );
    // Vertex v now stands where vertex P(v) stood, so edge a-b is dashed where P(a)-P(b) was.
    const p = permutations[number - 1];
    const moved = (edge) => {
      const [a, b] = edge.split("-").map((v) => p[Number(v) - 1]);
      return `${Math.min(a, b)}-${Math.max(a, b)}`;
    };
    const expected = rest.edges
      .map((e) => e.edge)
      .filter((edge) => restDashed.has(moved(edge)))
      .sort();
    assert.deepEqual(
      dashed(await drawing(page, "#panel-icosahedron svg")),
      expected,
      `element ${number}`,
    );
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});
