// A phone's first tap asks for the whole screen held sideways, and whatever the browser answers the
// game plays on as before. The browser's answers are stubs put in before the page's own script, which
// record what the page asked.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Phone, cssPoint, recordConsole, requireSite, shareOneBrowser, touchScreen, waitForState } from './browser.mjs';

requireSite();
const shared = shareOneBrowser();

// Runs in the page before anything else: each request is recorded and granted or refused as `answers`
// says, and a refusal the page leaves unhandled is recorded too.
function stubTheBrowsersAnswers(answers) {
  window.screenRequests = [];
  const answer = (what, granted) =>
    granted ? Promise.resolve() : Promise.reject(new DOMException(`${what} refused`, 'NotAllowedError'));
  Element.prototype.requestFullscreen = function (options) {
    const element = this === document.documentElement ? 'the page' : this.id || this.tagName;
    window.screenRequests.push({ request: 'fullscreen', element, options });
    return answer('fullscreen', answers.fullscreen);
  };
  ScreenOrientation.prototype.lock = function (orientation) {
    window.screenRequests.push({ request: 'lock', orientation });
    return answer('lock', answers.lock);
  };
  window.addEventListener('unhandledrejection', (event) =>
    window.screenRequests.push({ request: 'unhandled', reason: String(event.reason) }),
  );
}

const FullScreen = { request: 'fullscreen', element: 'the page', options: { navigationUI: 'hide' } };
const Landscape = { request: 'lock', orientation: 'landscape' };

const cases = [
  { browser: 'grants both', answers: { fullscreen: true, lock: true }, asked: [FullScreen, Landscape] },
  // What a browser without an orientation lock (a desktop's, say) answers.
  {
    browser: 'refuses the landscape lock',
    answers: { fullscreen: true, lock: false },
    asked: [FullScreen, Landscape],
  },
  // Without the full screen there is nothing to lock.
  { browser: 'refuses the full screen', answers: { fullscreen: false, lock: true }, asked: [FullScreen] },
];

for (const { browser: answering, answers, asked } of cases) {
  test(`the first tap asks for the full screen held sideways; the game plays on if the browser ${answering}`, async () => {
    const page = await shared.browser.newPage();
    await page.setViewport(Phone);
    await page.evaluateOnNewDocument(stubTheBrowsersAnswers, answers);
    const lines = recordConsole(page);
    const touch = await touchScreen(page);
    await page.goto(`${shared.server.url}?validation&stage=7&skip-opening`);
    await waitForState(page, (s) => s.frames > 3, 'the battle to run');
    assert.deepEqual(await page.evaluate(() => window.screenRequests), [], 'asked before any tap');
    const canvasSize = () =>
      page.evaluate(() => {
        const c = document.getElementById('canvas');
        return [c.width, c.height, c.clientWidth, c.clientHeight];
      });
    const size = await canvasSize();

    // The tap still does what it does in the game, whatever the browser answered.
    const pause = await cssPoint(page, 'Pause');
    await touch.tap(pause);
    await waitForState(page, (s) => s.paused, 'the pause');
    assert.deepEqual(await page.evaluate(() => window.screenRequests), asked);
    await touch.tap(pause);
    const resumed = await waitForState(page, (s) => !s.paused, 'the resume');
    assert.deepEqual(await page.evaluate(() => window.screenRequests), asked, 'asked again on a later tap');

    await waitForState(page, (s) => s.frames > resumed.frames + 10, 'the battle to go on');
    assert.deepEqual(await canvasSize(), size);
    const shown = await page.evaluate(() => ['problem', 'turn'].filter((id) => !document.getElementById(id).hidden));
    assert.deepEqual(shown, [], 'a message over the game');
    assert.deepEqual(lines.filter((line) => line.startsWith('pageerror')), []);
    await page.close();
  });
}
