// Measures the browser build as the README reports it, in headless chromium on its software WebGL at
// 1600 x 900: the download, the time to the first frame, and the main thread's time per frame.
//   node tests/web/measure.mjs        (after scripts/setup-web)
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { battleState, launchBrowser, requireSite, site, startServer, waitForState } from './browser.mjs';

requireSite();
const { files } = JSON.parse(readFileSync(join(site, 'download.json'), 'utf8'));
const sent = ['korvane.wasm', 'korvane.js', 'content.data', 'content.js', 'index.html', 'host.js', 'host.css'];
const sum = (key) => sent.reduce((total, name) => total + files[name][key], 0);
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
console.log(`download: ${mb(sum('bytes'))} as built, ${mb(sum('br'))} with brotli, ${mb(sum('gz'))} with gzip`);
for (const name of sent) console.log(`  ${name}: ${mb(files[name].bytes)}, ${mb(files[name].br)} with brotli`);

const server = await startServer();
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1600, height: 900 });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  await page.goto(`${server.url}?validation&stage=7&skip-opening`);
  await page.waitForFunction(() => window.korvaneFirstFrameMs > 0, { timeout: 120000 });
  console.log(`first frame: ${(await page.evaluate(() => window.korvaneFirstFrameMs)).toFixed(0)} ms after navigation`);

  const sample = async () => {
    const { metrics } = await session.send('Performance.getMetrics');
    const value = (name) => metrics.find((m) => m.name === name).value;
    return { frames: (await battleState(page)).frames, task: value('TaskDuration'), time: value('Timestamp') };
  };
  await waitForState(page, (s) => s.frames >= 60, 'a settled battle');
  const first = await sample();
  await waitForState(page, (s) => s.frames >= first.frames + 300, '300 more frames', 300000);
  const last = await sample();
  const frames = last.frames - first.frames;
  console.log(
    `per frame over ${frames} frames: ${((1000 * (last.task - first.task)) / frames).toFixed(1)} ms of the page's ` +
      `main thread, ${((1000 * (last.time - first.time)) / frames).toFixed(1)} ms apart`,
  );
} finally {
  await browser.close();
  server.stop();
}
