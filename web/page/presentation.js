// The projector's view: the program's screen alone, or one of the panel's tables alone, at the
// size that fills the window. The Present button and F2 enter and leave it; the address keeps it
// (#present=screen, #present=table/characters/Ih, ...), so that a teacher can open it again.
import { $ } from "./dom.js";
import { fit, screenElement } from "./screen.js";

const toggle = $("present-toggle");
const stage = $("presentation");
const kAddress = "#present=";
const kKey = "F2";
// The table's size when it is measured, and the least it is shown at (it scrolls beyond).
const kMeasureSize = 16; // px
const kLeastTableSize = 24; // px

const shown = () => document.body.dataset.present ?? null;
function addressed() {
  if (!location.hash.startsWith(kAddress)) return null;
  const what = location.hash.slice(kAddress.length);
  try {
    return decodeURIComponent(what);
  } catch {
    return what; // not percent-encoded: it names no view, and the page says so
  }
}

// The table at the largest size at which it fits the window, and never below kLeastTableSize.
function fitTable() {
  const table = stage.firstElementChild;
  if (!table || shown() !== "table") return;
  stage.style.fontSize = `${kMeasureSize}px`;
  const room = Math.min(
    (document.documentElement.clientWidth - 32) / table.offsetWidth,
    (window.innerHeight - 32) / table.offsetHeight,
  );
  stage.style.fontSize = `${Math.max(kLeastTableSize, Math.floor(kMeasureSize * room))}px`;
}

let returnFocus = null;
let showing = 0; // the view asked for last; a table that arrives after another view is dropped

// Shows the view `what` ("screen", "table/<address>", or null for the page as usual).
async function show(what) {
  const id = ++showing;
  if (shown() === null && what !== null) returnFocus = document.activeElement;
  stage.replaceChildren();
  stage.hidden = true;
  if (what === null) {
    delete document.body.dataset.present;
  } else {
    document.body.dataset.present = what === "screen" ? "screen" : "table";
  }
  toggle.textContent = what === null ? "Present the screen" : "Leave the presentation";
  fit();
  if (what === null) {
    // Back where the view was entered from; from the address, to the screen.
    const back = returnFocus !== document.body && document.contains(returnFocus);
    (back ? returnFocus : screenElement).focus();
    returnFocus = null;
    return;
  }
  if (what === "screen") {
    screenElement.focus();
    return;
  }
  stage.hidden = false;
  stage.textContent = "Computing the table…";
  try {
    const { presentedTable } = await import("./panel_content.js");
    const table = await presentedTable(what.replace(/^table\//, ""));
    if (id !== showing) return;
    stage.replaceChildren(table.querySelector("table") ?? table);
    fitTable();
  } catch (error) {
    if (id !== showing) return;
    stage.textContent = error.message;
  }
  stage.focus();
}

// Enters the view `what` ("screen" or "table/<address>"), or leaves it for null, and keeps it
// in the address.
function present(what) {
  const { pathname, search } = location;
  history.replaceState(null, "", what === null ? pathname + search : kAddress + encodeURI(what));
  return show(what);
}

toggle.addEventListener("click", () => present(shown() === null ? "screen" : null));
document.addEventListener("present", (event) => present(event.detail));
// F2 enters the screen's view and leaves any; Escape leaves a table's (the program's screen
// takes Escape as a key of its own). While a table is shown, the program, out of sight, is
// typed nothing: its keys and pastes are the browser's (they scroll the table), and Ctrl+P
// still opens the print view.
document.addEventListener(
  "keydown",
  (event) => {
    const modified = event.ctrlKey || event.altKey || event.metaKey;
    const leaveTable = event.key === "Escape" && shown() === "table";
    if (!modified && $("print-view").hidden && (event.key === kKey || leaveTable)) {
      event.preventDefault();
      event.stopImmediatePropagation();
      present(shown() === null ? "screen" : null);
    } else if (shown() === "table" && !modified) {
      event.stopImmediatePropagation();
    }
  },
  true,
);
document.addEventListener(
  "paste",
  (event) => {
    if (shown() === "table") event.stopImmediatePropagation();
  },
  true,
);
window.addEventListener("hashchange", () => show(addressed()));
window.addEventListener("resize", fitTable);

/// The view the address asks for, when the page opens.
export function presentAddressed() {
  if (addressed() !== null) show(addressed());
}
