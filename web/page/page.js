// The page around the program: the 80 x 25 grid, the keyboard, the printer buffer and what is
// shown when a run ends. The program itself is the WebAssembly module made by
// createIcosahedral; each run is a fresh instance of it.
"use strict";

(() => {
  const kRows = 25;
  const kColumns = 80;
  const kSpecialKey = -1;
  const kNoKey = -2;

  const $ = id => document.getElementById(id);
  const screenElement = $("screen");
  const touchKeys = $("touch-keys");

  // ---- the screen grid ----------------------------------------------------------------------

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
  let cursorRow = 0;  // 0-based row that holds the cursor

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

  // Rows and columns come 1-based from the program; only rows whose text or cursor changed
  // are touched.
  function draw(rows, row, column) {
    const newCursorRow = row - 1;
    for (let r = 0; r < kRows; ++r) {
      const cursorHere = r === newCursorRow;
      if (rows[r] !== shownRows[r] || cursorHere || r === cursorRow) {
        showRow(r, rows[r], cursorHere ? column - 1 : -1);
        shownRows[r] = rows[r];
      }
    }
    cursorRow = newCursorRow;
    page.lastDrawn = performance.now();
    if (!page.launcherShown) {
      page.launcherShown = true;
      requestAnimationFrame(() => performance.mark("launcher-visible"));  // the frame that shows it
    }
  }

  // The largest font at which all 80 x 25 cells fit the window: a narrow window shrinks the
  // text, it never cuts columns.
  function fit() {
    const probe = 100;
    screenElement.style.fontSize = probe + "px";
    const width = screenElement.offsetWidth / probe;
    const height = screenElement.offsetHeight / probe;
    // The status line and the buttons stay in view under the screen; the sections below may scroll.
    const reserved = ["status", "controls", "touch-keys"].reduce((sum, id) => sum + $(id).offsetHeight + 8, 32);
    const size = Math.min((window.innerWidth - 32) / width, (window.innerHeight - reserved) / height);
    screenElement.style.fontSize = Math.max(4, Math.floor(size * 10) / 10) + "px";
  }
  window.addEventListener("resize", fit);

  // ---- keys -----------------------------------------------------------------------------------

  let keys = [];
  let keyWaiter = null;

  function type(code) {
    if (!running) return;
    if (keyWaiter) {
      const resolve = keyWaiter;
      keyWaiter = null;
      resolve(code);
    } else {
      keys.push(code);
    }
  }

  const kNamedKeys = { Enter: 13, Backspace: 8, Tab: 9, Escape: 27 };
  const kBrowserKeys = new Set(["F5", "F11", "F12"]);
  const kModifierKeys = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "CapsLock",
                                 "NumLock", "ScrollLock", "Fn", "Dead", "Unidentified", "Process"]);

  // The code a key gives the program, or null when the key is the browser's.
  function keyCode(event) {
    if (event.isComposing || kModifierKeys.has(event.key) || kBrowserKeys.has(event.key)) return null;
    // AltGr (reported as Ctrl+Alt on some systems) types characters such as @ on many layouts.
    const altGraph = event.getModifierState("AltGraph");
    if (!altGraph && (event.ctrlKey || event.altKey || event.metaKey)) return null;
    if (event.key in kNamedKeys) return kNamedKeys[event.key];
    if (event.key.length === 1) {
      const code = event.key.charCodeAt(0);
      if (code >= 32 && code < 127) return code;
    }
    return kSpecialKey;  // function, cursor and other keys match no menu key
  }

  document.addEventListener("keydown", event => {
    // Enter and Space press a focused button; every other key still goes to the program.
    const onButton = event.target instanceof HTMLButtonElement && (event.key === "Enter" || event.key === " ");
    if (onButton || event.target === touchKeys || !$("print-view").hidden) return;
    const code = keyCode(event);
    if (code === null) return;
    event.preventDefault();
    type(code);
  });

  // Pasted text is typed ahead; a line break is RETURN.
  function typeText(text) {
    for (const c of text.replace(/\r\n?/g, "\n")) {
      const code = c === "\n" ? 13 : c.charCodeAt(0);
      type(code >= 32 && code < 127 || code === 13 || code === 9 ? code : kSpecialKey);
    }
  }
  document.addEventListener("paste", event => {
    event.preventDefault();
    typeText(event.clipboardData.getData("text"));
  });

  // On a touch screen the visible input brings up the on-screen keyboard. On-screen keyboards
  // rarely send usable key events, so what they type is read from the edits they ask for, and
  // the input stays empty.
  touchKeys.addEventListener("beforeinput", event => {
    event.preventDefault();
    if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") type(13);
    else if (event.inputType === "deleteContentBackward") type(8);
    else if (event.data) typeText(event.data);
  });
  touchKeys.addEventListener("keydown", event => {
    if (event.key === "Enter" || event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      type(kNamedKeys[event.key]);
    }
  });
  screenElement.addEventListener("click", () => {
    if (matchMedia("(pointer: coarse)").matches) touchKeys.focus();
  });

  // A turn for the browser: a task of its own, without the delay a timer would add.
  const turnChannel = new MessageChannel();
  let turnWaiters = [];
  turnChannel.port1.onmessage = () => {
    const waiters = turnWaiters;
    turnWaiters = [];
    for (const resolve of waiters) resolve();
  };
  function giveTurn() {
    return new Promise(resolve => {
      turnWaiters.push(resolve);
      turnChannel.port2.postMessage(null);
    });
  }

  // ---- the beep --------------------------------------------------------------------------------

  let audio = null;
  function beep() {
    page.beeps += 1;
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
    } catch (e) {
      // no sound on this page: the flash alone tells of the beep
    }
  }

  // ---- the printer buffer ----------------------------------------------------------------------

  // Kept in the browser's storage in chunks, so a save writes only the chunks that changed.
  const kChunkBytes = 65536;
  const kStoragePrefix = "icosahedral.lpt1.";
  let chunks = [];       // Uint8Arrays of kChunkBytes, the last one partly filled
  let printedBytes = 0;
  let dirtyFrom = 0;     // first chunk not yet saved
  let saveScheduled = false;
  let keptInStorage = true;

  function latin1(bytes) {
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  function loadPrintout() {
    try {
      const count = Number(localStorage.getItem(kStoragePrefix + "chunks") || 0);
      for (let i = 0; i < count; ++i) {
        const text = localStorage.getItem(kStoragePrefix + i) || "";
        const chunk = new Uint8Array(kChunkBytes);
        for (let j = 0; j < text.length; ++j) chunk[j] = text.charCodeAt(j);
        chunks.push(chunk);
        printedBytes += text.length;
      }
    } catch (e) {
      keptInStorage = false;
    }
    dirtyFrom = chunks.length;
    showPrinter();
  }

  function savePrintout() {
    saveScheduled = false;
    if (!keptInStorage) return;  // storage refused once: no retry until the printout is cleared
    try {
      const count = Math.ceil(printedBytes / kChunkBytes);
      for (let i = dirtyFrom; i < count; ++i) {
        const used = Math.min(kChunkBytes, printedBytes - i * kChunkBytes);
        localStorage.setItem(kStoragePrefix + i, latin1(chunks[i].subarray(0, used)));
      }
      localStorage.setItem(kStoragePrefix + "chunks", String(count));
      dirtyFrom = Math.max(0, count - 1);
      keptInStorage = true;
    } catch (e) {
      keptInStorage = false;  // storage full or refused: the rest lives in this tab only
    }
    showPrinter();
  }

  function print(bytes) {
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

  function printLineDone() {
    if (saveScheduled) return;
    saveScheduled = true;
    setTimeout(savePrintout, 0);
  }

  function printout() {
    const all = new Uint8Array(printedBytes);
    chunks.forEach((chunk, i) => {
      all.set(chunk.subarray(0, Math.min(kChunkBytes, printedBytes - i * kChunkBytes)), i * kChunkBytes);
    });
    return all;
  }

  function showPrinter() {
    $("printer-count").textContent = `LPT1.PRN: ${printedBytes.toLocaleString("en")} bytes printed` +
                                     (keptInStorage ? "" : " (not all kept across reloads: the browser's storage refused it)");
    for (const id of ["download", "print-view-open", "clear"]) $(id).disabled = printedBytes === 0;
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

  window.addEventListener("pagehide", () => { if (saveScheduled) savePrintout(); });

  // ---- the print view --------------------------------------------------------------------------

  let printModule = null;
  function printer() {
    if (!printModule) {
      printModule = (window.createIcosahedralPrint ? Promise.resolve()
                     : new Promise((resolve, reject) => {
                       const script = document.createElement("script");
                       script.src = "icosahedral-print.js";
                       script.onload = resolve;
                       script.onerror = () => reject(new Error("the print view could not be loaded"));
                       document.head.appendChild(script);
                     })).then(() => window.createIcosahedralPrint());
    }
    return printModule;
  }

  async function renderPages(bytes) {
    const module = await printer();
    const address = module._malloc(Math.max(1, bytes.length));
    module.HEAPU8.set(bytes, address);
    const json = module.UTF8ToString(module._ico_render_pages(address, bytes.length));
    module._free(address);
    return JSON.parse(json);
  }

  async function openPrintView() {
    const sheets = $("sheets");
    sheets.replaceChildren();
    for (const paper of await renderPages(printout())) {
      const sheet = document.createElement("div");
      sheet.className = "sheet";
      sheet.style.setProperty("--form-lines", paper.formLines);
      for (const line of paper.lines) {
        const element = document.createElement("div");
        element.className = line.condensed ? "line condensed" : "line";
        element.textContent = line.cells;
        sheet.appendChild(element);
      }
      sheets.appendChild(sheet);
    }
    document.querySelector("main").hidden = true;
    $("print-view").hidden = false;
    $("print-view-close").focus();
  }
  $("print-view-open").addEventListener("click", () => {
    openPrintView().catch(error => { $("printer-count").textContent = error.message; });
  });
  $("print-view-print").addEventListener("click", () => window.print());
  $("print-view-close").addEventListener("click", () => {
    $("print-view").hidden = true;
    document.querySelector("main").hidden = false;
    screenElement.focus();
  });

  // ---- runs and their endings -----------------------------------------------------------------

  const kEndings = {
    quit: "The program has ended: it was quit from the main menu.",
    introduction: "The program has ended to show the introduction, which follows below.",
    viewer: "The program has ended to show the icosahedron, which follows below.",
  };

  let running = true;  // keys typed before the program has started are kept for it
  // The data file's bytes, or null when the site has none; fetched while the module loads.
  const mtable = loadData();

  async function ended(outcome) {
    running = false;
    keyWaiter = null;
    keys = [];
    $("status").textContent = outcome.report
      ? `The program has ended (status ${outcome.status}): ${outcome.report}`
      : kEndings[outcome.ending];
    $("run-again").hidden = false;
    $("introduction").hidden = outcome.ending !== "introduction";
    $("viewer").hidden = outcome.ending !== "viewer";
    page.outcome = outcome;
    fit();
    $("run-again").focus();
    if (outcome.ending === "viewer" && !$("icosahedron").firstChild) {
      try {
        const module = await printer();
        $("icosahedron").innerHTML = module.UTF8ToString(module._ico_icosahedron_svg());
      } catch (error) {
        $("icosahedron").textContent = error.message;
      }
    }
  }

  function start() {
    $("status").textContent = "";
    $("run-again").hidden = true;
    $("introduction").hidden = true;
    $("viewer").hidden = true;
    page.outcome = null;
    fit();
    keys = [];
    running = true;
    // A module that cannot load or that aborts ends the run like an internal error would.
    const failed = what => { if (running) ended({ status: 4, report: `internal error: ${what}`, ending: null }); };
    window.createIcosahedral({
      page,
      preRun: [module => {
        module.addRunDependency("MTABLE.DTA");
        mtable.then(bytes => {
          if (bytes) module.FS.writeFile("/MTABLE.DTA", bytes);
          module.removeRunDependency("MTABLE.DTA");
        });
      }],
      printErr: text => console.error(text),
      onAbort: failed,
    }).catch(error => failed(error.message || error));
    screenElement.focus();
  }

  $("run-again").addEventListener("click", start);

  // The hooks the program calls.
  const page = {
    draw,
    takeKey: () => (keys.length ? keys.shift() : kNoKey),
    nextKey: () => new Promise(resolve => { keyWaiter = resolve; }),
    giveTurn,
    beep,
    print,
    printLineDone,
    ended,
    idle: () => keyWaiter !== null && keys.length === 0,
    beeps: 0,
    lastDrawn: 0,
    launcherShown: false,
    outcome: null,
  };
  window.icosahedralPage = page;

  async function loadData() {
    const embedded = document.getElementById("mtable-data");
    if (embedded) return new TextEncoder().encode(embedded.textContent);
    try {
      const response = await fetch("MTABLE.DTA");
      return response.ok ? new Uint8Array(await response.arrayBuffer()) : null;
    } catch (e) {
      return null;  // the program reports the missing file itself
    }
  }

  loadPrintout();
  fit();
  start();
})();
