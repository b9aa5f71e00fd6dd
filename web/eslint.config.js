// The lint of the page's modules, the JavaScript library the program links, and the tests,
// tools and benchmark that run under Node.
import js from "@eslint/js";
import globals from "globals";

export default [
  { ignores: ["node_modules/"] },
  js.configs.recommended,
  {
    files: ["page/**/*.js"],
    languageOptions: { sourceType: "module", globals: globals.browser },
  },
  {
    files: ["page/service_worker.js"],
    languageOptions: { sourceType: "script", globals: globals.serviceworker },
  },
  {
    // Emscripten's library format: the functions run inside the module, beside its runtime.
    files: ["src/**/*.js"],
    languageOptions: {
      sourceType: "script",
      globals: {
        mergeInto: "readonly",
        LibraryManager: "readonly",
        Module: "readonly",
        HEAPU8: "readonly",
        UTF8ToString: "readonly",
        Asyncify: "readonly",
        setTimeout: "readonly",
      },
    },
  },
  {
    // Node scripts whose page.evaluate callbacks run in the browser.
    files: ["**/*.mjs", "eslint.config.js"],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
