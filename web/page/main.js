// The page around the program: the 80 x 25 screen, the keyboard, the printer buffer and its
// controls, the print view, what is shown when a run ends and offline use, each a module of its
// own.
import "./panel.js";
import "./printer_controls.js";
import "./probe.js";
import { keepForOffline } from "./offline.js";
import { presentAddressed } from "./presentation.js";
import { loadPrintouts } from "./printer_store.js";
import { start } from "./runs.js";
import { fit } from "./screen.js";

window.addEventListener("resize", fit);
keepForOffline();
loadPrintouts();
fit();
presentAddressed();
start();
