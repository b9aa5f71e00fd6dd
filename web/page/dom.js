// What every module of the page builds its part of the page with.

/// The element of the page with this id.
export const $ = (id) => document.getElementById(id);

/// A table captioned `caption`: a header row of `headings`, then a row for each array of
/// `rows`, whose first cell heads its row. A cell holds its text, or the node given for it.
export function dataTable(caption, headings, rows) {
  const table = document.createElement("table");
  table.createCaption().textContent = caption;
  const head = table.createTHead().insertRow();
  for (const heading of headings) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = heading;
    head.append(cell);
  }
  const body = table.createTBody();
  for (const cells of rows) {
    const row = body.insertRow();
    cells.forEach((content, i) => {
      let cell;
      if (i === 0) {
        cell = row.appendChild(document.createElement("th"));
        cell.scope = "row";
      } else {
        cell = row.insertCell();
      }
      if (content instanceof Node) cell.append(content);
      else cell.textContent = String(content);
    });
  }
  return table;
}
