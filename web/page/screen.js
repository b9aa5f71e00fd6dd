// The program's 80 x 25 screen in the page: the grid of rows with the cursor, its fit to the
// window, and the beep.
import { $ } from "./dom.js";

export const kRows = 25;
export const kColumns = 80;

export const screenElement = $("screen");
const reader = $("screen-reader");

const rowElements = [];
const shownRows = [];
for (let r = 0; r < kRows; ++r) {
  const row = document.createElement("div");
  row.className = "row";
  row.textContent = " ".repeat(kColumns);
  screenElement.appendChild(row);
  rowElements.push(row);
  shownRows.push(null);
}
let cursorRow = 0; // 0-based row and column of the cursor
let cursorColumn = 0;

/// What the tests and the benchmark read: when the screen was last drawn, and the beeps.
export const screenState = { lastDrawn: 0, launcherShown: false, beeps: 0 };

function showRow(r, text, cursorColumn) {
  const row = rowElements[r];
  if (cursorColumn < 0) {
    row.textContent = text;
    return;
  }
  const cursor = document.createElement("span");
  cursor.className = "cursor";
  cursor.textContent = text[cursorColumn];
  row.replaceChildren(text.slice(0, cursorColumn), cursor, text.slice(cursorColumn + 1));
}

const touchScreen = matchMedia("(pointer: coarse)");
const frame = $("screen-frame");

// The row the program asks on: the cursor's, or when the cursor waits on an empty row, the
// nearest row above it with text (a menu's "choose 1 or 2" line).
function promptRow() {
  let r = cursorRow;
  while (r > 0 && shownRows[r].trim() === "") --r;
  return r;
}

/// The text of the line the program asks on, as the screen shows it.
export const promptLine = () => shownRows[promptRow()] ?? "";

// A phone shows the screen larger than its window: the frame pans so that the prompt line, from
// its first character to the cursor, is in view, or the cursor and what comes before it where
// the line is wider than the frame; and the page scrolls the screen, or where the on-screen
// keyboard leaves too little visible, the cursor's row, into view.
function followPrompt() {
  if (shownRows[cursorRow] === null) return; // nothing drawn yet
  const cursor = rowElements[cursorRow];
  if (frame.scrollWidth > frame.clientWidth) {
    const prompt = shownRows[promptRow()];
    const text = prompt.search(/\S/);
    const first = text < 0 ? cursorColumn : Math.min(text, cursorColumn);
    const last = Math.max(prompt.trimEnd().length - 1, cursorColumn);
    const line = cursor.getBoundingClientRect();
    const cell = line.width / kColumns;
    const origin = line.left - frame.getBoundingClientRect().left + frame.scrollLeft;
    const start = origin + (first - 1) * cell;
    const end = origin + (last + 2) * cell;
    if (end - start > frame.clientWidth || end > frame.scrollLeft + frame.clientWidth)
      frame.scrollLeft = end - frame.clientWidth;
    else if (start < frame.scrollLeft) frame.scrollLeft = start;
  }
  // All of the screen where it fits what is visible, else its cursor's row.
  const visible = window.visualViewport?.height ?? window.innerHeight;
  const shown = frame.getBoundingClientRect().height <= visible ? frame : cursor;
  const box = shown.getBoundingClientRect();
  if (box.top < 0 || box.bottom > visible) shown.scrollIntoView({ block: "nearest" });
}

/// Rows and columns come 1-based from the program; only rows whose text or cursor changed
/// are touched.
export function draw(rows, row, column) {
  const newCursorRow = row - 1;
  for (let r = 0; r < kRows; ++r) {
    const cursorHere = r === newCursorRow;
    if (rows[r] !== shownRows[r] || cursorHere || r === cursorRow) {
      showRow(r, rows[r], cursorHere ? column - 1 : -1);
      shownRows[r] = rows[r];
    }
  }
  cursorRow = newCursorRow;
  cursorColumn = column - 1;
  if (touchScreen.matches) followPrompt();
  screenState.lastDrawn = performance.now();
  if (!screenState.launcherShown) {
    screenState.launcherShown = true;
    requestAnimationFrame(() => performance.mark("launcher-visible")); // the frame that shows it
  }
}

// One character of the screen's font, measured in a box that takes no room, so the
// measurement never widens the page (a phone's layout viewport would grow to fit it).
const probe = document.createElement("span");
probe.className = "cell-probe";
probe.setAttribute("aria-hidden", "true");
probe.textContent = "0".repeat(kColumns);
const probeBox = document.createElement("div");
probeBox.className = "cell-probe-box";
probeBox.appendChild(probe);
document.body.appendChild(probeBox);
const kProbeSize = 100; // px, the probe's font size in style.css

// The grid's size in em: 80 columns and 25 rows of 1.2em, with the padding of style.css.
function gridEm() {
  const advance = probe.getBoundingClientRect().width / kColumns / kProbeSize;
  return { width: kColumns * advance + 1.0, height: kRows * 1.2 + 0.6 };
}

