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

// The pages printed from `bytes` on the paper called `paper`, placed as the renderer places
// them; lengths in hundredths of a point.
async function renderPages(bytes, paper) {
  const module = await printer();
  const address = module._malloc(Math.max(1, bytes.length));
  const name = module._malloc(16);
  module.HEAPU8.set(bytes, address);
  module.stringToUTF8(paper, name, 16);
  const json = module.UTF8ToString(module._ico_render_pages(address, bytes.length, name));
  module._free(name);
  module._free(address);
  return JSON.parse(json);
}

const points = (hundredths) => `${hundredths / 100}pt`;

// Each height of sheet is a page size of its own when printed: a sheet is taller than the
// paper only where its printed lines need it.
function pageSizes(sheet, heights) {
  return [...heights]
    .map((height) => `@page sheet-${height} { size: ${points(sheet.width)} ${points(height)}; }`)
    .join("\n");
}

async function openPrintView() {
  const { sheet, pages } = await renderPages(printout(), "letter");
  const sheets = $("sheets");
  sheets.replaceChildren();
  sheets.style.setProperty("--line-height", points(sheet.lineHeight));
  // The font's advance is 0.6 of its size.
  sheets.style.setProperty("--pica-size", points(sheet.picaColumn / 0.6));
  sheets.style.setProperty("--condensed-size", points(sheet.condensedColumn / 0.6));
  for (const paper of pages) {
    const element = document.createElement("div");
    element.className = "sheet";
    Object.assign(element.style, {
      width: points(sheet.width),
      height: points(paper.height),
      paddingTop: points(sheet.topMargin),
      paddingLeft: points(sheet.leftMargin),
    });
    element.style.setProperty("page", `sheet-${paper.height}`);
    for (const line of paper.lines) {
      const row = document.createElement("div");
      row.className = line.condensed ? "line condensed" : "line";
      row.textContent = line.cells;
      element.appendChild(row);
    }
    sheets.appendChild(element);
  }
  $("sheet-sizes").textContent = pageSizes(sheet, new Set(pages.map((paper) => paper.height)));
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
