// The print view: the printer's paper model, a WebAssembly module of its own loaded when first
// needed, lays out LPT1.PRN as sheets for the browser's Print or Save as PDF. The same module
// draws the numbered icosahedron.
import { deletePrintout, download } from "./printer_controls.js";
import { printout, printouts, undoLabel, undoRemoval } from "./printer_store.js";
import { moduleScript } from "./module_script.js";
import { screenElement } from "./screen.js";

const $ = (id) => document.getElementById(id);

let printModule = null;
function printer() {
  if (!printModule) {
    printModule = moduleScript(
      "icosahedral-print.js",
      "createIcosahedralPrint",
      "the print view could not be loaded",
    ).then((create) => create());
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

// On a screen narrower than a sheet (a phone), the sheets are shown smaller, so a whole line
// can be read without panning; a pinch still enlarges them, and printing is not affected.
let sheetWidth = 0; // px
function fitSheets() {
  if (!sheetWidth) return;
  const room = document.documentElement.clientWidth - 32; // the sheets' padding
  $("sheets").style.setProperty("--sheet-zoom", String(Math.min(1, room / sheetWidth)));
}
window.addEventListener("resize", fitSheets);

// Each printout laid out on its own (each begins at the top of a form), its sheets numbered
// on from the printout before.
let layouts = 0;
async function layOut(paper) {
  const layout = ++layouts;
  const sheets = $("sheets");
  const options = [new Option("All printouts", "all"), new Option("The last printout", "last")];
  const heights = new Set();
  let model = null;
  const laidOut = [];
  let number = 0;
  for (const [index, { started, bytes }] of printouts().entries()) {
    const { sheet, pages } = await renderPages(bytes, paper);
    model = sheet;
    sheets.style.setProperty("--line-height", points(sheet.lineHeight));
    // The font's advance is 0.6 of its size.
    sheets.style.setProperty("--pica-size", points(sheet.picaColumn / 0.6));
    sheets.style.setProperty("--condensed-size", points(sheet.condensedColumn / 0.6));
    const first = number + 1;
    for (const page of pages) {
      const element = document.createElement("div");
      element.className = "sheet";
      element.dataset.printout = index + 1;
      Object.assign(element.style, {
        width: points(sheet.width),
        height: points(page.height),
        paddingTop: points(sheet.topMargin),
        paddingLeft: points(sheet.leftMargin),
      });
      element.style.setProperty("page", `sheet-${page.height}`);
      heights.add(page.height);
      for (const line of page.lines) {
        const row = document.createElement("div");
        row.className = line.condensed ? "line condensed" : "line";
        row.textContent = line.cells;
        element.appendChild(row);
      }
      const label = document.createElement("div");
      label.className = "sheet-number";
      label.textContent = `sheet ${++number}`;
      element.appendChild(label);
      laidOut.push(element);
    }
    const time = new Date(started).toLocaleString();
    const range = number >= first ? `sheets ${first}-${number}` : "no sheet";
    options.push(new Option(`Printout ${index + 1}, ${time}, ${range}`, String(index + 1)));
  }
  if (layout !== layouts) return; // a later layout (another paper) has taken over
  for (const element of laidOut) {
    element.querySelector(".sheet-number").textContent += ` of ${number}`;
  }
  sheets.replaceChildren(...laidOut);
  $("print-choice").replaceChildren(...options);
  if (model) {
    $("sheet-sizes").textContent = pageSizes(model, heights);
    sheetWidth = (model.width / 100) * (96 / 72);
    fitSheets();
  }
  $("print-choice").value = "all";
  showChosen();
}

// Only the sheets of the chosen printouts are shown, downloaded and printed.
function chosen() {
  const value = $("print-choice").value;
  const count = printouts().length;
  return value === "all" ? null : value === "last" ? count : Number(value);
}
function showChosen() {
  const only = chosen();
  for (const element of $("sheets").children) {
    element.hidden = only !== null && Number(element.dataset.printout) !== only;
  }
  // One printout at a time is deleted; Clear, beside the screen, takes them all.
  $("print-view-delete").disabled = only === null;
  $("print-view-delete").textContent = only === null ? "Delete" : `Delete printout ${only}`;
  const undo = undoLabel();
  $("print-view-undo").hidden = undo === null;
  if (undo !== null) $("print-view-undo").textContent = undo;
}

let returnFocus = null;
async function openPrintView() {
  await layOut($("paper").value);
  returnFocus = document.activeElement;
  document.querySelector("main").hidden = true;
  $("print-view").hidden = false;
  $("print-view-close").focus();
}
function closePrintView() {
  $("print-view").hidden = true;
  document.querySelector("main").hidden = false;
  (returnFocus && document.contains(returnFocus) ? returnFocus : screenElement).focus();
}

// The status line says why the view did not open; the printer's counter keeps its count.
const opening = () =>
  openPrintView().catch((error) => {
    $("status").textContent = error.message;
  });
$("print-view-open").addEventListener("click", opening);
$("print-view-print").addEventListener("click", () => window.print());
$("print-view-close").addEventListener("click", closePrintView);
$("print-choice").addEventListener("change", showChosen);
$("paper").addEventListener("change", () => layOut($("paper").value));
// After a Delete or its Undo the view is laid out again, or closes when nothing is left.
async function changed(focus) {
  if (printouts().length === 0) {
    closePrintView();
    $("undo-clear").focus();
    return;
  }
  await layOut($("paper").value);
  $(focus).focus();
}
$("print-view-delete").addEventListener("click", () => {
  const only = chosen();
  if (only !== null && deletePrintout(only)) changed("print-view-undo");
});
$("print-view-undo").addEventListener("click", () => {
  undoRemoval();
  changed("print-choice");
});
$("print-view-download").addEventListener("click", () => {
  const only = chosen();
  const list = printouts();
  download(
    only === null ? printout() : list[only - 1].bytes,
    only === null ? "LPT1.PRN" : `LPT1-${only}.PRN`,
  );
});
// Escape closes the print view; Ctrl+P prints it, from the program's view too.
document.addEventListener(
  "keydown",
  (event) => {
    const inView = !$("print-view").hidden;
    if (event.key === "Escape" && inView) {
      event.preventDefault();
      closePrintView();
    } else if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "p") {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (inView) window.print();
      else if (printouts().length > 0) openPrintView().then(() => window.print());
    }
  },
  true,
);

/// The numbered icosahedron in its cube at rest, as an SVG element.
export async function icosahedronDrawing() {
  const [module, drawing] = await Promise.all([printer(), import("./icosahedron_drawing.js")]);
  return drawing.drawIcosahedron(drawing.icosahedronView(module));
}
