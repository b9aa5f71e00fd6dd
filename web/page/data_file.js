// The data file MTABLE.DTA: inside the page when it is one self-contained file, else beside it
// on the site.
import { $ } from "./dom.js";

/// The data file's bytes; throws when the site has none.
export async function dataFileBytes() {
  const embedded = $("mtable-data");
  if (embedded) return new TextEncoder().encode(embedded.textContent);
  const response = await fetch("MTABLE.DTA");
  if (!response.ok) throw new Error("The data file MTABLE.DTA could not be loaded.");
  return new Uint8Array(await response.arrayBuffer());
}
