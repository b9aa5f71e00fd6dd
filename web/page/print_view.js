// The print view: the printer's paper model, a WebAssembly module of its own loaded when first
// needed, lays out LPT1.PRN as sheets for the browser's Print or Save as PDF. The same module
// draws the numbered icosahedron.
import { $ } from "./dom.js";
import { deletePrintout, download } from "./printer_controls.js";
import { printout, printouts, undoLabel, undoRemoval } from "./printer_store.js";
import { moduleScript } from "./module_script.js";
import { screenElement } from "./screen.js";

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

const points = (hundredths) => `${hundredths / 100}pt`;

// Each height of sheet is a page size of its own when printed: a sheet is taller than the
// paper only where its printed lines need it. The sizes are put in the page's style only when
// it is printed: a change of style has every sheet's style computed again, which thousands of
// sheets would feel.
let pageSizes = "";
function setPageSizes(sheet, heights) {
  pageSizes = [...heights]
    .map((height) => `@page sheet-${height} { size: ${points(sheet.width)} ${points(height)}; }`)
    .join("\n");
}
window.addEventListener("beforeprint", () => {
  if ($("sheet-sizes").textContent !== pageSizes) $("sheet-sizes").textContent = pageSizes;
});

// On a screen narrower than a sheet (a phone), the sheets are shown smaller, so a whole line
// can be read without panning; a pinch still enlarges them, and printing is not affected.
let sheetWidth = 0; // px
function fitSheets() {
  if (!sheetWidth) return;
  const room = document.documentElement.clientWidth - 32; // the sheets' padding
  $("sheets").style.setProperty("--sheet-zoom", String(Math.min(1, room / sheetWidth)));
}
window.addEventListener("resize", fitSheets);

// A printout of many megabytes is laid out in slices of a few milliseconds each, so the page
// goes on answering in between. What is laid out is shown several times a second, not after
// every slice: each showing has the view drawn again.
const kSliceTime = 6; // ms
const kShowEvery = 100; // ms
const kFeedBytes = 1 << 14; // given to the paper model at a time
// A task of its own, after the page's other tasks (a yield that goes first would starve them).
const giveWay = () => new Promise((resolve) => setTimeout(resolve, 0));

// The sheets are kept in groups, and a group out of view is neither laid out nor drawn: the
// view's cost then grows with its groups, not with its sheets. A group out of view takes the
// height of its shown sheets.
const kGroupSheets = 20;
function sizeGroup(group) {
  const shown = [...group.children].filter((sheet) => !sheet.hidden);
  group.hidden = shown.length === 0;
  const height = shown.reduce((sum, sheet) => sum + parseFloat(sheet.style.height), 0);
  group.style.containIntrinsicSize = `auto ${group.firstChild.style.width} calc(${height}pt + ${
    shown.length - 1
  }rem)`;
}
function appendSheets(sheets, elements) {
  let group = sheets.lastElementChild;
  for (const element of elements) {
    if (!group || group.childElementCount === kGroupSheets) {
      if (group) sizeGroup(group);
      group = document.createElement("div");
      group.className = "sheet-group";
      sheets.append(group);
    }
    group.append(element);
  }
  if (group) sizeGroup(group);
}

function sheetElement(sheet, page, printout, number) {
  const element = document.createElement("div");
  element.className = "sheet";
  element.dataset.printout = printout;
  Object.assign(element.style, {
    width: points(sheet.width),
    height: points(page.height),
    paddingTop: points(sheet.topMargin),
    paddingLeft: points(sheet.leftMargin),
  });
  element.style.setProperty("page", `sheet-${page.height}`);
  for (const line of page.lines) {
    const row = document.createElement("div");
    row.className = line.condensed ? "line condensed" : "line";
    row.textContent = line.cells;
    element.appendChild(row);
  }
  const label = document.createElement("div");
  label.className = "sheet-number";
  label.textContent = `sheet ${number}`;
  element.appendChild(label);
  return element;
}

// A printout is named by the first line of text on its sheets, blanks run together.
const printoutName = (caption) => caption.replace(/ +/g, " ") || "nothing printed";

// The progress of a long layout, told to a screen reader at every tenth of the way.
function showProgress(done, sheets) {
  const bar = $("print-progress-bar");
  bar.hidden = false;
  bar.value = done;
  const tenths = Math.floor(done * 10);
  if (tenths === Number($("print-progress").dataset.tenths)) return;
  $("print-progress").dataset.tenths = tenths;
  $("print-progress").textContent =
    `Laying out the sheets: ${tenths * 10}% done, ${sheets.toLocaleString("en")} sheets so far`;
}

// Each printout laid out on its own (each begins at the top of a form), its sheets numbered
// on from the printout before. The sheets and the list of printouts fill in slice by slice.
let layouts = 0; // the number of the latest layout: an earlier one still going stops
let layoutDone = Promise.resolve();

