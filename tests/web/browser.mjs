// What every browser test shares: the project's own server on a free port, and Debian's chromium,
// headless, driven by puppeteer-core. The machine has no network, so chromium is told not to reach
// for one.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.KORVANE_BUILD_DIR || join(root, 'build');
export const site = join(buildDir, 'web', 'site');

// Ends the test program as skipped (CTest's SKIP_RETURN_CODE) when the site has not been built:
// ./check and ./play --web build it.
export function requireSite() {
  if (existsSync(join(site, 'download.json'))) return;
  console.log(`no site at ${site}: run scripts/setup-web; skipped`);
  process.exit(77);
}

export function chromiumPath() {
  if (process.env.KORVANE_CHROMIUM) return process.env.KORVANE_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(':')) {
    const candidate = join(folder, 'chromium');
    if (existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

// Starts web-serve.mjs on a free port; resolves to { url, stop }.
export function startServer() {
  return new Promise((resolvePromise, reject) => {
    const server = spawn(process.execPath, [join(root, 'scripts', 'web-serve.mjs'), site, '--port', '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    let output = '';
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = /^Korvane: (http:\/\/\S+)$/m.exec(output);
      if (found) resolvePromise({ url: found[1], stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code}) before it listened`)));
  });
}

// `extraArgs` go after the set every test shares (a policy a test needs, say).
export async function launchBrowser(extraArgs = []) {
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
    '--disable-default-apps',
    '--disable-extensions',
    // The machine has no GPU: WebGL2 runs on chromium's software rasteriser.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    // A hidden page must keep its animation frames and timers while a test drives it.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  args.push(...extraArgs);
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 300000 });
}

// Collects the page's console lines, so a test can show them on failure and look for WebGL errors.
export function recordConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return lines;
}

// Something to read the page through in place of `page` where it must not count as a user gesture:
// puppeteer's page.evaluate does, and a gesture is what lets the page's audio start. Only evaluate
// of a function without arguments, which is what battleState needs.
export async function withoutGesture(page) {
  const cdp = await page.createCDPSession();
  return {
    async evaluate(fn) {
      const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', {
        expression: `(${fn})()`,
        userGesture: false,
        returnByValue: true,
        awaitPromise: true,
      });
      if (exceptionDetails)
        throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
      return result.value;
    },
  };
}

// The battle's read-out (app/korvane_web.cpp), or null before the battle has started. `page` may be
// what withoutGesture gives.
export async function battleState(page) {
  const json = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall('korvane_test_state', 'string', [], []) : '{}',
  );
  const state = JSON.parse(json);
  return 'frames' in state ? state : null;
}

// Polls read() until its answer satisfies `test`, every animation frame or so, and resolves to it.
export async function waitUntil(read, test, what, timeoutMs = 120000) {
  const deadline = Date.now() + timeoutMs;
  let value = null;
  while (Date.now() < deadline) {
    value = await read();
    if (value && test(value)) return value;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; last ${JSON.stringify(value)}`);
}

// Waits until the battle's read-out satisfies `test`.
export function waitForState(page, test, what, timeoutMs = 120000) {
  return waitUntil(() => battleState(page), test, what, timeoutMs);
}

// A button's centre in CSS pixels, from the read-out's drawable pixels (origin bottom-left).
export async function cssPoint(page, name) {
  const state = await battleState(page);
  assert.ok(state.buttons[name], `no ${name} in ${JSON.stringify(state.buttons)}`);
  const [x, y] = state.buttons[name];
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  return { x: (x * canvas.cssWidth) / canvas.width, y: ((canvas.height - y) * canvas.cssHeight) / canvas.height };
}

// Touches through chromium's protocol: a start or a move lists every finger on the glass, an end lists
// the fingers lifted. The page needs a touch viewport.
export async function touchScreen(page) {
  const cdp = await page.createCDPSession();
  const fingers = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', {
      type,
      touchPoints: points.map(({ id, x, y }) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 })),
    });
  return {
    fingers,
    async tap(point) {
      await fingers('touchStart', [{ id: 7, ...point }]);
      await fingers('touchEnd', [{ id: 7, ...point }]);
    },
  };
}

// A phone held sideways: 844 x 390 CSS pixels at a pixel ratio of 3, with touches.
export const Phone = {
  width: 844,
  height: 390,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  isLandscape: true,
};

// One server and browser for all the tests of a file: started before the first test, closed after the
// last. The returned object has them as `server` and `browser` once the tests run. setUp(shared) runs
// in the same hook once both have started: node 20 does not wait for one `before` to finish before the
// next begins.
export function shareOneBrowser(extraArgs = [], setUp = async () => {}) {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchBrowser(extraArgs);
    await setUp(shared);
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// Runs body(page, siteUrl) on a fresh server, browser and page at the viewport, closing all three after.
export async function withPage(viewport, body) {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await body(page, server.url);
  } finally {
    await browser.close();
    server.stop();
  }
}
