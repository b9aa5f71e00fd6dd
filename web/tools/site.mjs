// Lays out the site with a name for every file that carries a hash of its bytes, so that a
// script can only ever load the WebAssembly module it was built with and a page only the
// scripts and style it was written with: a kept copy of an old file can never meet a new one.
// Each module's script names its .wasm by the versioned name, the page's modules are bundled
// and minified (the panel's code as chunks of their own, loaded when it first opens) and name
// the module scripts by theirs, and index.html names the style, the program and the page's
// entry, and carries the site's version. index.html, service_worker.js (the site's file list
// and version written in) and MTABLE.DTA keep their names. NAMES_JSON records which name each
// file of the sources got.
//   node site.mjs PAGE_DIR MODULES_DIR MTABLE SITE_DIR NAMES_JSON
import crypto from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { build, transformSync } from "esbuild";

const kModules = ["icosahedral", "icosahedral-print", "icosahedral-panel"];

const hashOf = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 12);

/// The name `name` gets with the hash of `bytes` before its extension.
export function versioned(name, bytes) {
  const extension = path.extname(name);
  return `${path.basename(name, extension)}-${hashOf(bytes)}${extension}`;
}

// `text` with each quoted source name of `names` replaced by its site name; `used` collects the
// names that occurred.
function renamed(text, names, used) {
  return text.replace(/"([\w.-]+\.(?:js|wasm|css))"/g, (quoted, name) => {
    if (!names.has(name)) return quoted;
    used.add(name);
    return `"${names.get(name)}"`;
  });
}

function replaceOnce(text, what, from, to) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + 1) >= 0) {
    throw new Error(`${what} does not hold ${from} exactly once`);
  }
  return text.replace(from, () => to);
}

/// Writes the site into `siteDir` (emptied first) and returns the names: source name to site name.
export async function buildSite({ pageDir, modulesDir, mtable, siteDir }) {
  fs.rmSync(siteDir, { recursive: true, force: true });
  fs.mkdirSync(siteDir, { recursive: true });
  const names = new Map();
  const write = (name, content) => fs.writeFileSync(path.join(siteDir, name), content);

  // Each module's script, minified, naming the .wasm it was linked with by its versioned name.
  for (const module of kModules) {
    const wasm = fs.readFileSync(path.join(modulesDir, `${module}.wasm`));
    names.set(`${module}.wasm`, versioned(`${module}.wasm`, wasm));
    write(names.get(`${module}.wasm`), wasm);
    const script = replaceOnce(
      transformSync(fs.readFileSync(path.join(modulesDir, `${module}.js`), "utf8"), {
        minify: true,
      }).code,
      `${module}.js`,
      `"${module}.wasm"`,
      `"${names.get(`${module}.wasm`)}"`,
    );
    names.set(`${module}.js`, versioned(`${module}.js`, script));
    write(names.get(`${module}.js`), script);
  }

  // The page's modules: every quoted module script name in them becomes its versioned name.
  const used = new Set();
  const page = await build({
    entryPoints: [path.join(pageDir, "main.js")],
    bundle: true,
    splitting: true,
    format: "esm",
    minify: true,
    write: false,
    outdir: siteDir,
    entryNames: "[name]-[hash]",
    chunkNames: "[name]-[hash]",
    plugins: [
      {
        name: "versioned-names",
        setup(bundler) {
          bundler.onLoad({ filter: /\.js$/ }, (args) => ({
            contents: renamed(fs.readFileSync(args.path, "utf8"), names, used),
            loader: "js",
          }));
        },
      },
    ],
  });
  for (const file of page.outputFiles) {
    const name = path.basename(file.path);
    write(name, file.contents);
    if (name.startsWith("main-")) names.set("main.js", name);
  }
  for (const module of kModules.slice(1)) {
    if (!used.has(`${module}.js`)) throw new Error(`no page module loads ${module}.js`);
  }

  const style = transformSync(fs.readFileSync(path.join(pageDir, "style.css"), "utf8"), {
    loader: "css",
    minify: true,
  }).code;
  names.set("style.css", versioned("style.css", style));
  write(names.get("style.css"), style);

  // The version: the names of the files that carry a hash, which change with any of them.
  const hashed = fs.readdirSync(siteDir).sort();
  const version = hashOf(JSON.stringify(hashed));
  fs.copyFileSync(mtable, path.join(siteDir, "MTABLE.DTA"));
  let html = fs.readFileSync(path.join(pageDir, "index.html"), "utf8");
  for (const [attribute, name] of [
    ["href", "style.css"],
    ["src", "icosahedral.js"],
    ["src", "main.js"],
  ]) {
    html = replaceOnce(
      html,
      "index.html",
      `${attribute}="${name}"`,
      `${attribute}="${names.get(name)}"`,
    );
  }
  html = replaceOnce(
    html,
    "index.html",
    "</head>",
    `<meta name="site-version" content="${version}">\n</head>`,
  );
  write("index.html", html);

  // The worker keeps every file of the site but itself, which the browser fetches on its own.
  const siteFiles = [...hashed, "index.html", "MTABLE.DTA"].sort();
  let worker = fs.readFileSync(path.join(pageDir, "service_worker.js"), "utf8");
  worker = replaceOnce(
    worker,
    "service_worker.js",
    "const kSiteFiles = [];",
    `const kSiteFiles = ${JSON.stringify(siteFiles)};`,
  );
  worker = replaceOnce(
    worker,
    "service_worker.js",
    'const kVersion = "";',
    `const kVersion = "${version}";`,
  );
  write("service_worker.js", worker);
  return names;
}

if (process.argv[1] === new URL(import.meta.url).pathname) {
  const [pageDir, modulesDir, mtable, siteDir, namesJson] = process.argv.slice(2);
  const names = await buildSite({ pageDir, modulesDir, mtable, siteDir });
  fs.writeFileSync(namesJson, `${JSON.stringify(Object.fromEntries(names), null, 2)}\n`);
}