async function layOutSheets(paper, layout) {
  const module = await printer();
  if (layout !== layouts) return;
  const list = printouts();
  const totalBytes = list.reduce((sum, p) => sum + p.bytes.length, 0);
  const sheets = $("sheets");
  const choice = $("print-choice");
  sheets.replaceChildren();
  sheets.setAttribute("aria-busy", "true");
  choice.replaceChildren(
    new Option("All printouts", "all"),
    new Option("The last printout", "last"),
  );
  choice.value = "all";
  $("print-progress").textContent = "";
  delete $("print-progress").dataset.tenths;
  $("print-progress-bar").hidden = true;

  const call = (json) => JSON.parse(module.UTF8ToString(json));
  const paperName = module._malloc(16);
  module.stringToUTF8(paper, paperName, 16);
  const buffer = module._malloc(kFeedBytes);
  let sheet = null;
  const heights = new Set();
  const labels = [];
  let pending = []; // laid out, not yet in the page
  let number = 0;
  let bytesBefore = 0;
  let sliceStart = performance.now();
  let shown = -Infinity; // when the sheets and the progress were last shown
  let sliced = false;
  // Gives the page its turn once the slice has taken its time; false once a later layout has
  // taken over.
  const nextSlice = async () => {
    if (performance.now() - sliceStart < kSliceTime) return true;
    if (performance.now() - shown >= kShowEvery) {
      appendSheets(sheets, pending);
      pending = [];
      showProgress(bytesBefore / Math.max(1, totalBytes), number);
      shown = performance.now();
    }
    sliced = true;
    await giveWay();
    sliceStart = performance.now();
    return layout === layouts;
  };
  try {
    for (const [index, { started, bytes }] of list.entries()) {
      sheet = call(module._ico_layout_begin(paperName));
      if (index === 0) {
        sheets.style.setProperty("--line-height", points(sheet.lineHeight));
        // The font's advance is 0.6 of its size.
        sheets.style.setProperty("--pica-size", points(sheet.picaColumn / 0.6));
        sheets.style.setProperty("--condensed-size", points(sheet.condensedColumn / 0.6));
        sheetWidth = (sheet.width / 100) * (96 / 72);
        fitSheets();
      }
      const first = number + 1;
      let caption = "";
      const addPages = (pages) => {
        const only = chosen();
        for (const page of pages) {
          const element = sheetElement(sheet, page, index + 1, ++number);
          element.hidden = only !== null && only !== index + 1;
          heights.add(page.height);
          labels.push(element.lastChild);
          pending.push(element);
          caption ||= page.caption;
        }
      };
      for (let at = 0; at < bytes.length; at += kFeedBytes) {
        const piece = bytes.subarray(at, at + kFeedBytes);
        module.HEAPU8.set(piece, buffer);
        addPages(call(module._ico_layout_feed(buffer, piece.length)));
        bytesBefore += piece.length;
        if (!(await nextSlice())) return;
      }
      addPages(call(module._ico_layout_finish()));
      const time = new Date(started).toLocaleString();
      const range = number >= first ? `sheets ${first}-${number}` : "no sheet";
      const name = printoutName(caption);
      choice.append(new Option(`Printout ${index + 1}: ${name} (${time}), ${range}`, index + 1));
    }
    for (const label of labels) {
      label.textContent += ` of ${number}`;
      if (!(await nextSlice())) return;
    }
  } finally {
    module._free(buffer);
    module._free(paperName);
  }
  appendSheets(sheets, pending);
  if (sheet) setPageSizes(sheet, heights);
  sheets.setAttribute("aria-busy", "false");
  $("print-progress-bar").hidden = true;
  if (sliced)
    $("print-progress").textContent = `All ${number.toLocaleString("en")} sheets laid out`;
  showChosen();
}

function layOut(paper) {
  layoutDone = layOutSheets(paper, ++layouts);
  return layoutDone;
}

// Printing waits until the latest layout is complete.
async function printWhenLaidOut() {
  let layout;
  do {
    layout = layoutDone;
    await layout;
  } while (layout !== layoutDone);
  window.print();
}

// Only the sheets of the chosen printouts are shown, downloaded and printed.
function chosen() {
  const value = $("print-choice").value;
  const count = printouts().length;
  return value === "all" ? null : value === "last" ? count : Number(value);
}
function showChosen() {
  const only = chosen();
  for (const group of $("sheets").children) {
    for (const element of group.children) {
      element.hidden = only !== null && Number(element.dataset.printout) !== only;
    }
    sizeGroup(group);
  }
  // One printout at a time is deleted; Clear, beside the screen, takes them all.
  $("print-view-delete").disabled = only === null;
  $("print-view-delete").textContent = only === null ? "Delete" : `Delete printout ${only}`;
  const undo = undoLabel();
  $("print-view-undo").hidden = undo === null;
  if (undo !== null) $("print-view-undo").textContent = undo;
}

// The view opens at once and fills in as its sheets are laid out. While it is open the panel
// takes no focus, so Tab goes round the view's own controls; closed, it gives the keys back to
// the program.
async function openPrintView() {
  document.querySelector("main").hidden = true;
  document.body.classList.add("print-view-open"); // the panel steps aside
  $("panel").inert = true;
  $("print-view").hidden = false;
  $("print-view-close").focus();
  await layOut($("paper").value);
}
function closePrintView() {
  ++layouts; // a layout still going stops
  $("print-view").hidden = true;
  document.body.classList.remove("print-view-open");
  $("panel").inert = false;
  document.querySelector("main").hidden = false;
  screenElement.focus();
}

// The status line says why the view did not open; the printer's counter keeps its count.
function reportFailure(error) {
  closePrintView();
  $("status").textContent = error.message;
}
$("print-view-open").addEventListener("click", () => openPrintView().catch(reportFailure));
$("print-view-print").addEventListener("click", printWhenLaidOut);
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
      if (inView) printWhenLaidOut();
      else if (printouts().length > 0) openPrintView().then(printWhenLaidOut, reportFailure);
    }
  },
  true,
);

/// The numbered icosahedron in its cube at rest, as an SVG element.
export async function icosahedronDrawing() {
  const [module, drawing] = await Promise.all([printer(), import("./icosahedron_drawing.js")]);
  return drawing.drawIcosahedron(drawing.icosahedronView(module));
}
