// A campaign battle in the browser played with the keyboard and the mouse, as on a desktop: the keys
// steer, dash and fire the skill, the mouse drags the stick and clicks the buttons.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { battleState, cssPoint, requireSite, waitForState, withPage } from './browser.mjs';

requireSite();
// The opening's seven seconds at the fixed 1/60 s a frame.
const OpeningFrames = 7 * 60;

// Where the ship went between two read-outs, in the screen's terms on the sea: metres along a screen
// direction (right, left, up or down) and metres off it.
function sailed(from, to, direction) {
  const [rx, rz] = to.screenRight;
  const screen = { right: [rx, rz], left: [-rx, -rz], up: [-rz, rx], down: [rz, -rx] }[direction];
  const dx = to.x - from.x;
  const dz = to.z - from.z;
  return { along: dx * screen[0] + dz * screen[1], off: Math.abs(dx * screen[1] - dz * screen[0]) };
}

// Holds on (a key or the stick) until the ship has sailed two metres and checks that it went that way
// on the screen.
async function sails(page, direction, hold, what) {
  const from = await battleState(page);
  await hold();
  const far = (s) => sailed(from, s, direction).along > 2;
  const reached = await waitForState(page, far, `${what} to sail ${direction}`);
  const { along, off } = sailed(from, reached, direction);
  assert.ok(off < 0.2 * along, `${what}: ${off.toFixed(2)} m off the way for ${along.toFixed(2)} m ${direction}`);
}

// The ship has no way on of its own: once let go it stays where it is.
async function staysPut(page, what) {
  const released = await battleState(page);
  const later = await waitForState(page, (s) => s.frames > released.frames + 10, 'ten more frames');
  assert.deepEqual([later.x, later.z], [released.x, released.z], `${what}: the ship sails on when let go`);
}

test('in a campaign battle the keys steer, dash and fire the skill; the mouse drags the stick, clicks buttons', async () => {
  await withPage({ width: 1600, height: 900 }, async (page, url) => {
    // A fresh profile, so a fresh campaign that begins with its opening. Every frame is 1/60 s, so a
    // loaded machine slows the battle with the test rather than letting the fleet's first tactic offer
    // (a pause) come while keys are still held.
    await page.goto(`${url}?fixed-step`);
    const opening = await waitForState(page, (s) => s.cinematic && s.buttons['Skip cinematic'], 'the opening');
    assert.equal(opening.stage, 1);

    const skip = await cssPoint(page, 'Skip cinematic');
    await page.mouse.click(skip.x, skip.y);
    const begun = await waitForState(page, (s) => !s.cinematic, 'the battle to begin');
    assert.ok(begun.frames < OpeningFrames, `the opening ran its ${begun.frames} frames out`);
    // The camera turns from the opening's view to its own over about a second.
    await waitForState(page, (s) => s.frames > begun.frames + 90, 'the view to settle');

    // Each way once, the letters and the arrows taking turns.
    const keys = { KeyD: 'right', ArrowLeft: 'left', KeyW: 'up', ArrowDown: 'down' };
    for (const [key, direction] of Object.entries(keys)) {
      await sails(page, direction, () => page.keyboard.down(key), key);
      await page.keyboard.up(key);
      await staysPut(page, key);
    }

    // A dash carries the ship along its heading, the way the last key sent it, with nothing held; it
    // lasts about half a second and is over before the stick is tried.
    const still = await battleState(page);
    await page.keyboard.press('Space');
    const dashed = await waitForState(page, (s) => s.dashCooldown > 0, 'the dash');
    const dashedTo = await waitForState(page, (s) => s.frames > dashed.frames + 40, 'the dash to end');
    const dash = sailed(still, dashedTo, 'down');
    assert.ok(dash.along > 8, `the dash went ${dash.along.toFixed(2)} m down the screen`);

    const helm = await cssPoint(page, 'Helm');
    await page.mouse.move(helm.x, helm.y);
    await page.mouse.down();
    await sails(page, 'right', () => page.mouse.move(helm.x + 40, helm.y), 'the stick pushed right');
    await sails(page, 'up', () => page.mouse.move(helm.x, helm.y - 40), 'the stick pushed up');
    await page.mouse.up();
    await staysPut(page, 'the stick');

    const pause = await cssPoint(page, 'Pause');
    await page.mouse.click(pause.x, pause.y);
    await waitForState(page, (s) => s.paused, 'the pause');
    await page.mouse.click(pause.x, pause.y);
    await waitForState(page, (s) => !s.paused, 'the resume');

    // Last, since its blast may sink enough of the fleet to bring on the first tactic offer.
    await page.keyboard.press('KeyE');
    await waitForState(page, (s) => s.skillCooldown > 0, 'the skill');
  });
});
