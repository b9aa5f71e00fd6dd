// The printer buffer, LPT1.PRN. Each printout (what the program prints between two key
// waits) is a record of its own in the browser's IndexedDB, written only by the tab that
// printed it, so tabs printing at once never write over each other; LPT1.PRN is every
// printout in the order they began. The tabs of the site tell each other of each change, and
// the counter says how much of it the browser keeps. The buttons that work on it are in
// printer_controls.js.

// Every copy of the single file opened from disk shares the file: origin, so each file's path
// names a store of its own.
const kDatabase =
  location.protocol === "file:" ? `icosahedral ${location.pathname}` : "icosahedral";
const kRecords = "printouts";
const kSaveDelay = 200; // ms: a long printout is saved a few times a second, not at every line

// Printouts as this tab knows them: { id (the store's key, given when the printout begins),
// started, parts, length, kept (the bytes the store holds), own (printed in this tab, or kept
// by it alone), lost (printed before the browser dropped the store, so kept in this tab only) }.
let known = [];
let open = null; // the printout being printed, until the next key wait
let database = null; // null where the browser refuses storage
let refusal = ""; // why not everything is kept
let reopen = false; // the browser dropped the store, which is to be opened afresh
// What Clear and Delete removed, the latest last, each until Undo takes it back or the page
// closes: { printouts, undo (the Undo button's text) }.
const removals = [];
let saving = Promise.resolve(); // this tab's store work, one step after another
let saveTimer = 0;
const listeners = [];

const channel = new BroadcastChannel(`${kDatabase} printouts`);

const request = (r) =>
  new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });

