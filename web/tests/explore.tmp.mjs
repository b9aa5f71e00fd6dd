import * as h from "./harness.mjs";
const server = await h.serve();
const browser = await h.launch();
const page = await h.open(browser, server.url);
await h.toMainMenu(page);
for (const keys of process.argv.slice(2)) {
  await h.type(page, keys.replace(/\\r/g, "\r"));
  await h.idle(page);
  console.log("---- after " + JSON.stringify(keys));
  console.log((await h.rows(page)).map(r=>r.trimEnd()).join("\n"));
}
console.log(page.errors, await page.evaluate(() => window.icosahedralPage.beeps));
await browser.close(); await server.close();
