// What every browser test shares: the project's own server on a free port, and Debian's chromium,
// headless, driven by puppeteer-core. The machine has no network, so chromium is told not to reach
// for one.
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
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

export async function launchBrowser() {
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
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, protocolTimeout: 300000 });
}

// Collects the page's console lines, so a test can show them on failure and look for WebGL errors.
export function recordConsole(page) {
  const lines = [];
  page.on('console', (message) => lines.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return lines;
}

// The battle's read-out (app/korvane_web.cpp), or null before the battle has started.
export async function battleState(page) {
  const json = await page.evaluate(() =>
    window.Module && Module.calledRun ? Module.ccall('korvane_test_state', 'string', [], []) : '{}',
  );
  const state = JSON.parse(json);
  return 'frames' in state ? state : null;
}

// Waits until the battle's read-out satisfies `test`, polling every animation frame or so.
export async function waitForState(page, test, what, timeoutMs = 120000) {
  const deadline = Date.now() + timeoutMs;
  let state = null;
  while (Date.now() < deadline) {
    state = await battleState(page);
    if (state && test(state)) return state;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(state)}`);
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
