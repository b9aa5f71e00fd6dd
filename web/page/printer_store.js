// The printer buffer, LPT1.PRN. Each printout (what the program prints between two key
// waits) is a record of its own in the browser's IndexedDB, written only by the tab that
// printed it, so tabs printing at once never write over each other; LPT1.PRN is every
// printout in the order they began. The counter says how much of it the browser keeps.
import { screenElement } from "./screen.js";

const $ = (id) => document.getElementById(id);

// Every copy of the single file opened from disk shares the file: origin, so each file's path
// names a store of its own.
const kDatabase =
  location.protocol === "file:" ? `icosahedral ${location.pathname}` : "icosahedral";
const kRecords = "printouts";
const kSaveDelay = 200; // ms: a long printout is saved a few times a second, not at every line

// Printouts as this tab knows them: { id (null until first stored), started, parts, length,
// kept (the bytes the store holds), own (printed in this tab) }.
let known = [];
let open = null; // the printout being printed, until the next key wait
let database = null; // null where the browser refuses storage
let refusal = ""; // why not everything is kept
// What Clear and Delete removed, the latest last, each until Undo takes it back or the page
// closes: { printouts, undo (the Undo button's text) }.
const removals = [];
let saving = Promise.resolve(); // this tab's writes, one after another
let saveTimer = 0;

const channel = new BroadcastChannel(`${kDatabase} printouts`);

const request = (r) =>
  new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });

function transaction(mode, work) {
  const tx = database.transaction(kRecords, mode);
  const result = work(tx.objectStore(kRecords));
  return new Promise((resolve, reject) => {
    tx.oncomplete = () => resolve(result);
    tx.onerror = tx.onabort = () => reject(tx.error);
  });
}

function bytesOf(printout) {
  if (printout.parts.length !== 1) {
    const all = new Uint8Array(printout.length);
    let at = 0;
    for (const part of printout.parts) {
      all.set(part, at);
      at += part.length;
    }
    printout.parts = [all];
  }
  return printout.parts[0] ?? new Uint8Array(0);
}

const total = (list, field) => list.reduce((sum, p) => sum + p[field], 0);

function counterText() {
  const printed = total(known, "length");
  const unkept = printed - total(known, "kept");
  let text = `LPT1.PRN: ${printed.toLocaleString("en")} bytes printed`;
  if (known.length > 1) text += ` in ${known.length} printouts`;
  if (unkept > 0 && refusal) {
    text += `; ${unkept.toLocaleString("en")} of them are kept in this tab only, not across reloads: ${refusal}`;
  }
  return text;
}

function showPrinter() {
  $("printer-count").textContent = counterText();
  const empty = known.length === 0;
  for (const id of ["download", "print-view-open", "clear"]) $(id).disabled = empty;
  const undo = undoLabel();
  $("undo-clear").hidden = undo === null;
  if (undo !== null) $("undo-clear").textContent = undo;
}

let toldText = "";

/// What changed at the printer since the last call, for the screen reader.
export function printerNews() {
  const text = counterText();
  if (text === toldText) return [];
  toldText = text;
  return [text];
}

// Stores `printout` as it is now; a failure leaves it kept in this tab only, and says why.
async function store(printout) {
  if (!database || printout.cleared) {
    showPrinter();
    return;
  }
  const record = { started: printout.started, bytes: bytesOf(printout) };
  if (printout.id !== null) record.id = printout.id;
  const length = printout.length;
  try {
    const put = await transaction("readwrite", (s) => s.put(record));
    printout.id = put.result;
    printout.kept = length;
    channel.postMessage("changed");
  } catch (error) {
    refusal =
      error && error.name === "QuotaExceededError"
        ? "the browser's storage is full"
        : "the browser refused to store them";
  }
  showPrinter();
}

function queue(work) {
  saving = saving.then(work, work);
  return saving;
}

function scheduleSave() {
  if (saveTimer) return;
  saveTimer = setTimeout(() => {
    saveTimer = 0;
    const printout = open ?? known.at(-1);
    if (printout) queue(() => store(printout));
  }, kSaveDelay);
}

/// Appends the bytes the program printed to the printout it is printing.
export function print(bytes) {
  if (!open) {
    open = { id: null, started: Date.now(), parts: [], length: 0, kept: 0, own: true };
    known.push(open);
  }
  open.parts.push(bytes);
  open.length += bytes.length;
}

/// A printer line is complete: the printout is saved soon.
export function printLineDone() {
  scheduleSave();
}

/// The program waits for a key: the printout it was printing is complete.
export function closePrintout() {
  if (!open) return;
  const printout = open;
  open = null;
  clearTimeout(saveTimer);
  saveTimer = 0;
  showPrinter();
  queue(() => store(printout));
}