function transaction(mode, work) {
  const tx = database.transaction(kRecords, mode);
  const result = work(tx.objectStore(kRecords));
  tx.commit();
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

// A printout's key is when it began, in microseconds, so the store's order is the order the
// printouts began in whichever tab printed them, and every write of a printout, however early
// or late, replaces the one before. Keys of earlier versions, numbered from 1, come first. The
// clock is coarser than a microsecond: printouts typed ahead may begin within one tick, and
// each still gets a key of its own.
let lastKey = 0;
function keyNow() {
  lastKey = Math.max(lastKey + 1, Math.round((performance.timeOrigin + performance.now()) * 1000));
  return lastKey;
}
const inOrder = (list) => list.sort((a, b) => a.id - b.id);

/// Calls `listener` whenever what the store holds, or what it says of itself, changes.
export function onPrinterChange(listener) {
  listeners.push(listener);
}

function changed() {
  for (const listener of listeners) listener();
}

/// The counter: the bytes printed, and how many of them the browser does not keep, and why.
export function printerCount() {
  const printed = total(known, "length");
  const unkept = printed - total(known, "kept");
  let text = `LPT1.PRN: ${printed.toLocaleString("en")} bytes printed`;
  if (known.length > 1) text += ` in ${known.length} printouts`;
  if (unkept > 0 && refusal) {
    text += `; ${unkept.toLocaleString("en")} of them are kept in this tab only, not across reloads: ${refusal}`;
  }
  return text;
}

/// The number of printouts and the bytes printed.
export const printerTotals = () => ({ count: known.length, bytes: total(known, "length") });

let toldText = "";

/// What changed at the printer since the last call, for the screen reader.
export function printerNews() {
  const text = printerCount();
  if (text === toldText) return [];
  toldText = text;
  return [text];
}

async function openStore() {
  const opening = indexedDB.open(kDatabase, 1);
  opening.onupgradeneeded = () =>
    opening.result.createObjectStore(kRecords, { keyPath: "id", autoIncrement: true });
  const opened = await request(opening);
  // The browser closes the store when its site data is cleared while the page runs.
  opened.onclose = () => queue(() => storeLost(opened));
  return opened;
}

// The browser has dropped the store `lost`: nothing printed so far is kept any more. This tab
// keeps what it knows, and a fresh store keeps what is printed from now on.
async function storeLost(lost) {
  if (database !== lost) return; // already reopened
  database = null;
  reopen = true;
  for (const p of known) Object.assign(p, { kept: 0, own: true, lost: true });
  refusal = "the browser's site data was cleared";
  changed();
  await reopenStore();
  await reload();
}

// Opens the store afresh after the browser dropped it. While the browser still removes the old
// one, opening may fail: the next printout tries again.
async function reopenStore() {
  try {
    database = await openStore();
    reopen = false;
  } catch {
    database = null;
  }
}

const closedStore = (error) => error && error.name === "InvalidStateError";
const recordOf = (p) => ({ id: p.id, started: p.started, bytes: bytesOf(p) });

// Stores `printout` as it is now; a failure leaves it kept in this tab only, and says why. A
// store found closed is reopened, once, and the printout stored there.
async function store(printout, retry = true) {
  if (reopen) await reopenStore();
  const into = database;
  if (!into || printout.cleared) {
    changed();
    return;
  }
  const length = printout.length;
  try {
    await transaction("readwrite", (s) => s.put(recordOf(printout)));
    Object.assign(printout, { kept: Math.max(printout.kept, length), lost: false });
    channel.postMessage("changed");
  } catch (error) {
    if (closedStore(error) && retry) {
      await storeLost(into);
      return store(printout, false);
    }
    refusal =
      error && error.name === "QuotaExceededError"
        ? "the browser's storage is full"
        : "the browser refused to store them";
  }
  changed();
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
    open = { id: keyNow(), started: Date.now(), parts: [], length: 0, kept: 0, own: true };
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
  changed();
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

// The printouts as the store now holds them, with this tab's that it does not hold.
async function reload() {
  if (!database) return;
  let records;
  try {
    records = await transaction("readonly", (s) => s.getAll()).then((r) => r.result);
  } catch (error) {
    if (closedStore(error)) await storeLost(database);
    return;
  }
  const stored = new Map(records.map((r) => [r.id, r]));
  const mine = known.filter((p) => p.own && (p.kept === 0 || p === open || stored.has(p.id)));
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
  known = inOrder([...others, ...mine]);
  changed();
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
    database = await openStore();
  } catch {
    database = null;
    refusal = "the browser refuses to store them";
  }
  channel.onmessage = () => queue(reload);
  await queue(reload);
  adoptEarlierBuffer();
  changed();
}

/// The printouts in the order they began: when each began and its bytes.
export const printouts = () => known.map((p) => ({ started: p.started, bytes: bytesOf(p) }));

/// Takes printout `number` (1 for the first), or all of them without one, out of LPT1.PRN in
/// every tab of the site, kept for Undo, whose button says `undo`.
export function removePrintouts(number, undo) {
  const gone = number === undefined ? [...known] : known.slice(number - 1, number);
  for (const p of gone) p.cleared = true;
  known = known.filter((p) => !p.cleared);
  if (open && open.cleared) open = null; // what the program prints next is a new printout
  removals.push({ printouts: gone, undo });
  const ids = gone.map((p) => p.id);
  queue(async () => {
    try {
      if (database) await transaction("readwrite", (s) => ids.forEach((id) => s.delete(id)));
    } catch {
      // a store that is gone holds none of them
    }
    channel.postMessage("changed");
  });
  changed();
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
  known = inOrder([...known, ...back.printouts]);
  for (const p of back.printouts) queue(() => store(p));
  queue(reload);
  changed();
}

// A tab out of sight may be reloaded or closed before its next turn: what the store does not
// hold yet is written at once, in a transaction committed before the tab goes, rather than
// after the store work queued before it.
function writeUnkept() {
  const unkept = known.filter((p) => p.own && !p.cleared && !p.lost && p.kept < p.length);
  if (!database || reopen || unkept.length === 0) return;
  const lengths = unkept.map((p) => p.length);
  try {
    transaction("readwrite", (s) => unkept.forEach((p) => s.put(recordOf(p)))).then(() => {
      unkept.forEach((p, i) => (p.kept = Math.max(p.kept, lengths[i])));
      channel.postMessage("changed");
      changed();
    }, changed);
  } catch {
    // a store the browser closed: the queued store work opens it afresh
  }
}
document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden") writeUnkept();
});
window.addEventListener("pagehide", () => {
  closePrintout();
  writeUnkept();
});
