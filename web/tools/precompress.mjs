// Writes a gzip and a Brotli copy beside each file of the site that compresses (the page, its
// scripts, the WebAssembly, the data file), for static hosts that serve precompressed files.
//   node precompress.mjs SITE_DIR
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const [site] = process.argv.slice(2);
const kCompressed = new Set([".html", ".css", ".js", ".wasm", ".DTA"]);

for (const name of fs.readdirSync(site)) {
  if (!kCompressed.has(path.extname(name))) continue;
  const bytes = fs.readFileSync(path.join(site, name));
  fs.writeFileSync(path.join(site, `${name}.gz`), zlib.gzipSync(bytes, { level: 9 }));
  fs.writeFileSync(
    path.join(site, `${name}.br`),
    zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }),
  );
}
