// The page's figures, measured in headless Chromium: load to the launcher visible (cold
// cache), also over a slow shared link with and without the service worker's precache,
// everything the page downloads gzipped, key press to the screen drawn, and the
// longest task after start-up, also during the all-subgroups coset printout of Ih; and the
// longest task on a slow phone (the CPU throttled 4 times) from the launcher's first key to the
// end of that printout.
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import * as h from "../tests/harness.mjs";

const kLoads = 7;
const kKeyPresses = 200;
// A slow shared link (a crowded school network): the server throttles, so the service worker's
// requests share the link with the page's, as they would on the wire.
const kSlowLink = { kbits: 400, roundTrip: 400 };
const kSlowLoads = 3;

const kSlowPhoneThrottling = 4;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(2)} ms`;

// When the frame that shows the launcher began: marked in that frame, which may follow the
// launcher's drawing by a moment.
async function launcherVisible(page) {
  const mark = await page.waitForFunction(
    () => performance.getEntriesByName("launcher-visible")[0]?.startTime,
    { polling: 10 },
  );
  return mark.jsonValue();
}

// Milliseconds from navigation to the launcher visible, in a fresh context with the cache off.
async function loadToLauncher(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    await page.goto(url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM", 60000);
    return await launcherVisible(page);
  } finally {
    await context.close();
  }
}

// The median load to the launcher over the slow link, from a server that hides `hidden`.
async function slowLoad(browser, hidden) {
  const slow = await h.serve(h.siteDir, { link: kSlowLink, hidden });
  try {
    const loads = [];
    for (let i = 0; i < kSlowLoads; ++i) loads.push(await loadToLauncher(browser, slow.url));
    return median(loads);
  } finally {
    await slow.stop();
  }
}

// Watches the program's slices, each from the time it resumes to the time it hands the browser
// a turn or waits for a key, and the browser's tasks of 50 ms or more, in window.bench.
function watchTasks() {
  const hooks = window.icosahedralProbe.contract;
  const bench = (window.bench = {
    slices: [],
    longTasks: [],
    keyTimes: [],
    resumedAt: performance.now(),
  });
  const timed = (name) => {
    const original = hooks[name];
    hooks[name] = (...args) => {
      bench.slices.push(performance.now() - bench.resumedAt);
      return original(...args).then((value) => {
        bench.resumedAt = performance.now();
        return value;
      });
    };
  };
  timed("giveTurn");
  timed("nextKey");
  document.addEventListener("keydown", (event) => bench.keyTimes.push(event.timeStamp), true);
  new PerformanceObserver((list) =>
    bench.longTasks.push(...list.getEntries().map((e) => e.duration)),
  ).observe({ type: "longtask" });
}

// From the main menu, the all-subgroups coset printout of Ih, to its end.
async function printAllCosets(page, timeout) {
  await h.type(page, "82\r");
  await h.waitForText(page, "FOR ALL SUBGROUPS", timeout);
  await h.type(page, "22");
  await h.waitForText(page, "1) CHOOSE ANOTHER POINT GROUP", timeout);
  await h.idle(page, timeout);
}

// The program's longest slice and the browser's long tasks on a slow phone, from the
// launcher's first key (which loads and checks the tables) to the end of the coset printout.
async function slowPhoneStart(browser, url) {
  const page = await h.open(browser, url);
  try {
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: kSlowPhoneThrottling });
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM", 60000);
    await h.idle(page, 60000);
    await page.evaluate(watchTasks);
    await h.type(page, "1");
    await h.waitForText(page, "press any key to continue", 60000);
    await h.type(page, " ");
    await h.waitForRow(page, 1, "                              MAIN MENU", 60000);
    await printAllCosets(page, 240000);
    return await page.evaluate(() => window.bench);
  } finally {
    await page.close();
  }
}

const server = await h.serve();
const browser = await h.launch();
try {
  const slowWithWorker = await slowLoad(browser, []);
  const slowWithoutWorker = await slowLoad(browser, ["service_worker.js"]);

  // Load time, each in a fresh context with the cache off.
  const loads = [];
  let downloaded = [];
  for (let i = 0; i < kLoads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    await page.goto(server.url);
    await h.waitForRow(page, 8, "1) RUN THE PROGRAM");
    loads.push(await launcherVisible(page));
    downloaded = await page.evaluate(() => [
      location.href,
      ...performance.getEntriesByType("resource").map((r) => r.name),
    ]);
    await context.close();
  }

  // Everything the page fetched up to the launcher, as a server sending gzip would send it,
  // under the names of the sources where the site's name carries a hash.
  const sourceNames = Object.fromEntries(
    Object.entries(JSON.parse(fs.readFileSync(h.siteNamesFile, "utf8"))).map(([a, b]) => [b, a]),
  );
  let gzipTotal = 0;
  const files = [];
  for (const url of downloaded) {
    const name = new URL(url).pathname.replace(/^\/+/, "") || "index.html";
    const bytes = fs.readFileSync(path.join(h.siteDir, name));
    const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
    gzipTotal += gzipped;
    files.push(`${sourceNames[name] ?? name} ${(gzipped / 1024).toFixed(1)} KB`);
  }

  // The rest in one page: the program's slices are timed from each time it resumes to each
  // time it hands the browser a turn or waits for a key.
  const page = await h.open(browser, server.url);
  await page.evaluate(watchTasks);
  await h.toMainMenu(page);
  await page.evaluate(() => {
    window.bench.slices = [];
    window.bench.longTasks = [];
  });

  // Key press to drawn: option 9 redraws the whole main menu.
  const latencies = [];
  for (let i = 0; i < kKeyPresses; ++i) {
    await page.keyboard.press("9");
    await h.idle(page);
    latencies.push(
      await page.evaluate(() => window.icosahedralProbe.lastDrawn - window.bench.keyTimes.at(-1)),
    );
  }

  await printAllCosets(page, 60000);
  const { slices, longTasks } = await page.evaluate(() => window.bench);
  const printed = await page.$eval("#printer-count", (e) => e.textContent);
  const slow = await slowPhoneStart(browser, server.url);
  const tasksOver50 = (tasks) => (tasks.length ? tasks.map(ms).join(", ") : "none");

  console.log(
    `page load to launcher visible (cold cache, ${kLoads} loads): median ${ms(median(loads))}, ` +
      `worst ${ms(Math.max(...loads))}`,
  );
  console.log(
    `page load to launcher visible over a shared ${kSlowLink.kbits} kbit/s link with ` +
      `${kSlowLink.roundTrip} ms round trips (gzip, ${kSlowLoads} loads): median ` +
      `${ms(slowWithWorker)} with the service worker's precache, ` +
      `${ms(slowWithoutWorker)} without a service worker`,
  );
  console.log(
    `downloaded to the launcher: ${(gzipTotal / 1024).toFixed(1)} KB gzip (${files.join(", ")})`,
  );
  console.log(
    `key press to screen drawn (${kKeyPresses} presses): median ${ms(median(latencies))}, ` +
      `worst ${ms(Math.max(...latencies))}`,
  );
  console.log(
    `longest program task after start-up, with the all-subgroups coset printout of Ih ` +
      `(${printed}): ${ms(Math.max(...slices))}; browser tasks over 50 ms: ` +
      tasksOver50(longTasks),
  );
  console.log(
    `at ${kSlowPhoneThrottling}x CPU throttling, from the launcher's first key to the end of ` +
      `that printout: longest program task ${ms(Math.max(...slow.slices))}; browser tasks ` +
      `over 50 ms: ${tasksOver50(slow.longTasks)}`,
  );
} finally {
  await browser.close();
  await server.close();
}
