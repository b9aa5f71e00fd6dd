// The printer's controls beside the screen: the counter, Download, Clear and its Undo, and
// the question each removal asks first.
import { $ } from "./dom.js";
import {
  onPrinterChange,
  printerCount,
  printerTotals,
  printout,
  printouts,
  removePrintouts,
  undoLabel,
  undoRemoval,
} from "./printer_store.js";
import { screenElement } from "./screen.js";

function showPrinter() {
  $("printer-count").textContent = printerCount();
  const empty = printerTotals().count === 0;
  for (const id of ["download", "print-view-open", "clear"]) $(id).disabled = empty;
  const undo = undoLabel();
  $("undo-clear").hidden = undo === null;
  if (undo !== null) $("undo-clear").textContent = undo;
}
onPrinterChange(showPrinter);

/// Saves `bytes` as the file `name` through the browser's download.
export function download(bytes, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

/// Deletes printout `number` (1 for the first) after asking; says whether it went.
export function deletePrintout(number) {
  const chosen = printouts().at(number - 1);
  if (number < 1 || !chosen) return false;
  const bytes = chosen.bytes.length.toLocaleString("en");
  if (
    !confirm(`Delete printout ${number} (${bytes} bytes) from LPT1.PRN, in every tab of this site?`)
  ) {
    return false;
  }
  removePrintouts(number, `Undo Delete of printout ${number}`);
  return true;
}

$("download").addEventListener("click", () => {
  download(printout(), "LPT1.PRN");
  screenElement.focus();
});

$("clear").addEventListener("click", () => {
  const { count, bytes } = printerTotals();
  const what = count === 1 ? "the printout" : `all ${count} printouts`;
  const size = bytes.toLocaleString("en");
  if (!confirm(`Clear ${what} (${size} bytes) from LPT1.PRN, in every tab of this site?`)) return;
  removePrintouts(undefined, "Undo Clear");
  $("undo-clear").focus();
});

$("undo-clear").addEventListener("click", () => {
  undoRemoval();
  screenElement.focus();
});
