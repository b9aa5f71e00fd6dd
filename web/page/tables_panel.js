// The chemist's tables in the panel, as icosahedral-tables gives them: the classes, the
// character table, the class-level subgroup lattice (its drawing, and a table that says the same
// in words), and the correlation table of a chosen subgroup entry, each an HTML table with exact
// entries. Computed when the section opens.
import { $, dataTable } from "./dom.js";
import { tablesReport, tablesReportAndDrawing } from "./panel_module.js";

// A table in a region of its own, which scrolls when the table is wide and which the keyboard
// reaches.
function table(caption, headings, rows) {
  const region = document.createElement("div");
  region.className = "panel-table";
  region.setAttribute("role", "region");
  region.setAttribute("aria-label", caption);
  region.tabIndex = 0;
  region.append(dataTable(caption, headings, rows));
  return region;
}

// A table with a button that shows it alone on the projector; `address` names it there. The
// button asks by an event, so that the projector's view, part of the first load, and the
// tables, loaded later, share no module of their own.
function presentable(region, address) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "panel-present";
  button.textContent = "Present this table";
  button.setAttribute("aria-label", `Present this table: ${region.getAttribute("aria-label")}`);
  button.addEventListener("click", () =>
    document.dispatchEvent(new CustomEvent("present", { detail: `table/${address}` })),
  );
  const part = document.createElement("div");
  part.append(button, region);
  return part;
}

const className = (c) => c.name;

function classesTable(classes) {
  return table(
    "The classes",
    ["Class", "Size", "Order", "Elements"],
    classes.map((c) => [c.name, c.size, c.order, c.elements.join(", ")]),
  );
}

// The group's name heads the column of its irreducible representations, as chemists write it.
function characterTable(group, { classes, irreps }) {
  return table(
    `The character table of ${group}`,
    [group, ...classes.map(className)],
    irreps.map((irrep) => [irrep.name, ...irrep.values.map((value) => value.text)]),
  );
}

function correlationTable(group, answer) {
  const own = answer.table.irreps.map((irrep) => irrep.name);
  return table(
    `${group} correlated with entry ${answer.entry} (${answer.type})`,
    [group, ...own],
    Object.entries(answer.correlation).map(([irrep, parts]) => [
      irrep,
      ...own.map((name) => parts[name] ?? 0),
    ]),
  );
}

// The correlation table of the entry, then the character table of its type; the focus goes to
// the correlation table, brought into view wherever the panel sits (below the screen, or a
// column of its own that scrolls).
async function showCorrelation(group, entry) {
  const status = $("panel-tables-status");
  try {
    const answer = await tablesReport(`correlate ${group} ${entry}`);
    const heading = `Entry ${answer.entry}, ${answer.names.international} (${answer.names.schoenflies}), of type ${answer.type}`;
    const correlation = correlationTable(group, answer);
    $("panel-correlation").replaceChildren(
      presentable(correlation, `correlation/${group}/${answer.entry}`),
      characterTable(answer.type, answer.table),
    );
    status.textContent = `${heading}. ${answer.axes}`;
    correlation.scrollIntoView({ block: "start" });
    correlation.focus({ preventScroll: true });
  } catch (error) {
    $("panel-correlation").replaceChildren();
    status.textContent = error.message;
  }
}

// How a class reads: "D5, order 10, 6 entries".
function classWords(group, node) {
  const count = node.entries.length;
  const entries =
    node.entries[0] === 0
      ? `the whole group ${group}`
      : `${count} ${count === 1 ? "entry" : "entries"}`;
  return `${node.type}, order ${node.order}, ${entries}`;
}

// Choosing a class lists its entries and opens the correlation table of its first entry; the
// whole group has none of its own.
function chooseClass(group, node) {
  for (const box of document.querySelectorAll("#panel-characters [data-class]")) {
    box.setAttribute("aria-current", String(box.dataset.class === String(node.class)));
  }
  const whole = node.entries[0] === 0;
  $("panel-lattice-choice").textContent = whole
    ? `${classWords(group, node)}.`
    : `${classWords(group, node)}: ${node.entries.join(", ")}.`;
  if (whole) {
    $("panel-correlation").replaceChildren();
    $("panel-tables-status").textContent =
      `${group} itself has no correlation table: choose a class of smaller subgroups.`;
    return;
  }
  $("panel-entry").value = String(node.entries[0]);
  showCorrelation(group, node.entries[0]);
}

