// The panel's WebAssembly module (the program's own tables and matrices, and the chemist's
// tables of icosahedral-tables), loaded with the data file the first time the panel needs it.
// Each request is one call of the module, its answer one JSON text.
import { dataFileBytes } from "./data_file.js";
import { moduleScript } from "./module_script.js";

let loading = null;

/// The module, its data file written where the tables are read from.
export function panelModule() {
  if (!loading) {
    loading = Promise.all([
      moduleScript(
        "icosahedral-panel.js",
        "createIcosahedralPanel",
        "The panel could not be loaded.",
      ).then((create) => create()),
      dataFileBytes(),
    ]).then(([module, bytes]) => {
      module.FS.writeFile("/MTABLE.DTA", bytes);
      return module;
    });
    loading.catch(() => (loading = null)); // a later opening tries again
  }
  return loading;
}

// The answer of the module's function `name` for `text` (none when absent), its {"error"} an
// exception.
async function request(name, text) {
  const module = await panelModule();
  let answer;
  if (text === undefined) {
    answer = module.UTF8ToString(module[name]());
  } else {
    const size = module.lengthBytesUTF8(text) + 1;
    const address = module._malloc(size);
    module.stringToUTF8(text, address, size);
    try {
      answer = module.UTF8ToString(module[name](address));
    } finally {
      module._free(address);
    }
  }
  const data = JSON.parse(answer);
  if (data.error) throw new Error(data.error);
  return data;
}

/// The elements and the icosahedron.
export const panelElements = () => request("_ico_panel_elements");

/// What icosahedral-tables answers to `commandLine` with --format json; each exact value in it
/// carries the text the program's tables write for it.
export const tablesReport = (commandLine) =>
  request("_ico_panel_report", `${commandLine} --format json`);

/// What icosahedral-tables answers to `commandLine` with --format json, and its drawing (SVG
/// text), as {report, drawing}.
export const tablesReportAndDrawing = (commandLine) =>
  request("_ico_panel_report_and_drawing", commandLine);
