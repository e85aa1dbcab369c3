// The browser build's measures, in Debian's Chromium (headless, software WebGL), after
// scripts/web.sh: start-up on a first and a cached visit, frame times on a 14-bottle board with a
// pour in flight, and the program's heap over autoplayed levels. The transfer of a first visit is
// tools/web/transfer.py's. Usage (from tests/web, where playwright-core is installed):
//   node ../../tools/web/bench.mjs [--starts N] [--levels N]
import {
  findObject, launchBrowser, phoneContext, scene, serveSite, tapBottle, waitForLine, watchConsole,
} from '../../tests/web/harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? Number(args[at + 1]) : fallback;
};
const STARTS = option('--starts', 5);
const LEVELS = option('--levels', 50);
const QUERY = 'ad-sdk=never-ready&now=2027-03-10T10:00';

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const round = (v) => Math.round(v);

async function playableAt(page) {
  await waitForLine(page, /\[launch\] playable/, 30000);
  return page.evaluate(() => window.drovakPlayableAt);
}

async function startTimes(browser, url) {
  const first = [];
  const cached = [];
  for (let i = 0; i < STARTS; ++i) {
    const context = await phoneContext(browser);
    const page = await context.newPage();
    watchConsole(page);
    await page.goto(url + '?' + QUERY);
    first.push(await playableAt(page));
    // The service worker holds the whole build once it is active; the next visit is a cached one.
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    const again = await context.newPage();
    watchConsole(again);
    await page.close();
    await again.goto(url + '?' + QUERY);
    cached.push(await playableAt(again));
    await context.close();
  }
  return { first, cached };
}

async function frameTimes(browser, url) {
  const context = await phoneContext(browser);
  await context.addInitScript(() => {
    // A 14-bottle level of the last band; the wait keeps the scenario (and so the game) going.
    window.drovakScript = 'level 990\nwait 600s\n';
    window.drovakEnv = { DROVAK_TRACE_FRAMES: 60 };
  });
  const page = await context.newPage();
  watchConsole(page);
  await page.goto(url + '?' + QUERY);
  await waitForLine(page, /\[launch\] playable/, 30000);
  await page.waitForTimeout(2500);
  const bottles = (await scene(page)).objects.filter((o) => /\/PipeManager\/Pipe\d+$/.test(o.path) && o.active).length;
  // Frames as the page sees them, while pours are in flight (a bottle lifted, then poured, over
  // and over between the first bottles that take each other's colours).
  await page.evaluate(() => {
    window.drovakFrames = [];
    let last = performance.now();
    const tick = (now) => {
      window.drovakFrames.push(now - last);
      last = now;
      if (window.drovakFrames.length < 100000) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  const traceFrom = page.lines.length;
  const end = Date.now() + 8000;
  for (let i = 0; Date.now() < end; ++i) {
    await tapBottle(page, i % bottles);
    await tapBottle(page, (i + 1 + Math.floor(i / bottles)) % bottles);
    await page.waitForTimeout(150);
  }
  const frames = await page.evaluate(() => window.drovakFrames.slice(5));
  const traces = page.lines.slice(traceFrom).filter((l) => /\[frames\]|frame/.test(l) && /ms/.test(l));
  await context.close();
  const sorted = [...frames].sort((a, b) => a - b);
  return {
    bottles,
    frames: frames.length,
    p50: sorted[Math.floor(sorted.length * 0.5)],
    p95: sorted[Math.floor(sorted.length * 0.95)],
    max: sorted[sorted.length - 1],
    traces: traces.slice(-4),
  };
}

async function heapOverLevels(browser, url) {
  const context = await phoneContext(browser);
  const page = await context.newPage();
  watchConsole(page);
  await page.goto(url + '?' + QUERY + '&autoplay=' + LEVELS);
  await waitForLine(page, /\[launch\] playable/, 30000);
  const samples = [];
  let level = 0;
  const deadline = Date.now() + LEVELS * 30000;
  while (Date.now() < deadline) {
    const dump = await scene(page);
    const title = findObject(dump, /TopBar\/TxtLevel$/);
    const now = title ? Number((title.text || '').replace(/\D+/g, '')) : level;
    if (now && now !== level) {
      level = now;
      const heap = await page.evaluate(() => ({
        inUse: window.drovak._drovak_page_heap_in_use(),
        memory: window.drovak.HEAP8.length,
        script: performance.memory ? performance.memory.usedJSHeapSize : 0,
      }));
      samples.push({ level, ...heap });
      if (level > LEVELS) break;
    }
    await page.waitForTimeout(500);
  }
  await context.close();
  return samples;
}

const server = await serveSite();
const browser = await launchBrowser();
try {
  const starts = await startTimes(browser, server.url);
  console.log(`start to playable, first visit (ms): ${starts.first.map(round).join(' ')}; median ${round(median(starts.first))}`);
  console.log(`start to playable, cached visit (ms): ${starts.cached.map(round).join(' ')}; median ${round(median(starts.cached))}`);
  const frames = await frameTimes(browser, server.url);
  console.log(`frames on ${frames.bottles} bottles with pours in flight: ${frames.frames} frames, ` +
    `p50 ${frames.p50.toFixed(1)} ms, p95 ${frames.p95.toFixed(1)} ms, max ${frames.max.toFixed(1)} ms`);
  for (const line of frames.traces) console.log('  ' + line);
  if (LEVELS > 0) {
    const heap = await heapOverLevels(browser, server.url);
    const mb = (v) => (v / 1048576).toFixed(1);
    for (const s of heap.filter((s, i) => i === 0 || s.level % 5 === 0 || i === heap.length - 1))
      console.log(`level ${s.level}: heap in use ${mb(s.inUse)} MB, wasm memory ${mb(s.memory)} MB, script heap ${mb(s.script)} MB`);
  }
} finally {
  await browser.close();
  server.stop();
}
