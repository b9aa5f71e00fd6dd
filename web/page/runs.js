// Runs of the program and their endings. Each run is a fresh instance of the WebAssembly
// module made by createIcosahedral, given `contract`: the object web/src/page_contract.js
// hands the program's calls to.
import { dataFileBytes } from "./data_file.js";
import { $ } from "./dom.js";
import * as keys from "./keys.js";
import { icosahedronDrawing } from "./print_view.js";
import { closePrintout, print, printLineDone, printerNews } from "./printer_store.js";
import {
  announceChanges,
  announceScreen,
  beep,
  draw,
  fit,
  promptLine,
  screenElement,
} from "./screen.js";
import { enableScreenKeys, offerLettersOf } from "./screen_keys.js";

const kEndings = {
  quit: "The program has ended: it was quit from the main menu.",
  introduction: "The program has ended to show the introduction, which follows below.",
  viewer: "The program has ended to show the icosahedron, which follows below.",
};

/// How the last run ended, or null while one runs; and the element of the group its screen
/// shows, or null.
export const runState = { outcome: null, element: null };

let running = false;

// A turn for the browser: a task of its own, without the delay a timer would add.
const turnChannel = new MessageChannel();
let turnWaiters = [];
turnChannel.port1.onmessage = () => {
  const waiters = turnWaiters;
  turnWaiters = [];
  for (const resolve of waiters) resolve();
};
function giveTurn() {
  return new Promise((resolve) => {
    turnWaiters.push(resolve);
    turnChannel.port2.postMessage(null);
  });
}

async function ended(outcome) {
  running = false;
  keys.acceptKeys(false);
  enableScreenKeys(false);
  $("status").textContent = outcome.report
    ? `The program has ended (status ${outcome.status}): ${outcome.report}`
    : kEndings[outcome.ending];
  $("status").textContent += " The screen above is its last one and takes no more keys.";
  $("run-again").hidden = false;
  screenElement.classList.add("ended");
  $("introduction").hidden = outcome.ending !== "introduction";
  $("viewer").hidden = outcome.ending !== "viewer";
  runState.outcome = outcome;
  runState.element = null;
  announceChanges([$("status").textContent]);
  fit();
  $("run-again").focus();
  if (outcome.ending === "viewer" && !$("icosahedron").firstChild) {
    try {
      $("icosahedron").replaceChildren(await icosahedronDrawing());
    } catch (error) {
      $("icosahedron").textContent = error.message;
    }
  }
}

// Until the program first draws its screen, the status line says it is on its way: on a slow
// network the WebAssembly takes seconds to arrive.
const kLoading = "Loading the program\u2026";
let loading = true;

/// What the program calls on the page; the names are those of web/src/page_contract.js.
export const contract = {
  draw: (rows, row, column) => {
    if (loading) {
      loading = false;
      $("status").textContent = "";
    }
    draw(rows, row, column);
    offerLettersOf(promptLine());
  },
  takeKey: keys.takeKey,
  keyWaiting: keys.keyWaiting,
  keyWait: () => {
    closePrintout();
    announceChanges(printerNews());
  },
  nextKey: keys.nextKey,
  giveTurn,
  beep,
  showsElement: (element) => (runState.element = element),
  print,
  printLineDone,
  ended,
};

// The data file's bytes, or null when the site has none; fetched while the module loads.
async function loadData() {
  try {
    return await dataFileBytes();
  } catch {
    return null; // the program reports the missing file itself
  }
}
const mtable = loadData();

/// A fresh run at the launcher.
export function start() {
  $("status").textContent = kLoading;
  loading = true;
  $("run-again").hidden = true;
  screenElement.classList.remove("ended");
  $("introduction").hidden = true;
  $("viewer").hidden = true;
  runState.outcome = null;
  runState.element = null;
  fit();
  keys.acceptKeys(true);
  enableScreenKeys(true);
  running = true;
  // A module that cannot load or that aborts ends the run like an internal error would.
  const failed = (what) => {
    if (running) ended({ status: 4, report: `internal error: ${what}`, ending: null });
  };
  window
    .createIcosahedral({
      page: contract,
      preRun: [
        (module) => {
          module.addRunDependency("MTABLE.DTA");
          mtable.then((bytes) => {
            if (bytes) module.FS.writeFile("/MTABLE.DTA", bytes);
            module.removeRunDependency("MTABLE.DTA");
          });
        },
      ],
      printErr: (text) => console.error(text),
      onAbort: failed,
    })
    .catch((error) => failed(error.message || error));
  screenElement.focus();
}

$("run-again").addEventListener("click", start);
// Read the screen gives the keys back to the program: a Space meant for "press any key" must
// not press it again.
$("read-screen").addEventListener("click", () => {
  announceScreen();
  screenElement.focus();
});
