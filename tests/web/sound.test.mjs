// Sound under a phone's autoplay rule: the page's audio may start only from a gesture, so until the
// player's first tap or key nothing is heard (nor kept to be heard at the gesture), and from it on the
// battle sounds.
// Everything before the gesture is read through withoutGesture, since puppeteer's own evaluate would
// count as one.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  Phone,
  requireSite,
  shareOneBrowser,
  touchScreen,
  waitForState,
  waitUntil,
  withoutGesture,
} from './browser.mjs';

requireSite();
// What a phone's browser does: no sound for a page the player has not yet touched or typed in.
const shared = shareOneBrowser(['--autoplay-policy=document-user-activation-required']);

const gestures = [
  {
    what: 'a tap',
    viewport: Phone,
    // On the open sea in the middle of the screen, where a tap does nothing in the game.
    give: async (page) => (await touchScreen(page)).tap({ x: 422, y: 150 }),
  },
  {
    what: 'a key',
    viewport: { width: 800, height: 450 },
    give: (page) => page.keyboard.press('KeyW'),
  },
];

for (const { what, viewport, give } of gestures) {
  test(`nothing sounds before ${what}, and the battle is heard after it`, async () => {
    const page = await shared.browser.newPage();
    await page.setViewport(viewport);
    const quiet = await withoutGesture(page);
    const audio = () =>
      quiet.evaluate(() => ({ running: Module._korvane_audio_running(), voices: Module._korvane_voices_started() }));
    await page.goto(`${shared.server.url}?validation&stage=7&skip-opening`);

    // Half a second in, the battle's loops have started, unheard.
    await waitForState(quiet, (s) => s.frames >= 30, 'the battle to run');
    const settled = await audio();
    assert.equal(settled.running, 0, 'the audio runs without a gesture');
    // By the first kill the guns have fired, their shells struck and splashed: every one of those
    // sounds is dropped, not kept to burst out at the gesture.
    await waitForState(quiet, (s) => s.kills > 0, 'a first kill', 240000);
    assert.deepEqual(await audio(), settled, 'a sound started before the gesture');

    await give(page);
    await waitUntil(audio, (a) => a.running === 1, 'the audio to run after the gesture', 60000);
    await waitUntil(audio, (a) => a.voices >= settled.voices + 3, 'the guns to be heard', 120000);
    await page.close();
  });
}
