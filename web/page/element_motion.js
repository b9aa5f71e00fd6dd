// How an element of Ih moves the icosahedron, step by step, for the panel to show: a proper
// rotation turns it about the element's axis; an improper one is a turn followed by the
// reflection in the plane perpendicular to the axis (Sn), a reflection alone (a mirror) or the
// inversion through the centre.
const kTolerance = 1e-6;

const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [
  a[1] * b[2] - a[2] * b[1],
  a[2] * b[0] - a[0] * b[2],
  a[0] * b[1] - a[1] * b[0],
];
const scale = (a, s) => a.map((x) => x * s);
const add = (a, b) => a.map((x, i) => x + b[i]);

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

/// Where the vertices at `positions` are part way through the motion: the steps before `step`
/// done, and `step` itself to the fraction t (0 to 1).
export function positionsDuring(positions, motion, step, t) {
  return positions.map((p) => {
    let q = p;
    motion.steps.forEach((s, i) => {
      if (i < step) q = apply(s, q, 1);
      else if (i === step) q = apply(s, q, t);
    });
    return q;
  });
}
