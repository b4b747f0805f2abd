// The host page says what is wrong instead of showing a blank canvas.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { requireSite, shareOneBrowser } from './browser.mjs';

requireSite();
const shared = shareOneBrowser();

async function problemShown(page) {
  await page.waitForSelector('#problem:not([hidden])', { timeout: 60000 });
  return page.evaluate(() => ({
    text: document.getElementById('problem-text').textContent,
    retry: !document.getElementById('retry').hidden,
    loading: !document.getElementById('loading').hidden,
  }));
}

test('without WebGL2 the page says so in Korean', async () => {
  const page = await shared.browser.newPage();
  await page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  await page.goto(shared.server.url);
  const shown = await problemShown(page);
  assert.match(shown.text, /WebGL2를 쓸 수 없어/);
  assert.deepEqual([shown.retry, shown.loading], [false, false]);
  assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'nothing was downloaded');
});

test('a download that fails says so and offers a retry that loads the game', async () => {
  const page = await shared.browser.newPage();
  await page.setViewport({ width: 800, height: 450 });
  await page.setRequestInterception(true);
  let failing = true;
  page.on('request', (request) =>
    failing && request.url().endsWith('/content.data') ? request.abort('internetdisconnected') : request.continue(),
  );
  await page.goto(shared.server.url);
  const shown = await problemShown(page);
  assert.match(shown.text, /내려받지 못했습니다/);
  assert.equal(shown.retry, true);

  failing = false;
  await page.click('#retry');
  await page.waitForFunction(() => window.korvaneFirstFrameMs > 0, { timeout: 120000 });
  assert.equal(await page.evaluate(() => document.getElementById('problem').hidden), true);
});

test('an address the game does not understand says so', async () => {
  // frames=0 would otherwise never stop, as it would end a run of no frames at all.
  for (const address of ['?stage=abc', '?frames=0']) {
    const page = await shared.browser.newPage();
    await page.goto(`${shared.server.url}${address}`);
    const shown = await problemShown(page);
    assert.match(shown.text, /주소의 설정/, address);
    await page.close();
  }
});
