// The chemist's tables in the panel, as icosahedral-tables gives them: the classes, the
// character table, the class-level subgroup lattice, and the correlation table of a chosen
// subgroup entry, each an HTML table with exact entries. Computed when the section opens.
import { tablesReport } from "./panel_module.js";

const $ = (id) => document.getElementById(id);

// A table of `rows` under `headings`; a first cell of each row heads it. Wide tables scroll in a
// region of their own, which the keyboard reaches.
function table(caption, headings, rows) {
  const region = document.createElement("div");
  region.className = "panel-table";
  region.setAttribute("role", "region");
  region.setAttribute("aria-label", caption);
  region.tabIndex = 0;
  const element = region.appendChild(document.createElement("table"));
  element.createCaption().textContent = caption;
  const head = element.createTHead().insertRow();
  for (const heading of headings) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = heading;
    head.append(cell);
  }
  const body = element.createTBody();
  for (const cells of rows) {
    const row = body.insertRow();
    cells.forEach((content, i) => {
      const cell = i === 0 ? document.createElement("th") : row.insertCell();
      if (i === 0) {
        cell.scope = "row";
        row.append(cell);
      }
      if (content instanceof Node) cell.append(content);
      else cell.textContent = String(content);
    });
  }
  return region;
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
function characterTable(group, { classes, irreps }, exact) {
  return table(
    `The character table of ${group}`,
    [group, ...classes.map(className)],
    irreps.map((irrep) => [irrep.name, ...irrep.values.map(exact)]),
  );
}

async function showCorrelation(group, entry) {
  const status = $("panel-tables-status");
  try {
    const { answer, exact } = await tablesReport(`correlate ${group} ${entry}`);
    const own = answer.table.irreps.map((irrep) => irrep.name);
    const heading = `Entry ${answer.entry}, ${answer.names.international} (${answer.names.schoenflies}), of type ${answer.type}`;
    $("panel-correlation").replaceChildren(
      characterTable(answer.type, answer.table, exact),
      table(
        `${group} correlated with entry ${answer.entry} (${answer.type})`,
        [group, ...own],
        Object.entries(answer.correlation).map(([irrep, parts]) => [
          irrep,
          ...own.map((name) => parts[name] ?? 0),
        ]),
      ),
    );
    status.textContent = `${heading}. ${answer.axes}`;
  } catch (error) {
    $("panel-correlation").replaceChildren();
    status.textContent = error.message;
  }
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
        `${node.type}: its entries, and the correlation table of entry ${node.entries[0]}`,
      );
      choose.addEventListener("click", () => {
        $("panel-entry").value = String(node.entries[0]);
        showCorrelation(group, node.entries[0]);
      });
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
    const { answer: characters, exact } = await tablesReport(`characters ${group}`);
    const { answer: lattice } = await tablesReport(`lattice ${group} --classes`);
    $("panel-characters").replaceChildren(
      classesTable(characters.classes),
      characterTable(group, characters, exact),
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