/// The font size of the screen, in CSS px: the largest at which all 80 x 25 cells fit the
/// window, so a narrow window shrinks the text and never cuts columns. A touch screen keeps the
/// text at kTouchReadable at least: where the fit would be smaller, the controls below the
/// screen scroll out of view first, and then the screen is shown in its reading view, larger
/// than the window, in a frame that pans across the columns and follows the prompt (a phone held
/// upright), or with the page scrolled to the prompt (a phone held sideways with its keyboard
/// up). Its control shows the whole screen at once instead. The on-screen keys stay beside a
/// screen on a window wider than tall, below it otherwise; while the student types on the
/// phone's own keyboard, which covers much of the window, the fit is made for what it leaves
/// visible.
const kTouchReadable = 12;
// Browser zoom changes how many device pixels a CSS pixel is: the fit is made for the window
// at the zoom the page was opened at, so zooming in enlarges the text (the page then pans).
const zoomAtLoad = window.devicePixelRatio;
const typingRow = $("touch-keys");
const keypad = $("keypad");
const wholeScreen = $("screen-whole");
export function fit() {
  const zoom = window.devicePixelRatio / zoomAtLoad;
  const grid = gridEm();
  const page = getComputedStyle(document.querySelector("main"));
  const padding = parseFloat(page.paddingLeft) + parseFloat(page.paddingRight);
  const heightOf = (ids) =>
    ids.reduce(
      (sum, id) => sum + $(id).offsetHeight + 8,
      parseFloat(page.paddingTop) + parseFloat(page.paddingBottom),
    );
  const touch = touchScreen.matches;
  const typing = touch && document.activeElement === typingRow;
  const keysBeside = touch && getComputedStyle($("terminal")).flexDirection === "row";
  // An open panel in a column of its own beside the screen takes its width, and so do the
  // on-screen keys beside it.
  const panel = $("panel");
  const besidePanel = !panel.hidden && panel.offsetTop < 1 ? panel.offsetWidth : 0;
  const besideKeys = keysBeside ? keypad.offsetWidth + 8 : 0;
  const byWidth = ((window.innerWidth - besidePanel - besideKeys) * zoom - padding) / grid.width;
  // The visible height unzoomed, so that a pinch while typing leaves the text as it is.
  const viewport = window.visualViewport;
  const visible = typing && viewport ? viewport.height * viewport.scale : window.innerHeight;
  // What stays in view below the screen: the rows under it, or on a touch screen where they
  // leave the text too small, only the keys the student types with where they stand below it.
  const keysBelow = !touch || keysBeside ? [] : typing ? ["typing"] : ["keypad"];
  // The projector's view shows the screen alone.
  const presenting = document.body.dataset.present === "screen";
  const below = presenting ? [] : typing ? keysBelow : ["status", "controls", ...keysBelow];
  const byHeight = (ids) => (visible * zoom - heightOf(ids)) / grid.height;
  let size = Math.min(byWidth, byHeight(below));
  if (touch && size < kTouchReadable) size = Math.min(byWidth, byHeight(keysBelow));
  const reading = touch && size < kTouchReadable;
  wholeScreen.hidden = !reading;
  if (reading && wholeScreen.getAttribute("aria-pressed") !== "true") size = kTouchReadable;
  const fontSize = Math.max(4, Math.floor(size * 10) / 10) + "px";
  if (fontSize !== screenElement.style.fontSize) screenElement.style.fontSize = fontSize;
  if (touch) followPrompt();
}
// The on-screen keyboard comes and goes with the typing row's focus, and it resizes only the
// visual viewport.
typingRow.addEventListener("focus", fit);
typingRow.addEventListener("blur", fit);
window.visualViewport?.addEventListener("resize", fit);
wholeScreen.addEventListener("click", () => {
  const whole = wholeScreen.getAttribute("aria-pressed") !== "true";
  wholeScreen.setAttribute("aria-pressed", String(whole));
  fit();
  screenElement.focus();
});

// What a screen reader was last told, row by row.
let announcedRows = new Array(kRows).fill(null);

const spoken = (rows) => rows.map((text) => text.trimEnd()).filter((text) => text !== "");
// A row drawn only of dashes, underscores, equals signs, colons and bars (a table's rules and
// its columns' walls) says nothing to a listener; a lone "?" or ":" prompt is kept.
const rule = (text) => /^[ \-_=:|]*$/.test(text) && text.replaceAll(" ", "").length >= 3;

/// At a key wait: tells a screen reader, politely, the rows that changed since it was last
/// told, or the whole screen when most of it changed (a cleared screen), without rules;
/// `news` follows them.
export function announceChanges(news = []) {
  const changed = shownRows.filter((text, r) => text !== null && text !== announcedRows[r]);
  if (changed.length === 0 && news.length === 0) return;
  const whole = changed.length > kRows / 2;
  announcedRows = [...shownRows];
  const rows = whole ? shownRows.filter((text) => text !== null) : changed;
  reader.textContent = [...spoken(rows.filter((text) => !rule(text))), ...news].join("\n");
}

/// The whole screen for the screen reader, on the student's demand, rules and all.
export function announceScreen() {
  announcedRows = [...shownRows];
  reader.textContent = spoken(shownRows.filter((text) => text !== null)).join("\n");
}

let audio = null;

/// A key was typed, or a run begins or ends: the last beep's mark goes.
export function endBeepMark() {
  screenElement.classList.remove("flash");
}

const reducedMotion = matchMedia("(prefers-reduced-motion: reduce)");

/// A short tone and a flash of the screen; the flash alone where the page has no sound.
/// Without motion the screen is marked instead, steadily until the next key: a mark that came
/// and went would blink.
export function beep() {
  screenState.beeps += 1;
  screenElement.classList.add("flash");
  if (!reducedMotion.matches) setTimeout(endBeepMark, 120);
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    tone.frequency.value = 880;
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  } catch {
    // no sound on this page: the flash alone tells of the beep
  }
}
