// The drawing of the numbered icosahedron inside the fixed cube from -1 to 1, in the program's
// oblique view: the viewer's page shows it at rest, the panel moves it. What is drawn (where
// each vertex lands, which edges are hidden) comes from the view the WebAssembly module gives
// for the vertices where they are; this file only lays it out as SVG.
const SVG = "http://www.w3.org/2000/svg";
const kLabelDistance = 0.16;

/// The view of the icosahedron that `module` (the print view's or the panel's) gives for the
/// vertices at `positions` ([x, y, z] for vertices 1..12), or at rest without them: the
/// positions, the vertices as drawn, the edges [a, b, hidden] and the cube's edges.
export function icosahedronView(module, positions = null) {
  let address = 0;
  if (positions) {
    address = module._malloc(positions.length * 3 * Float64Array.BYTES_PER_ELEMENT);
    module.HEAPF64.set(positions.flat(), address / Float64Array.BYTES_PER_ELEMENT);
  }
  try {
    const view = JSON.parse(module.UTF8ToString(module._ico_icosahedron_view(address)));
    // Coordinates arrive as decimal text, y pointing up.
    const point = ([x, y]) => [Number(x), -Number(y)];
    return {
      positions: view.positions.map((p) => p.map(Number)),
      vertices: view.vertices.map(point),
      edges: view.edges,
      cube: view.cube.map(([from, to]) => [point(from), point(to)]),
    };
  } finally {
    if (address) module._free(address);
  }
}

function element(name, attributes = {}) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  return node;
}

/// The drawing of `view`, as an SVG element; placeIcosahedron moves it to another view.
export function drawIcosahedron(view) {
  const svg = element("svg", {
    viewBox: "-2 -2 4 4",
    role: "img",
    "aria-label": "An icosahedron inscribed in a cube, its twelve vertices numbered",
  });
  for (const [[x1, y1], [x2, y2]] of view.cube) {
    svg.append(element("line", { class: "cube", x1, y1, x2, y2 }));
  }
  const lines = view.edges.map(() => svg.appendChild(element("line")));
  const dots = view.vertices.map((_, v) =>
    svg.appendChild(element("circle", { class: "vertex", r: 0.03, "data-vertex": v + 1 })),
  );
  const labels = view.vertices.map((_, v) => {
    const label = svg.appendChild(element("text", { "data-vertex": v + 1 }));
    label.textContent = String(v + 1);
    return label;
  });
  svg.parts = { lines, dots, labels };
  placeIcosahedron(svg, view);
  return svg;
}

/// Moves the drawing `svg` to `view`: the hidden edges dashed and drawn first, so that the
/// visible ones lie over them, and each number just outside its vertex, away from the centre.
export function placeIcosahedron(svg, view) {
  const { lines, dots, labels } = svg.parts;
  const order = [...view.edges.keys()].sort((e, f) => view.edges[f][2] - view.edges[e][2]);
  for (const e of order) {
    const [a, b, hidden] = view.edges[e];
    const [x1, y1] = view.vertices[a - 1];
    const [x2, y2] = view.vertices[b - 1];
    const line = lines[e];
    line.setAttribute("class", hidden ? "hidden" : "edge");
    line.setAttribute("x1", x1);
    line.setAttribute("y1", y1);
    line.setAttribute("x2", x2);
    line.setAttribute("y2", y2);
    svg.insertBefore(line, dots[0]);
  }
  view.vertices.forEach(([x, y], v) => {
    dots[v].setAttribute("cx", x);
    dots[v].setAttribute("cy", y);
    const length = Math.max(Math.hypot(x, y), 1e-9);
    labels[v].setAttribute("x", x + (kLabelDistance * x) / length);
    labels[v].setAttribute("y", y + (kLabelDistance * y) / length);
  });
}
