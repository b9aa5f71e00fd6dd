// The print view: the printer's paper model, a WebAssembly module of its own loaded when first
// needed, lays out LPT1.PRN as sheets for the browser's Print or Save as PDF. The same module
// draws the numbered icosahedron.
import { printout } from "./printer_store.js";
import { screenElement } from "./screen.js";

const $ = (id) => document.getElementById(id);

let printModule = null;
function printer() {
  if (!printModule) {
    const loaded = window.createIcosahedralPrint
      ? Promise.resolve()
      : new Promise((resolve, reject) => {
          const script = document.createElement("script");
          script.src = "icosahedral-print.js";
          script.onload = resolve;
          script.onerror = () => reject(new Error("the print view could not be loaded"));
          document.head.appendChild(script);
        });
    printModule = loaded.then(() => window.createIcosahedralPrint());
  }
  return printModule;
}

async function renderPages(bytes) {
  const module = await printer();
  const address = module._malloc(Math.max(1, bytes.length));
  module.HEAPU8.set(bytes, address);
  const json = module.UTF8ToString(module._ico_render_pages(address, bytes.length));
  module._free(address);
  return JSON.parse(json);
}

async function openPrintView() {
  const sheets = $("sheets");
  sheets.replaceChildren();
  for (const paper of await renderPages(printout())) {
    const sheet = document.createElement("div");
    sheet.className = "sheet";
    sheet.style.setProperty("--form-lines", paper.formLines);
    for (const line of paper.lines) {
      const element = document.createElement("div");
      element.className = line.condensed ? "line condensed" : "line";
      element.textContent = line.cells;
      sheet.appendChild(element);
    }
    sheets.appendChild(sheet);
  }
  document.querySelector("main").hidden = true;
  $("print-view").hidden = false;
  $("print-view-close").focus();
}

$("print-view-open").addEventListener("click", () => {
  openPrintView().catch((error) => {
    $("printer-count").textContent = error.message;
  });
});
$("print-view-print").addEventListener("click", () => window.print());
$("print-view-close").addEventListener("click", () => {
  $("print-view").hidden = true;
  document.querySelector("main").hidden = false;
  screenElement.focus();
});

/// The numbered icosahedron in its cube, as SVG markup.
export async function icosahedronSvg() {
  const module = await printer();
  return module.UTF8ToString(module._ico_icosahedron_svg());
}
