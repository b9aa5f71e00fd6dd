// The panel's WebAssembly module (the program's own tables and matrices, and the chemist's
// tables of icosahedral-tables), loaded with the data file the first time the panel needs it.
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

// A JSON answer of the module; its {"error"} becomes an exception.
function answer(text) {
  const data = JSON.parse(text);
  if (data.error) throw new Error(data.error);
  return data;
}

/// The elements and the icosahedron, as JSON.
export async function panelElements() {
  const module = await panelModule();
  return answer(module.UTF8ToString(module._ico_panel_elements()));
}

// The text a function of the module returns for `text`.
function call(module, name, text) {
  const size = module.lengthBytesUTF8(text) + 1;
  const address = module._malloc(size);
  module.stringToUTF8(text, address, size);
  try {
    return module.UTF8ToString(module[name](address));
  } finally {
    module._free(address);
  }
}

/// What icosahedral-tables answers to `commandLine` with --format json, and `exact`, which writes
/// an exact value {a, b} (a + b√5) as the program's tables do.
export async function tablesReport(commandLine) {
  const module = await panelModule();
  return {
    answer: answer(call(module, "_ico_panel_report", `${commandLine} --format json`)),
    exact: ({ a, b }) => call(module, "_ico_panel_exact_text", `(${a})+(${b})*√5`),
  };
}

/// The drawing icosahedral-tables makes for `commandLine` with --format svg, as SVG text.
export async function tablesDrawing(commandLine) {
  const module = await panelModule();
  const text = call(module, "_ico_panel_report", `${commandLine} --format svg`);
  if (!text.startsWith("<")) answer(text); // {"error": ...}
  return text;
}
