// The script of a WebAssembly module the page loads only when it is first needed.

/// Loads the script `src` once `global` (the module's factory it defines) is missing; rejects
/// with `failure` when the script cannot be loaded.
export function moduleScript(src, global, failure) {
  if (window[global]) return Promise.resolve(window[global]);
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = src;
    script.onload = () => resolve(window[global]);
    script.onerror = () => reject(new Error(failure));
    document.head.appendChild(script);
  });
}
