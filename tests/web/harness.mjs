// What the browser tests share: the site served on 127.0.0.1, Debian's Chromium driven headless
// through playwright-core (never a browser of its own), and ways to read and touch the game: its
// console, its scene (the scenario dump), its saved records and its bottles' places on screen.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, '..', '..');
export const site = process.env.DROVAK_WEB_SITE || path.join(root, 'build-web', 'site');

// The reference screen the game lays out on.
const REFERENCE = { width: 1080, height: 1920 };

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH under this name
    }
  }
  throw new Error('no chromium on PATH (scripts/web.sh installs Debian\'s); or set CHROMIUM');
}

// Serves the site on a free port; resolves to { url, stop }.
export function serveSite() {
  if (!existsSync(path.join(site, 'index.html')))
    throw new Error(`no site at ${site}: run scripts/web.sh first`);
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'tools', 'web', 'serve.py'), site, '--port', '0', '--quiet'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ url: m[0], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('the site server ended: ' + code)));
  });
}

export async function launchBrowser() {
  const isRoot = typeof process.getuid === 'function' && process.getuid() === 0;
  return chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // The sandbox stays on for a normal user; as root Chromium does not start with it.
    chromiumSandbox: !isRoot,
    args: [
      // WebGL 2 through SwiftShader, the software rasteriser: there is no GPU here.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // The machine's network is closed: no background connections, updates or sync.
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-quic', '--no-first-run', '--autoplay-policy=no-user-gesture-required',
    ],
  });
}

// A phone-sized, touch-enabled context (its storage and service worker last as long as it does).
export function phoneContext(browser, options = {}) {
  return browser.newContext({
    viewport: { width: 412, height: 915 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
    locale: 'en-US', ...options,
  });
}

// Opens the game; resolves once the game's "[launch] playable" line has appeared. The page keeps
// every console line in page.lines.
export async function openGame(context, url, query = 'ad-sdk=never-ready&now=2027-03-10T10:00') {
  const page = await context.newPage();
  watchConsole(page);
  await page.goto(url + '?' + query);
  await waitForLine(page, /\[launch\] playable/);
  return page;
}

export function watchConsole(page) {
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('[pageerror] ' + error.message));
}

export async function waitForLine(page, pattern, timeout = 20000, from = 0) {
  const end = Date.now() + timeout;
  for (;;) {
    const hit = page.lines.slice(from).find((line) => pattern.test(line));
    if (hit) return hit;
    if (Date.now() > end)
      throw new Error(`no console line ${pattern} in ${timeout} ms; last lines:\n` + page.lines.slice(-15).join('\n'));
    await page.waitForTimeout(50);
  }
}

// Reloads and waits for the game to be playable again.
export async function reloadGame(page) {
  const from = page.lines.length;
  await page.reload();
  await waitForLine(page, /\[launch\] playable/, 20000, from);
}

export function scene(page) {
  return page.evaluate(() => window.drovak.drovakScene());
}

export function findObject(dump, pattern) {
  return dump.objects.find((o) => pattern.test(o.path) && o.active);
}

export async function waitForObject(page, pattern, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = findObject(await scene(page), pattern);
    if (found && found.alpha > 0) return found;
    if (Date.now() > end) throw new Error(`no visible ${pattern} in ${timeout} ms`);
    await page.waitForTimeout(100);
  }
}

// A saved record of the game, read from the file system the browser's storage fills; null when
// the game has not written it yet.
export function record(page, name) {
  return page.evaluate((file) => {
    try {
      return JSON.parse(window.drovak.FS.readFile('/data/' + file, { encoding: 'utf8' }));
    } catch (e) {
      return null;
    }
  }, name + '.json');
}

// The screen the game shows in a canvas of this shape: the design's width on a taller one, its height
// on a wider one, from 3:4 to 1:2.5 (bars beyond).
export function screenFor(width, height) {
  const aspect = width / height;
  if (aspect > REFERENCE.width / REFERENCE.height)
    return { width: Math.min(REFERENCE.height * aspect, 1440), height: REFERENCE.height };
  return { width: REFERENCE.width, height: Math.min(REFERENCE.width / aspect, 2700) };
}

// The centre of an object on the page, from its rectangle on the reference screen.
export async function screenPoint(page, object) {
  const box = await page.locator('#canvas').boundingBox();
  const screen = screenFor(box.width, box.height);
  const scale = Math.min(box.width / screen.width, box.height / screen.height);
  const left = box.x + (box.width - screen.width * scale) / 2;
  const top = box.y + (box.height - screen.height * scale) / 2;
  const [x, y, w, h] = object.rect;
  return { x: left + (x + w / 2) * scale, y: top + (y + h / 2) * scale };
}

// A finger's tap on a bottle (by board index), as touch events on the canvas.
export async function tapBottle(page, index) {
  const bottle = findObject(await scene(page), new RegExp(`/PipeManager/Pipe${index}$`));
  if (!bottle) throw new Error('no bottle ' + index + ' on the board');
  const { x, y } = await screenPoint(page, bottle);
  await page.touchscreen.tap(x, y);
  await page.waitForTimeout(120);
}
