// The site's names: each file a page or a script loads is named with a hash of its content, every
// name a file refers to is a file of the same build, and a changed WebAssembly module renames
// the script that loads it, so a kept copy of an old script can never load a new module.
import { test } from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { buildSite } from "../tools/site.mjs";
import * as h from "./harness.mjs";

const kModulesDir = path.join(path.dirname(h.siteDir), "modules");
const kFixedNames = ["index.html", "service_worker.js", "MTABLE.DTA"];

// The site built from `modulesDir` in a fresh folder: its names and each file's text.
async function site(modulesDir) {
  const siteDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-site-"));
  const names = await buildSite({
    pageDir: path.join(h.repository, "web/page"),
    modulesDir,
    mtable: path.join(h.repository, "data/MTABLE.DTA"),
    siteDir,
  });
  const files = Object.fromEntries(
    fs.readdirSync(siteDir).map((name) => [name, fs.readFileSync(path.join(siteDir, name))]),
  );
  fs.rmSync(siteDir, { recursive: true });
  return { names: Object.fromEntries(names), files };
}

// The names of files that `text` refers to: quoted names of scripts, modules, styles and
// WebAssembly, relative imports, and the page's src and href attributes.
function references(text) {
  const found = new Set();
  for (const [, name] of text.matchAll(/["'(](?:\.\/)?([\w.-]+\.(?:js|wasm|css))["')]/g)) {
    found.add(name);
  }
  for (const [, name] of text.matchAll(/(?:src|href)="(?!data:)([^"]+)"/g)) found.add(name);
  return found;
}

test("every file of the site but the page, the worker and the data carries its content's hash, and every name in it is a file of the site", async () => {
  const { names, files } = await site(kModulesDir);
  for (const name of Object.keys(files)) {
    if (kFixedNames.includes(name)) continue;
    const hash = name.match(/-([0-9a-f]{12}|[0-9A-Z]{8})\.\w+$/);
    assert.ok(hash, `${name} carries no hash`);
    if (hash[1].length === 12) {
      const digest = crypto.createHash("sha256").update(files[name]).digest("hex");
      assert.equal(hash[1], digest.slice(0, 12), name);
    }
  }
  for (const [name, bytes] of Object.entries(files)) {
    if (name.endsWith(".wasm") || name === "MTABLE.DTA") continue;
    for (const reference of references(bytes.toString("latin1"))) {
      assert.ok(reference in files, `${name} refers to ${reference}, which the site lacks`);
    }
  }
  // Each module's script loads the module it was linked with, and only that one.
  for (const module of ["icosahedral", "icosahedral-print", "icosahedral-panel"]) {
    const wasm = [...references(files[names[`${module}.js`]].toString("latin1"))].filter((r) =>
      r.endsWith(".wasm"),
    );
    assert.deepEqual(wasm, [names[`${module}.wasm`]]);
  }
});

test("a changed WebAssembly module renames its script and the page that loads it, so an old script cannot meet it", async () => {
  const changedDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-modules-"));
  try {
    fs.cpSync(kModulesDir, changedDir, { recursive: true });
    fs.appendFileSync(path.join(changedDir, "icosahedral.wasm"), Buffer.from([0]));
    const before = await site(kModulesDir);
    const after = await site(changedDir);
    for (const name of ["icosahedral.wasm", "icosahedral.js"]) {
      assert.notEqual(after.names[name], before.names[name], name);
      assert.ok(!(before.names[name] in after.files), `the new site still has ${name}'s old name`);
    }
    // The old script names only the old module, which the new site does not have.
    const oldScript = before.files[before.names["icosahedral.js"]].toString("latin1");
    assert.ok(oldScript.includes(before.names["icosahedral.wasm"]));
    assert.ok(!oldScript.includes(after.names["icosahedral.wasm"]));
    const page = after.files["index.html"].toString("latin1");
    assert.ok(page.includes(after.names["icosahedral.js"]));
    assert.ok(!page.includes(before.names["icosahedral.js"]));
    // What did not change keeps its name.
    for (const name of ["icosahedral-print.js", "icosahedral-panel.js", "main.js", "style.css"]) {
      assert.equal(after.names[name], before.names[name], name);
    }
  } finally {
    fs.rmSync(changedDir, { recursive: true });
  }
});

test("a new version's service worker drops the kept copies of the old version's files", async () => {
  const changedDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-modules-"));
  const servedDir = fs.mkdtempSync(path.join(os.tmpdir(), "ico-served-"));
  const server = await h.serve(servedDir);
  const browser = await h.launch();
  const layOut = (modulesDir) =>
    buildSite({
      pageDir: path.join(h.repository, "web/page"),
      modulesDir,
      mtable: path.join(h.repository, "data/MTABLE.DTA"),
      siteDir: servedDir,
    });
  const kept = (page) =>
    page.evaluate(async () => {
      const cache = await caches.open("icosahedral");
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
    });
  try {
    fs.cpSync(kModulesDir, changedDir, { recursive: true });
    // A custom section, which leaves the module valid: a new version that still runs.
    const section = Buffer.from([0, 5, 4, ...Buffer.from("test")]);
    fs.appendFileSync(path.join(changedDir, "icosahedral.wasm"), section);
    const before = await layOut(kModulesDir);
    const page = await h.open(browser, server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await h.serviceWorkerControls(page);
    await page.reload(); // everything the page loads is kept
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    const old = before.get("icosahedral.wasm");
    assert.ok((await kept(page)).includes(old), "the first version's module was not kept");

    const after = await layOut(changedDir);
    const files = new Set(fs.readdirSync(servedDir));
    await page.reload(); // the browser finds the changed worker and installs it
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    await page.waitForFunction(
      async (old) => {
        const cache = await caches.open("icosahedral");
        return (await cache.keys()).every((r) => !r.url.endsWith(old));
      },
      { timeout: 10000 },
      old,
    );
    const now = await kept(page);
    assert.deepEqual(
      now.filter((name) => name !== "" && !files.has(name)),
      [],
      "files of the old version are still kept",
    );
    assert.ok(now.includes(after.get("icosahedral.wasm")), "the new module is not kept");
    assert.deepEqual(page.errors, []);
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(changedDir, { recursive: true });
    fs.rmSync(servedDir, { recursive: true });
  }
});
