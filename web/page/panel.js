// The panel beside the screen, behind its button. What it shows, and the WebAssembly module
// behind it, are loaded the first time it opens, so they are no part of the first load.
import { $ } from "./dom.js";
import { fit } from "./screen.js";

const toggle = $("panel-toggle");
const panel = $("panel");

function setOpen(open) {
  panel.hidden = !open;
  toggle.setAttribute("aria-expanded", String(open));
  document.body.classList.toggle("panel-open", open);
  fit();
  // Below the screen (a window too narrow for a column of its own), it opens scrolled into view.
  if (open && panel.offsetTop >= 1) panel.scrollIntoView({ block: "start" });
  if (open) {
    import("./panel_content.js")
      .then((content) => content.showPanel())
      .catch((error) => {
        $("panel-loading").textContent = error.message;
      });
  }
}

toggle.addEventListener("click", () => setOpen(panel.hidden));
