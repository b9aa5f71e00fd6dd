// The printer buffer, LPT1.PRN: what the program prints, kept in the browser's storage in
// chunks so that a save writes only the chunks that changed, and the buttons that give it out.
import { screenElement } from "./screen.js";

const kChunkBytes = 65536;
const kStoragePrefix = "icosahedral.lpt1.";
let chunks = []; // Uint8Arrays of kChunkBytes, the last one partly filled
let printedBytes = 0;
let dirtyFrom = 0; // first chunk not yet saved
let saveScheduled = false;
let keptInStorage = true;

const $ = (id) => document.getElementById(id);

function latin1(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  }
  return text;
}

function showPrinter() {
  $("printer-count").textContent =
    `LPT1.PRN: ${printedBytes.toLocaleString("en")} bytes printed` +
    (keptInStorage ? "" : " (not all kept across reloads: the browser's storage refused it)");
  for (const id of ["download", "print-view-open", "clear"]) $(id).disabled = printedBytes === 0;
}

let toldBytes = 0;

/// What changed at the printer since the last call, for the screen reader.
export function printerNews() {
  if (printedBytes === toldBytes) return [];
  toldBytes = printedBytes;
  return [`LPT1.PRN: ${printedBytes.toLocaleString("en")} bytes printed`];
}

/// Reads what earlier visits printed.
export function loadPrintout() {
  try {
    const count = Number(localStorage.getItem(kStoragePrefix + "chunks") || 0);
    for (let i = 0; i < count; ++i) {
      const text = localStorage.getItem(kStoragePrefix + i) || "";
      const chunk = new Uint8Array(kChunkBytes);
      for (let j = 0; j < text.length; ++j) chunk[j] = text.charCodeAt(j);
      chunks.push(chunk);
      printedBytes += text.length;
    }
  } catch {
    keptInStorage = false;
  }
  dirtyFrom = chunks.length;
  toldBytes = printedBytes;
  showPrinter();
}

function savePrintout() {
  saveScheduled = false;
  if (!keptInStorage) return; // storage refused once: no retry until the printout is cleared
  try {
    const count = Math.ceil(printedBytes / kChunkBytes);
    for (let i = dirtyFrom; i < count; ++i) {
      const used = Math.min(kChunkBytes, printedBytes - i * kChunkBytes);
      localStorage.setItem(kStoragePrefix + i, latin1(chunks[i].subarray(0, used)));
    }
    localStorage.setItem(kStoragePrefix + "chunks", String(count));
    dirtyFrom = Math.max(0, count - 1);
    keptInStorage = true;
  } catch {
    keptInStorage = false; // storage full or refused: the rest lives in this tab only
  }
  showPrinter();
}

/// Appends the bytes the program printed.
export function print(bytes) {
  let offset = 0;
  while (offset < bytes.length) {
    const index = Math.floor(printedBytes / kChunkBytes);
    if (index === chunks.length) chunks.push(new Uint8Array(kChunkBytes));
    const at = printedBytes % kChunkBytes;
    const take = Math.min(kChunkBytes - at, bytes.length - offset);
    chunks[index].set(bytes.subarray(offset, offset + take), at);
    offset += take;
    printedBytes += take;
    dirtyFrom = Math.min(dirtyFrom, index);
  }
}

/// A printer line is complete: the buffer is saved once the program gives the browser a turn.
export function printLineDone() {
  if (saveScheduled) return;
  saveScheduled = true;
  setTimeout(savePrintout, 0);
}

/// Everything printed, as one array.
export function printout() {
  const all = new Uint8Array(printedBytes);
  chunks.forEach((chunk, i) => {
    all.set(
      chunk.subarray(0, Math.min(kChunkBytes, printedBytes - i * kChunkBytes)),
      i * kChunkBytes,
    );
  });
  return all;
}

$("download").addEventListener("click", () => {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([printout()], { type: "application/octet-stream" }));
  link.download = "LPT1.PRN";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  screenElement.focus();
});

$("clear").addEventListener("click", () => {
  for (let i = 0; i < chunks.length; ++i) localStorage.removeItem(kStoragePrefix + i);
  localStorage.removeItem(kStoragePrefix + "chunks");
  chunks = [];
  printedBytes = 0;
  dirtyFrom = 0;
  keptInStorage = true;
  showPrinter();
  screenElement.focus();
});

window.addEventListener("pagehide", () => {
  if (saveScheduled) savePrintout();
});
