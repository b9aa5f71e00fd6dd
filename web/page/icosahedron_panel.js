// The numbered icosahedron of the panel, drawn in the program's oblique view inside the fixed
// cube from -1 to 1, and moved by an element: a proper rotation turns it about the element's
// axis; an improper one is a turn followed by the reflection in the plane perpendicular to the
// axis (Sn), a reflection alone (a mirror) or the inversion through the centre.
const SVG = "http://www.w3.org/2000/svg";
const kLabelDistance = 0.16;
const kTolerance = 1e-6;

const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [
  a[1] * b[2] - a[2] * b[1],
  a[2] * b[0] - a[0] * b[2],
  a[0] * b[1] - a[1] * b[0],
];
const scale = (a, s) => a.map((x) => x * s);
const add = (a, b) => a.map((x, i) => x + b[i]);

// Edges join the nearest pairs of vertices; faces are the triangles of edges.
function edgesAndFaces(vertices) {
  const distance = (i, j) => Math.hypot(...vertices[i].map((x, c) => x - vertices[j][c]));
  const pairs = [];
  for (let i = 0; i < vertices.length; ++i) {
    for (let j = i + 1; j < vertices.length; ++j) pairs.push([i, j, distance(i, j)]);
  }
  const shortest = Math.min(...pairs.map((pair) => pair[2]));
  const edges = pairs.filter((pair) => pair[2] < shortest * 1.01).map(([i, j]) => [i, j]);
  const joined = (i, j) => edges.some(([a, b]) => (a === i && b === j) || (a === j && b === i));
  const faces = [];
  for (const [i, j] of edges) {
    for (let k = j + 1; k < vertices.length; ++k) {
      if (joined(i, k) && joined(j, k)) faces.push([i, j, k]);
    }
  }
  return { edges, faces };
}

function element(name, attributes) {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
  return node;
}

const project = (view, p) => [dot(p, view.right), -dot(p, view.up)];

/// The drawing of the icosahedron at rest, as an SVG element; positionsAt moves it.
export function drawIcosahedron(data) {
  const svg = element("svg", {
    viewBox: "-2 -2 4 4",
    role: "img",
    "aria-label": "An icosahedron inscribed in a cube, its twelve vertices numbered",
  });
  const corners = [];
  for (const x of [-1, 1])
    for (const y of [-1, 1]) for (const z of [-1, 1]) corners.push([x, y, z]);
  corners.forEach((a, i) =>
    corners.forEach((b, j) => {
      const differing = a.filter((x, c) => x !== b[c]).length;
      if (i < j && differing === 1) {
        const [x1, y1] = project(data.view, a);
        const [x2, y2] = project(data.view, b);
        svg.append(element("line", { class: "cube", x1, y1, x2, y2 }));
      }
    }),
  );
  const { edges, faces } = edgesAndFaces(data.vertices);
  const lines = edges.map(() => svg.appendChild(element("line", { class: "edge" })));
  const dots = data.vertices.map((_, v) =>
    svg.appendChild(element("circle", { class: "vertex", r: 0.03, "data-vertex": v + 1 })),
  );
  const labels = data.vertices.map((_, v) => {
    const label = svg.appendChild(element("text", { "data-vertex": v + 1 }));
    label.textContent = String(v + 1);
    return label;
  });
  svg.parts = { edges, faces, lines, dots, labels };
  place(data, svg, data.vertices);
  return svg;
}

