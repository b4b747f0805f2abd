// A campaign in the browser is kept in IndexedDB: the host's cover pauses the game and saves, and a
// reload of the page finds the same campaign.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { battleState, launchBrowser, requireSite, startServer, waitForState } from './browser.mjs';

requireSite();

// What a browser does when the player switches to another tab.
function setHidden(page, hidden) {
  return page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('the page hidden pauses and saves, and a reload finds the same campaign', async () => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 450 });
    await page.goto(server.url);
    await waitForState(page, (s) => s.frames > 0, 'the campaign to start');
    // Counts the copies of the save folder that reached IndexedDB.
    await page.evaluate(() => {
      window.savesFlushed = 0;
      Module.onSaveFolderFlushed = (ok) => ok && ++window.savesFlushed;
    });
    const earned = await waitForState(page, (s) => s.gold > 0, 'gold from a first kill', 240000);
    assert.equal(earned.paused, false);

    await setHidden(page, true);
    const covered = await waitForState(page, (s) => s.paused, 'the cover to pause the battle');
    await page.waitForFunction(() => window.savesFlushed > 0, { timeout: 60000 });
    const frames = covered.frames;
    await setHidden(page, false);
    await waitForState(page, (s) => !s.paused && s.frames > frames, 'the battle to go on');

    await page.reload();
    const reloaded = await waitForState(page, (s) => s.frames > 0, 'the reloaded campaign');
    assert.deepEqual(
      { stage: reloaded.stage, gold: reloaded.gold, modules: reloaded.modules },
      { stage: covered.stage, gold: covered.gold, modules: covered.modules },
    );
  } finally {
    await browser.close();
    server.stop();
  }
});
