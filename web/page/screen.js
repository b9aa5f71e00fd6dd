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
let cursorRow = 0; // 0-based row that holds the cursor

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

// On a phone the screen can be taller than what the on-screen keyboard leaves visible: the
// row the student types on is scrolled into view.
function keepInView(row) {
  const box = row.getBoundingClientRect();
  const viewport = window.visualViewport;
  if (box.top < 0 || (viewport && box.bottom > viewport.height))
    row.scrollIntoView({ block: "nearest" });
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
  if (touchScreen.matches) keepInView(rowElements[cursorRow]);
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
/// window, so a narrow window shrinks the text and never cuts columns. On a touch screen whose
/// height would make the text smaller than kTouchReadable (a phone held sideways) the width
/// alone decides and the page scrolls; a phone held upright keeps the fit and offers
/// pinch-zoom. While the student types on the on-screen keyboard, which covers much of the
/// window, the screen and the typing row fit what the keyboard leaves visible, so the prompt
/// and what is typed stay in view however small the text gets.
const kTouchReadable = 12;
// Browser zoom changes how many device pixels a CSS pixel is: the fit is made for the window
// at the zoom the page was opened at, so zooming in enlarges the text (the page then pans).
const zoomAtLoad = window.devicePixelRatio;
const typingRow = $("touch-keys");
const heightOf = (ids) => ids.reduce((sum, id) => sum + $(id).offsetHeight + 8, 32);
export function fit() {
  const zoom = window.devicePixelRatio / zoomAtLoad;
  const grid = gridEm();
  const typing = touchScreen.matches && document.activeElement === typingRow;
  // The rows below the screen that stay in view; the sections below them may scroll. The
  // projector's view shows the screen alone.
  const presenting = document.body.dataset.present === "screen";
  const reserved = heightOf(
    presenting ? [] : typing ? ["touch-keys"] : ["status", "controls", "touch-keys", "turn-hint"],
  );
  // The visible height unzoomed, so that a pinch while typing leaves the text as it is.
  const viewport = window.visualViewport;
  const visible = typing && viewport ? viewport.height * viewport.scale : window.innerHeight;
  // An open panel in a column of its own beside the screen takes its width.
  const panel = $("panel");
  const beside = !panel.hidden && panel.offsetTop < 1 ? panel.offsetWidth : 0;
  const byWidth = ((window.innerWidth - beside) * zoom - 32) / grid.width;
  const byHeight = (visible * zoom - reserved) / grid.height;
  const size =
    !typing && touchScreen.matches && byHeight < kTouchReadable && byWidth > byHeight
      ? byWidth
      : Math.min(byWidth, byHeight);
  const fontSize = Math.max(4, Math.floor(size * 10) / 10) + "px";
  if (fontSize === screenElement.style.fontSize) return;
  screenElement.style.fontSize = fontSize;
  if (typing) screenElement.scrollIntoView({ block: "start" });
}
// The on-screen keyboard comes and goes with the typing row's focus, and it resizes only the
// visual viewport.
typingRow.addEventListener("focus", fit);
typingRow.addEventListener("blur", fit);
window.visualViewport?.addEventListener("resize", fit);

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