// Draws the vertices at `points`: an edge is hidden (dashed) when both faces meeting at it face
// away from the viewer, and each number sits just outside its vertex.
function place(data, svg, points) {
  const { edges, faces, lines, dots, labels } = svg.parts;
  const facing = faces.map(
    (face) =>
      dot(
        face.reduce((sum, v) => add(sum, points[v]), [0, 0, 0]),
        data.view.towardViewer,
      ) > 0,
  );
  const onScreen = points.map((p) => project(data.view, p));
  edges.forEach(([a, b], e) => {
    const visible = faces.some((face, f) => facing[f] && face.includes(a) && face.includes(b));
    const line = lines[e];
    line.setAttribute("class", visible ? "edge" : "hidden");
    line.setAttribute("x1", onScreen[a][0]);
    line.setAttribute("y1", onScreen[a][1]);
    line.setAttribute("x2", onScreen[b][0]);
    line.setAttribute("y2", onScreen[b][1]);
  });
  onScreen.forEach(([x, y], v) => {
    dots[v].setAttribute("cx", x);
    dots[v].setAttribute("cy", y);
    const length = Math.max(Math.hypot(x, y), 1e-9);
    labels[v].setAttribute("x", x + (kLabelDistance * x) / length);
    labels[v].setAttribute("y", y + (kLabelDistance * y) / length);
  });
}

// The axis and angle (0 to pi) of a proper rotation R.
function axisAngle(r) {
  const cosine = Math.max(-1, Math.min(1, (r[0][0] + r[1][1] + r[2][2] - 1) / 2));
  const angle = Math.acos(cosine);
  const sine = Math.sin(angle);
  if (sine > kTolerance) {
    const skew = [r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]];
    return { axis: scale(skew, 1 / (2 * sine)), angle };
  }
  if (cosine > 0) return { axis: [0, 0, 1], angle: 0 };
  // A half turn: R + I = 2 a a^T; its largest column is a multiple of a.
  const column = [0, 1, 2].reduce((best, c) => (r[c][c] > r[best][best] ? c : best), 0);
  const a = [0, 1, 2].map((row) => (r[row][column] + (row === column ? 1 : 0)) / 2);
  return { axis: scale(a, 1 / Math.hypot(...a)), angle: Math.PI };
}

const degrees = (angle) => `${Math.round((angle * 180) / Math.PI)}°`;

/// The steps by which the element with this matrix moves the icosahedron, and their words.
export function motionOf(matrix, determinant) {
  const { axis, angle } = axisAngle(matrix.map((row) => scale(row, determinant)));
  const still = angle < kTolerance;
  const halfTurn = Math.PI - angle < kTolerance;
  if (determinant > 0) {
    if (still) return { steps: [], description: "the identity: nothing moves." };
    return {
      steps: [{ turn: angle, axis }],
      description: `a turn by ${degrees(angle)} about its axis.`,
    };
  }
  if (still) return { steps: [{ invert: true }], description: "the inversion through the centre." };
  const reflect = { reflect: true, axis };
  if (halfTurn) return { steps: [reflect], description: "the reflection in its mirror plane." };
  // -R is the turn by angle + 180° (here angle - 180°) followed by the reflection in the plane
  // perpendicular to the axis.
  const turn = angle - Math.PI;
  return {
    steps: [{ turn, axis }, reflect],
    description: `a turn by ${degrees(turn)} about its axis, then the reflection in the plane perpendicular to it.`,
  };
}

function apply(step, p, t) {
  if (step.invert) return scale(p, 1 - 2 * t);
  if (step.reflect) return add(p, scale(step.axis, -2 * t * dot(step.axis, p)));
  const phi = step.turn * t;
  const a = step.axis;
  return add(
    add(scale(p, Math.cos(phi)), scale(cross(a, p), Math.sin(phi))),
    scale(a, dot(a, p) * (1 - Math.cos(phi))),
  );
}

/// Draws the icosahedron part way through the motion: the steps before `step` done, and
/// `step` itself to the fraction t (0 to 1).
export function positionsAt(data, svg, motion, step, t) {
  const points = data.vertices.map((p) => {
    let q = p;
    motion.steps.forEach((s, i) => {
      if (i < step) q = apply(s, q, 1);
      else if (i === step) q = apply(s, q, t);
    });
    return q;
  });
  place(data, svg, points);
}
