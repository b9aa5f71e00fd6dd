// What the panel shows: the numbered icosahedron, the numbering scheme of the elements in both
// notations, an element moving the icosahedron, and (tables_panel.js) the chemist's tables.
import { $, dataTable } from "./dom.js";
import { drawIcosahedron, motionOf, positionsAt } from "./icosahedron_panel.js";
import { panelElements } from "./panel_module.js";
import { runState } from "./runs.js";
import "./tables_panel.js";

const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");

let panelData = null;
function loadPanelData() {
  if (!panelData) {
    panelData = panelElements().then(parsePanelData);
    panelData.catch(() => (panelData = null)); // a later opening tries again
  }
  return panelData;
}

// Coordinates arrive as decimal text.
function parsePanelData(data) {
  const vector = (entries) => entries.map(Number);
  return {
    view: {
      right: vector(data.view.right),
      up: vector(data.view.up),
      towardViewer: vector(data.view.towardViewer),
    },
    vertices: data.vertices.map(vector),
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

let shown = null; // {data, svg} once the panel is drawn
let running = 0; // the motion under way; a new one stops the old

/// Draws the panel once its module has answered, or says why it cannot.
export async function showPanel() {
  try {
    const data = await loadPanelData();
    if (!shown) {
      const svg = drawIcosahedron(data);
      $("panel-icosahedron").replaceChildren(svg);
      $("panel-elements").replaceChildren(elementTable(data.elements));
      $("panel-loading").hidden = true;
      shown = { data, svg };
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
  const { data, svg } = shown;
  const element = data.elements[number - 1];
  const motion = motionOf(element.matrix, element.determinant);
  const id = ++running;
  const figure = $("panel-icosahedron");
  figure.dataset.motion = "moving";
  $("panel-motion").textContent =
    `${number}: ${element.international} (${element.schoenflies}): ${motion.description}`;
  positionsAt(data, svg, motion, 0, 0);
  for (let step = 0; step < motion.steps.length; ++step) {
    if (reducedMotion.matches) {
      await wait(kReducedHoldMs);
      if (id !== running) return;
      positionsAt(data, svg, motion, step, 1);
      continue;
    }
    const start = performance.now();
    for (;;) {
      await nextFrame();
      if (id !== running) return;
      const t = Math.min(1, (performance.now() - start) / kStepMs);
      positionsAt(data, svg, motion, step, t);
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
