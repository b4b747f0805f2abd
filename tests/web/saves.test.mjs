// A campaign in the browser is kept in IndexedDB: the host's cover pauses the game and saves, and a
// reload of the page finds the same campaign.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { battleState, requireSite, waitForState, withPage } from './browser.mjs';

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
  await withPage({ width: 800, height: 450 }, async (page, url) => {
  await page.goto(url);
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

  // Covered again before the reload, which saves as a quit does: a kill between the last read-out and
  // the page going away would otherwise change the campaign the reload finds.
  await setHidden(page, true);
  const left = await waitForState(page, (s) => s.paused, 'the second cover');
  await page.waitForFunction(() => window.savesFlushed > 1, { timeout: 60000 });
  await page.reload();
  const reloaded = await waitForState(page, (s) => s.frames > 0, 'the reloaded campaign');
  assert.deepEqual(
    { stage: reloaded.stage, gold: reloaded.gold, modules: reloaded.modules },
    { stage: left.stage, gold: left.gold, modules: left.modules },
  );
  });
});

test('leaving the page saves as quitting does, for the next visit to find', async () => {
  await withPage({ width: 800, height: 450 }, async (page, url) => {
  await page.goto(url);
  const earned = await waitForState(page, (s) => s.gold > 0, 'gold from a first kill', 240000);
  // Straight to another page: nothing covered the game, and IndexedDB has no time to take a copy.
  await page.goto(`${url}download.json`);
  await page.goto(url);
  const next = await waitForState(page, (s) => s.frames > 0, 'the next visit');
  assert.ok(next.gold >= earned.gold, `${next.gold} gold, ${earned.gold} when leaving`);
  assert.deepEqual({ stage: next.stage, modules: next.modules }, { stage: earned.stage, modules: earned.modules });
  });
});

// The keys of the save folder's IndexedDB store, as emscripten's IDBFS keeps them (one per path).
function savedPaths(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/save');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => resolve(keys.result.map(String).sort());
          keys.onerror = () => reject(keys.error);
        };
      }),
  );
}

test('a save file that is not a store is moved aside with a warning and the campaign starts fresh', async () => {
  await withPage({ width: 800, height: 450 }, async (page, url) => {
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  // A save folder in IndexedDB whose file is not SQLite, laid out as the module's IDBFS keeps it.
  await page.goto(`${url}download.json`);
  await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/save', 21);
        open.onupgradeneeded = () =>
          open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const transaction = open.result.transaction('FILE_DATA', 'readwrite');
          const contents = new TextEncoder().encode('not a saved campaign');
          transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents }, '/save/save.sqlite');
          transaction.oncomplete = () => resolve();
          transaction.onerror = () => reject(transaction.error);
        };
      }),
  );
  await page.goto(url);
  const fresh = await waitForState(page, (s) => s.frames > 0, 'the campaign to start');
  assert.deepEqual({ stage: fresh.stage, gold: fresh.gold }, { stage: 1, gold: 0 });
  assert.equal(lines.filter((line) => /could not be read .*moved aside/.test(line)).length, 1, lines.join('\n'));

  await setHidden(page, true);
  await waitForState(page, (s) => s.paused, 'the cover to pause the battle');
  const deadline = Date.now() + 60000;
  let paths = [];
  while (Date.now() < deadline && paths.length < 2) {
    paths = await savedPaths(page);
    await new Promise((r) => setTimeout(r, 200));
  }
  assert.equal(paths.length, 2, paths.join(' '));
  assert.equal(paths[0], '/save/save.sqlite');
  assert.match(paths[1], /^\/save\/save\.sqlite\.broken-\d{8}T\d{6}Z$/);
  });
});
