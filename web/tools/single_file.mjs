// Writes the page as one self-contained HTML file: the style, the program, the printout viewer
// and the panel's module (each with its WebAssembly inside), the data file and the page's
// modules bundled into one script, all inline, so it runs from a file:// URL with nothing
// beside it.
//   node single_file.mjs PAGE_DIR PROGRAM_JS PRINT_JS PANEL_JS MTABLE OUT_HTML
import fs from "node:fs";
import path from "node:path";
import { buildSync } from "esbuild";

const [pageDir, programJs, printJs, panelJs, mtable, out] = process.argv.slice(2);
const read = (file) => fs.readFileSync(file, "latin1");

function inline(text, what) {
  if (/<\/(script|style)/i.test(text)) {
    throw new Error(`${what} holds a closing tag and cannot be inlined`);
  }
  return text;
}

function replaceOnce(html, tag, replacement) {
  if (!html.includes(tag)) throw new Error(`index.html has no ${tag}`);
  return html.replace(tag, () => replacement);
}

// A file:// page cannot import modules, so they travel as one classic script.
const bundle = buildSync({
  entryPoints: [path.join(pageDir, "main.js")],
  bundle: true,
  format: "iife",
  write: false,
}).outputFiles[0].text;

let html = read(path.join(pageDir, "index.html"));
html = replaceOnce(
  html,
  '<link rel="stylesheet" href="style.css">',
  `<style>\n${inline(read(path.join(pageDir, "style.css")), "style.css")}</style>`,
);
html = replaceOnce(
  html,
  '<script src="icosahedral.js"></script>',
  `<script>\n${inline(read(programJs), "the program")}</script>\n` +
    `<script>\n${inline(read(printJs), "the printout viewer")}</script>\n` +
    `<script>\n${inline(read(panelJs), "the panel's module")}</script>\n` +
    `<script id="mtable-data" type="text/plain">${inline(read(mtable), "MTABLE.DTA")}</script>`,
);
html = replaceOnce(
  html,
  '<script type="module" src="main.js"></script>',
  `<script>\n${inline(bundle, "the page's modules")}</script>`,
);
fs.writeFileSync(out, html, "latin1");
