// The page around the program: the 80 x 25 screen, the keyboard, the printer buffer and its
// controls, the print view and what is shown when a run ends, each a module of its own.
import "./panel.js";
import "./printer_controls.js";
import "./probe.js";
import { loadPrintouts } from "./printer_store.js";
import { start } from "./runs.js";
import { fit } from "./screen.js";

window.addEventListener("resize", fit);
// Offline use after a first visit; a page opened from disk has no service worker.
if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
  navigator.serviceWorker.register("service_worker.js").catch(() => {});
}
loadPrintouts();
fit();
start();
