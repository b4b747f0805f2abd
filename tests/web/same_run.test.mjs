// The same validation battle, run natively on the headless driver and compiled for the browser, each
// at a fixed 1/60 s a frame with no input, ends its frames in the same state: the score, the hull, and
// where the player and every ship afloat are, to the bit.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { test } from 'node:test';
import { buildDir, requireSite, waitForState, withPage } from './browser.mjs';

requireSite();
// Twenty seconds of stage 3: the fleet comes in waves, the guns sink most of it and the unsteered
// ship is worn down but still afloat, so every frame moves something.
const Stage = 3;
const Frames = 1200;

function headlessState(frames) {
  const program = join(buildDir, 'tests', 'web', 'headless_battle_state');
  const env = { ...process.env, KORVANE_CONTENT: join(buildDir, 'content') };
  return JSON.parse(execFileSync(program, [String(Stage), String(frames)], { env, encoding: 'utf8' }));
}

test('twenty seconds of a validation battle end alike natively and in the browser', async () => {
  const native = headlessState(Frames);
  // A battle that stood still would pass the comparison without proving anything.
  const start = headlessState(1);
  const changed = native.kills > start.kills && native.gold > start.gold && native.hull < start.hull;
  assert.ok(changed, JSON.stringify(native));
  assert.ok(Object.keys(native.fleet).length > 0, 'ships afloat at the end');

  await withPage({ width: 1600, height: 900 }, async (page, url) => {
    await page.goto(`${url}?validation&stage=${Stage}&skip-opening&fixed-step&frames=${Frames}`);
    const web = await waitForState(page, (s) => s.frames >= Frames, `${Frames} frames`, 480000);
    const compared = ({ kills, gold, hull, x, z, ended, fleet }) => ({ kills, gold, hull, x, z, ended, fleet });
    assert.deepEqual(compared(web), compared(native));
  });
});
