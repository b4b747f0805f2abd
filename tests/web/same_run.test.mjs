// The same validation battle, run natively on the headless driver and compiled for the browser, each
// at a fixed 1/60 s a frame with no input, ends its frames in the same state.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { buildDir, requireSite, waitForState, withPage } from './browser.mjs';

requireSite();
const Stage = 7;
const Frames = 300;

test('five seconds of a validation battle end alike natively and in the browser', async () => {
  const native = JSON.parse(
    execFileSync(join(buildDir, 'tests', 'web', 'headless_battle_state'), [String(Stage), String(Frames)], {
      env: { ...process.env, KORVANE_CONTENT: join(buildDir, 'content') },
      encoding: 'utf8',
    }),
  );
  await withPage({ width: 1600, height: 900 }, async (page, url) => {
  await page.goto(`${url}?validation&stage=${Stage}&skip-opening&fixed-step&frames=${Frames}`);
  const web = await waitForState(page, (s) => s.frames >= Frames, `${Frames} frames`, 300000);
  const compared = ({ kills, gold, hull, x, z, ended }) => ({ kills, gold, hull, x, z, ended });
  assert.deepEqual(compared(web), compared(native));
  });
});
