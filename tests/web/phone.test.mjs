// The browser build as a phone holds it: 844 x 390 CSS pixels at a pixel ratio of 3, with touches.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  Phone,
  battleState,
  cssPoint,
  recordConsole,
  requireSite,
  shareOneBrowser,
  touchScreen,
  waitForState,
} from './browser.mjs';
import { cellMeans, readPng } from './png.mjs';

requireSite();
let page;
let touch;
let consoleLines;
const shared = shareOneBrowser([], async ({ browser, server }) => {
  page = await browser.newPage();
  await page.setViewport(Phone);
  touch = await touchScreen(page);
  consoleLines = recordConsole(page);
  await page.goto(`${server.url}?validation&stage=7&skip-opening`);
  await waitForState(page, (s) => s.frames > 10, 'the battle to run');
});

test('the canvas fills the screen at the pixel budget, not at three times the pixels', async () => {
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual([canvas.cssWidth, canvas.cssHeight], [844, 390]);
  assert.ok(canvas.width * canvas.height <= 1600 * 900, `${canvas.width} x ${canvas.height}`);
  assert.ok(canvas.width > 844 * 2, 'still sharper than one pixel per CSS pixel');
  assert.ok(Math.abs(canvas.width / canvas.height - 844 / 390) < 0.01, 'same shape as the screen');
});

test('a tap on the pause button pauses and a second one resumes', async () => {
  const pause = await cssPoint(page, 'Pause');
  await touch.tap(pause);
  await waitForState(page, (s) => s.paused, 'the pause');
  await touch.tap(pause);
  await waitForState(page, (s) => !s.paused, 'the resume');
});

test('holding the stick sails the ship while a second finger presses dash', async () => {
  const start = await battleState(page);
  const helm = await cssPoint(page, 'Helm');
  const dash = await cssPoint(page, 'Dash');
  const held = { id: 1, x: helm.x + 30, y: helm.y - 30 };
  await touch.fingers('touchStart', [{ id: 1, ...helm }]);
  await touch.fingers('touchMove', [held]);
  await waitForState(page, (s) => Math.hypot(s.x - start.x, s.z - start.z) > 0.5, 'the ship to sail');
  await touch.fingers('touchStart', [held, { id: 2, ...dash }]);
  await touch.fingers('touchEnd', [{ id: 2, ...dash }]);
  const dashed = await waitForState(page, (s) => s.dashCooldown > 0, 'the dash');
  const later = await waitForState(page, (s) => s.frames > dashed.frames + 10, 'ten more frames');
  assert.ok(Math.hypot(later.x - dashed.x, later.z - dashed.z) > 0.1, 'the stick still steers after the dash');
  await touch.fingers('touchEnd', [held]);
});

test('held upright the game is covered by the turn-your-phone overlay and paused until turned back', async () => {
  await page.setViewport({ ...Phone, width: 390, height: 844, isLandscape: false });
  const overlay = await page.waitForSelector('#turn:not([hidden])');
  assert.equal(await overlay.evaluate((e) => e.textContent.trim()), '화면을 가로로 돌려 주세요');
  await waitForState(page, (s) => s.paused, 'the cover');
  await page.setViewport(Phone);
  await page.waitForSelector('#turn[hidden]', { hidden: true });
  await waitForState(page, (s) => !s.paused, 'the uncover');
});

test("a notch's safe area moves the buttons in by its insets", async () => {
  // Only the page in front runs its frames: `page` stops while the notched one is open, so the whole
  // screen's buttons are read from it first. And only two frames on, since a loaded machine can leave
  // it not yet laid out again after the turn back from upright.
  const settled = await battleState(page);
  const laidOut = await waitForState(page, (s) => s.frames > settled.frames + 1, 'a frame at its size');
  const whole = laidOut.buttons;
  const notched = await shared.browser.newPage();
  await notched.setViewport(Phone);
  const cdp = await notched.createCDPSession();
  const insets = { top: 0, left: 47, right: 47, bottom: 21 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await notched.goto(`${shared.server.url}?validation&stage=7&skip-opening`);
  const inside = (await waitForState(notched, (s) => s.frames > 3, 'the battle to run')).buttons;
  const scale = await notched.evaluate(() => document.getElementById('canvas').width / innerWidth);
  const near = (actual, expected, what) => assert.ok(Math.abs(actual - expected) < 1, `${what}: ${actual} not ${expected}`);
  near(inside.Pause[0], whole.Pause[0] - insets.right * scale, 'pause, in from the right');
  near(inside.Helm[0], whole.Helm[0] + insets.left * scale, 'stick, in from the left');
  near(inside.Helm[1], whole.Helm[1] + insets.bottom * scale, 'stick, up from the bottom');
  await notched.close();
});

test('a GPU context the phone takes back comes back, and the battle draws again', async () => {
  const drawn = async () => {
    const brightness = cellMeans(readPng(await page.screenshot({ type: 'png' })), 16, 9).map((c) => (c[0] + c[1] + c[2]) / 3);
    return Math.max(...brightness) - Math.min(...brightness);
  };
  await page.evaluate(() => {
    window.contextLoss = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
    window.contextLoss.loseContext();
  });
  const lost = await battleState(page);
  await waitForState(page, (s) => s.frames > lost.frames + 5, 'frames without a context');
  const before = consoleLines.length;
  await page.evaluate(() => window.contextLoss.restoreContext());
  const restored = await battleState(page);
  await waitForState(page, (s) => s.frames > restored.frames + 10, 'frames in the restored context');
  assert.ok((await drawn()) > 40, 'the restored canvas shows the battle');
  const errors = consoleLines.slice(before).filter((line) => /GL_INVALID|WebGL: [A-Z_]{4,}|does not build/.test(line));
  assert.deepEqual(errors, []);
});