// The class-level lattice as icosahedral-tables draws it, at the size that makes its labels
// about 0.8rem (the region scrolls), each box a button that chooses its class; a button shows
// the whole drawing in the panel's width instead.
function latticeDrawing(group, lattice, svgText) {
  const parsed = new DOMParser().parseFromString(svgText, "image/svg+xml").documentElement;
  if (parsed.localName !== "svg") throw new Error("The lattice drawing could not be read.");
  const drawing = document.importNode(parsed, true);
  const title = `The subgroup lattice of ${group} drawn, one box per class of conjugate subgroups`;
  const region = document.createElement("div");
  region.className = "panel-lattice";
  region.setAttribute("role", "region");
  region.setAttribute("aria-label", title);
  const [, , width] = drawing.getAttribute("viewBox").split(" ").map(Number);
  const labelSize = Number(drawing.querySelector('[id^="node-"] text').getAttribute("font-size"));
  drawing.removeAttribute("height");
  drawing.removeAttribute("width");
  // On a touch screen each box is also a target of 44 px at least.
  const boxHeight = Number(drawing.querySelector('[id^="node-"] rect').getAttribute("height"));
  const byLabels = `${(width * 0.8) / labelSize}rem`;
  const readable = matchMedia("(pointer: coarse)").matches
    ? `max(${byLabels}, ${(width * 44) / boxHeight}px)`
    : byLabels;
  drawing.style.width = readable;
  drawing.setAttribute("role", "group");
  drawing.setAttribute("aria-label", title);
  for (const node of lattice.nodes) {
    const box = drawing.getElementById(`node-${node.class}`);
    box.removeAttribute("id");
    box.dataset.class = String(node.class);
    box.setAttribute("role", "button");
    // Named by what it shows first, so that a spoken name matches the visible one.
    const shows = [...box.querySelectorAll("text")].map((line) => line.textContent).join(" ");
    box.setAttribute("aria-label", `${shows}, order ${node.order}`);
    box.tabIndex = 0;
    box.addEventListener("click", () => chooseClass(group, node));
    box.addEventListener("keydown", (event) => {
      if (event.key !== "Enter" && event.key !== " ") return;
      event.preventDefault();
      chooseClass(group, node);
    });
  }
  region.append(drawing);
  // Or the whole drawing in the panel's width: its labels too small to read, its shape plain.
  const whole = document.createElement("button");
  whole.type = "button";
  whole.className = "panel-lattice-whole";
  whole.textContent = "The whole drawing at once";
  whole.setAttribute("aria-pressed", "false");
  whole.addEventListener("click", () => {
    const fit = whole.getAttribute("aria-pressed") !== "true";
    whole.setAttribute("aria-pressed", String(fit));
    drawing.style.width = fit ? "100%" : readable;
  });
  const part = document.createElement("div");
  part.append(whole, region);
  return part;
}

function latticeTable(group, lattice) {
  const above = (node) =>
    lattice.edges
      .filter(([lower]) => lower === node.class)
      .map(([, upper]) => lattice.nodes.find((n) => n.class === upper).type);
  return table(
    `The subgroup lattice of ${group}, one node per class of conjugate subgroups`,
    ["Type", "Order", "Entries", "Lies just below"],
    lattice.nodes.map((node) => {
      const choose = document.createElement("button");
      choose.type = "button";
      choose.textContent = node.type;
      choose.setAttribute(
        "aria-label",
        node.entries[0] === 0
          ? `${node.type}: the whole group`
          : `${node.type}: its entries, and the correlation table of entry ${node.entries[0]}`,
      );
      choose.addEventListener("click", () => chooseClass(group, node));
      return [choose, node.order, node.entries.join(", "), above(node).join(", ")];
    }),
  );
}

let shownGroup = null;
async function showTables() {
  const group = $("panel-group").value;
  if (shownGroup === group) return;
  const status = $("panel-tables-status");
  status.textContent = `Computing the tables of ${group}…`;
  try {
    const characters = await tablesReport(`characters ${group}`);
    const { report: lattice, drawing } = await tablesReportAndDrawing(`lattice ${group} --classes`);
    const choice = document.createElement("p");
    choice.id = "panel-lattice-choice";
    choice.setAttribute("aria-live", "polite");
    $("panel-characters").replaceChildren(
      presentable(classesTable(characters.classes), `classes/${group}`),
      presentable(characterTable(group, characters), `characters/${group}`),
      latticeDrawing(group, lattice, drawing),
      choice,
      latticeTable(group, lattice),
    );
    $("panel-correlation").replaceChildren();
    status.textContent = "";
    shownGroup = group;
  } catch (error) {
    status.textContent = error.message;
  }
}

$("panel-tables").addEventListener("toggle", () => {
  if ($("panel-tables").open) showTables();
});
$("panel-group").addEventListener("change", showTables);
$("panel-correlate").addEventListener("submit", (event) => {
  event.preventDefault();
  showTables().then(() => showCorrelation($("panel-group").value, $("panel-entry").value));
});

const kGroups = ["I", "Ih"];

/// One of the tables alone, for the projector, by its address: "classes/G", "characters/G" or
/// "correlation/G/entry", G one of I and Ih.
export async function presentedTable(address) {
  const [kind, group, entry, ...rest] = address.split("/");
  const known = kGroups.includes(group) && rest.length === 0;
  if (known && entry === undefined && kind === "classes") {
    return classesTable((await tablesReport(`characters ${group}`)).classes);
  }
  if (known && entry === undefined && kind === "characters") {
    return characterTable(group, await tablesReport(`characters ${group}`));
  }
  if (known && kind === "correlation" && /^[1-9][0-9]*$/.test(entry ?? "")) {
    return correlationTable(group, await tablesReport(`correlate ${group} ${entry}`));
  }
  throw new Error(`No table of the panel is called "${address}".`);
}
