// A validation battle in the browser at 1600 x 900 draws what the desktop draws for the same frame,
// with no WebGL error on the console. Both step every frame 1/60 s: stepped by the time that passed,
// a loaded machine would leave the two at different moments of the battle.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { battleState, buildDir, recordConsole, requireSite, waitForState, withPage } from './browser.mjs';
import { cellMeans, readPng } from './png.mjs';

requireSite();
const Frames = 120;
const output = process.env.KORVANE_TEST_OUTPUT || join(buildDir, 'test-output');

function desktopFrame(file) {
  const saves = mkdtempSync(join(tmpdir(), 'korvane-web-test-'));
  try {
    execFileSync(
      join(buildDir, 'korvane'),
      ['--validation', '--stage', '7', '--skip-opening', '--fixed-step', '--frames', String(Frames), '--screenshot', file],
      {
        env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy', KORVANE_SAVE_DIR: saves },
        stdio: ['ignore', 'ignore', 'inherit'],
      },
    );
  } finally {
    rmSync(saves, { recursive: true, force: true });
  }
  return readPng(file);
}

test('a validation battle on stage 7 shows the battle and the Korean HUD as the desktop draws them', async () => {
  mkdirSync(output, { recursive: true });
  const desktop = desktopFrame(join(output, 'web_battle_desktop.png'));
  await withPage({ width: 1600, height: 900 }, async (page, url) => {
  const consoleLines = recordConsole(page);
  await page.goto(`${url}?validation&stage=7&skip-opening&fixed-step&frames=${Frames}`);
  const state = await waitForState(page, (s) => s.frames >= Frames, `${Frames} frames`);
  assert.equal(state.stage, 7);
  assert.equal(state.frames, Frames, 'the loop stops at the frame the address asks for');
  const shot = await page.screenshot({ type: 'png' });
  writeFileSync(join(output, 'web_battle_browser.png'), shot);
  const web = readPng(shot);
  assert.deepEqual([web.width, web.height], [desktop.width, desktop.height]);

  // Cells of 100 x 100 pixels. At the same step both show the same moment of the battle (they differ
  // by a twentieth of a level on average), so what is left is how the two GPUs round; a missing island,
  // sea, effect or HUD plate moves many cells' means by far more.
  const differ = (a, b) => a.map((cell, i) => Math.max(...cell.map((v, c) => Math.abs(v - b[i][c]))));
  const ours = cellMeans(web, 16, 9);
  const differences = differ(ours, cellMeans(desktop, 16, 9)).sort((a, b) => a - b);
  const mean = differences.reduce((a, b) => a + b, 0) / differences.length;
  const ninetieth = differences[Math.floor(differences.length * 0.9)];
  assert.ok(mean < 2 && ninetieth < 4, `cells differ by ${mean.toFixed(1)} levels on average, ${ninetieth.toFixed(1)} at the 90th percentile`);
  // The HUD's plates and Korean text, in cells of 25 x 25 pixels along the top and bottom edges,
  // where a glyph that is missing or misplaced shows.
  const fine = [cellMeans(web, 64, 36), cellMeans(desktop, 64, 36)];
  const edges = (cells) => cells.filter((_, i) => Math.floor(i / 64) < 6 || Math.floor(i / 64) >= 31);
  const hud = differ(edges(fine[0]), edges(fine[1]));
  const hudMean = hud.reduce((a, b) => a + b, 0) / hud.length;
  assert.ok(hudMean < 2, `the HUD's cells differ by ${hudMean.toFixed(1)} levels on average`);
  const brightness = ours.map((cell) => (cell[0] + cell[1] + cell[2]) / 3);
  const spread = Math.max(...brightness) - Math.min(...brightness);
  assert.ok(spread > 40, `the frame is nearly even (${spread.toFixed(1)} levels): nothing drawn`);

  // chromium's own WebGL complaints ("WebGL: INVALID_OPERATION: ...", "GL_INVALID_ENUM"), a lost
  // context, and the engine's line for a shader that does not build or a target it can't make.
  const glErrors = consoleLines.filter((line) =>
    /GL_INVALID|WebGL: [A-Z_]{4,}|CONTEXT_LOST|does not build|cannot make the render target/.test(line),
  );
  assert.deepEqual(glErrors, [], consoleLines.join('\n'));
  assert.equal(await battleState(page).then((s) => s.frames), Frames, 'nothing steps after the last frame');
  });
});
