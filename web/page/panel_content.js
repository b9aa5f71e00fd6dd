// What the panel shows: the numbered icosahedron, the numbering scheme of the elements in both
// notations, an element moving the icosahedron, and (tables_panel.js) the chemist's tables.
import { $, dataTable } from "./dom.js";
import { motionOf, positionsDuring } from "./element_motion.js";
import { drawIcosahedron, icosahedronView, placeIcosahedron } from "./icosahedron_drawing.js";
import { panelElements, panelModule } from "./panel_module.js";
import { runState } from "./runs.js";
// The projector's view asks here for a table alone: the page's first load then keeps to the
// modules it had, the panel's in one piece loaded later.
export { presentedTable } from "./tables_panel.js";

const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

let panelData = null;
function loadPanelData() {
  if (!panelData) {
    panelData = panelElements().then(parsePanelData);
    panelData.catch(() => (panelData = null)); // a later opening tries again
  }
  return panelData;
}

// Matrix entries arrive as decimal text.
function parsePanelData(data) {
  const vector = (entries) => entries.map(Number);
  return {
    elements: data.elements.map((element) => ({
      ...element,
      matrix: element.matrix.map(vector),
    })),
  };
}

function elementTable(elements) {
  return dataTable(
    "The elements of Ih and their numbers",
    ["Number", "International", "Schoenflies"],
    elements.map((element, index) => [index + 1, element.international, element.schoenflies]),
  );
}

let shown = null; // {data, module, svg, rest} once the panel is drawn
let running = 0; // the motion under way; a new one stops the old

/// Draws the panel once its module has answered, or says why it cannot.
export async function showPanel() {
  try {
    const [data, module] = await Promise.all([loadPanelData(), panelModule()]);
    if (!shown) {
      const rest = icosahedronView(module);
      const svg = drawIcosahedron(rest);
      $("panel-icosahedron").replaceChildren(svg);
      $("panel-elements").replaceChildren(elementTable(data.elements));
      $("panel-loading").hidden = true;
      shown = { data, module, svg, rest };
    }
  } catch (error) {
    $("panel-loading").textContent = error.message;
  }
}

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const nextFrame = () => new Promise((resolve) => requestAnimationFrame(resolve));
const kStepMs = 1200;
const kReducedHoldMs = 400;

// Moves the drawing through each step of the element's motion: animated, or with reduced
// motion one jump per step. The figure's data-motion says "moving" until it is "done".
async function act(number) {
  await showPanel();
  if (!shown) return;
  const { data, module, svg, rest } = shown;
  const element = data.elements[number - 1];
  const motion = motionOf(element.matrix, element.determinant);
  // The drawing with the vertices part way through the motion.
  const showAt = (step, t) =>
    placeIcosahedron(
      svg,
      icosahedronView(module, positionsDuring(rest.positions, motion, step, t)),
    );
  const id = ++running;
  const figure = $("panel-icosahedron");
  figure.dataset.motion = "moving";
  $("panel-motion").textContent =
    `${number}: ${element.international} (${element.schoenflies}): ${motion.description}`;
  showAt(0, 0);
  for (let step = 0; step < motion.steps.length; ++step) {
    if (reducedMotion.matches) {
      await wait(kReducedHoldMs);
      if (id !== running) return;
      showAt(step, 1);
      continue;
    }
    const start = performance.now();
    for (;;) {
      await nextFrame();
      if (id !== running) return;
      const t = Math.min(1, (performance.now() - start) / kStepMs);
      showAt(step, t);
      if (t === 1) break;
    }
  }
  figure.dataset.motion = "done";
}

$("panel-act").addEventListener("submit", (event) => {
  event.preventDefault();
  const number = Number($("panel-element").value);
  if (Number.isInteger(number) && number >= 1 && number <= 120) act(number);
  else $("panel-motion").textContent = "Give an element number from 1 to 120.";
});

$("panel-from-screen").addEventListener("click", () => {
  const number = runState.element;
  if (number === null) {
    $("panel-motion").textContent =
      "No element is on the screen: the vector representation shows one at a time.";
    return;
  }
  $("panel-element").value = String(number);
  act(number);
});
