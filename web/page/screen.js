// The program's 80 x 25 screen in the page: the grid of rows with the cursor, its fit to the
// window, and the beep.
export const kRows = 25;
export const kColumns = 80;

export const screenElement = document.getElementById("screen");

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
  screenState.lastDrawn = performance.now();
  if (!screenState.launcherShown) {
    screenState.launcherShown = true;
    requestAnimationFrame(() => performance.mark("launcher-visible")); // the frame that shows it
  }
}

/// The largest font at which all 80 x 25 cells fit the window: a narrow window shrinks the
/// text, it never cuts columns.
export function fit() {
  const probe = 100;
  screenElement.style.fontSize = probe + "px";
  const width = screenElement.offsetWidth / probe;
  const height = screenElement.offsetHeight / probe;
  // The status line and the buttons stay in view under the screen; the sections below may scroll.
  const reserved = ["status", "controls", "touch-keys"].reduce(
    (sum, id) => sum + document.getElementById(id).offsetHeight + 8,
    32,
  );
  const size = Math.min((window.innerWidth - 32) / width, (window.innerHeight - reserved) / height);
  screenElement.style.fontSize = Math.max(4, Math.floor(size * 10) / 10) + "px";
}

let audio = null;

/// A short tone and a flash of the screen; the flash alone where the page has no sound.
export function beep() {
  screenState.beeps += 1;
  screenElement.classList.add("flash");
  setTimeout(() => screenElement.classList.remove("flash"), 120);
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