/// Everything printed, in the order the printouts began, as one array.
export function printout() {
  const all = new Uint8Array(total(known, "length"));
  let at = 0;
  for (const p of known) {
    all.set(bytesOf(p), at);
    at += p.length;
  }
  return all;
}

// The printouts as the store now holds them, with this tab's that it does not hold yet.
async function reload() {
  if (!database) return;
  const records = await transaction("readonly", (s) => s.getAll()).then((r) => r.result);
  const stored = new Map(records.map((r) => [r.id, r]));
  const mine = known.filter((p) => p.own && (p.id === null || p === open || stored.has(p.id)));
  const mineIds = new Set(mine.map((p) => p.id));
  const others = records
    .filter((r) => !mineIds.has(r.id))
    .map((r) => ({
      id: r.id,
      started: r.started,
      parts: [r.bytes],
      length: r.bytes.length,
      kept: r.bytes.length,
      own: false,
    }));
  known = [...others, ...mine].sort((a, b) => (a.id ?? Infinity) - (b.id ?? Infinity));
  showPrinter();
}

// Earlier versions of the page kept LPT1.PRN in localStorage, in chunks: it becomes a printout.
function adoptEarlierBuffer() {
  const prefix = "icosahedral.lpt1.";
  try {
    const count = Number(localStorage.getItem(prefix + "chunks") || 0);
    if (count === 0) return;
    const text = Array.from({ length: count }, (_, i) => localStorage.getItem(prefix + i) || "");
    print(Uint8Array.from(text.join(""), (c) => c.charCodeAt(0)));
    closePrintout();
    for (let i = 0; i < count; ++i) localStorage.removeItem(prefix + i);
    localStorage.removeItem(prefix + "chunks");
  } catch {
    // no localStorage either: nothing was kept there
  }
}

/// Opens the store and reads what earlier visits and other tabs printed.
export async function loadPrintouts() {
  try {
    const opening = indexedDB.open(kDatabase, 1);
    opening.onupgradeneeded = () =>
      opening.result.createObjectStore(kRecords, { keyPath: "id", autoIncrement: true });
    database = await request(opening);
  } catch {
    database = null;
    refusal = "the browser refuses to store them";
  }
  channel.onmessage = () => queue(reload);
  await queue(reload);
  adoptEarlierBuffer();
  showPrinter();
}

/// The printouts in the order they began: when each began and its bytes.
export const printouts = () => known.map((p) => ({ started: p.started, bytes: bytesOf(p) }));

/// Saves `bytes` as the file `name` through the browser's download.
export function download(bytes, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

$("download").addEventListener("click", () => {
  download(printout(), "LPT1.PRN");
  screenElement.focus();
});

// Takes `gone` out of LPT1.PRN in every tab of the site, kept for Undo.
function remove(gone, undo) {
  for (const p of gone) p.cleared = true;
  known = known.filter((p) => !p.cleared);
  if (open && open.cleared) open = null; // what the program prints next is a new printout
  removals.push({ printouts: gone, undo });
  const ids = gone.map((p) => p.id).filter((id) => id !== null);
  queue(async () => {
    if (database) await transaction("readwrite", (s) => ids.forEach((id) => s.delete(id)));
    channel.postMessage("changed");
  });
  showPrinter();
}

/// Deletes printout `number` (1 for the first) after asking; says whether it went.
export function deletePrintout(number) {
  const printout = known[number - 1];
  if (!printout) return false;
  const bytes = printout.length.toLocaleString("en");
  if (
    !confirm(`Delete printout ${number} (${bytes} bytes) from LPT1.PRN, in every tab of this site?`)
  ) {
    return false;
  }
  remove([printout], `Undo Delete of printout ${number}`);
  return true;
}

/// The Undo button's text for the latest Clear or Delete, or null when there is none.
export const undoLabel = () => removals.at(-1)?.undo ?? null;

/// Brings back what the latest Clear or Delete removed; the printouts take their places again.
export function undoRemoval() {
  const back = removals.pop();
  if (!back) return;
  for (const p of back.printouts) {
    p.cleared = false;
    p.kept = 0;
    p.own = true;
  }
  known = [...known, ...back.printouts].sort((a, b) => (a.id ?? Infinity) - (b.id ?? Infinity));
  for (const p of back.printouts) queue(() => store(p));
  queue(reload);
  showPrinter();
}

$("clear").addEventListener("click", () => {
  const bytes = total(known, "length").toLocaleString("en");
  const what = known.length === 1 ? "the printout" : `all ${known.length} printouts`;
  if (!confirm(`Clear ${what} (${bytes} bytes) from LPT1.PRN, in every tab of this site?`)) return;
  remove([...known], "Undo Clear");
  $("undo-clear").focus();
});

$("undo-clear").addEventListener("click", () => {
  undoRemoval();
  screenElement.focus();
});

window.addEventListener("pagehide", () => closePrintout());
