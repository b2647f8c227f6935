// What every test file of the suite shares: the site served for the file, a browser per
// test on a profile of its own (or a given one), and the phones to play on.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { launch, newProfile } from './browser.js';
import { Game } from './game.js';
import { ARTEFACTS, NATIVE_ASSETS, NATIVE_GAME, SCRIPTS, SITE } from './paths.js';
import { startServer } from './server.js';

export { PHONES } from './browser.js';

/**
 * Serves the site for the test file that calls this at its top: returns an object whose
 * `url` is set once the server runs.
 */
export function useSite() {
  const site = { url: null, server: null };
  before(async () => {
    assert.ok(fs.existsSync(path.join(SITE, 'index.html')), `${SITE} has no index.html: build it with ./scripts/web --no-serve`);
    site.server = await startServer();
    site.url = site.server.url;
  });
  after(async () => {
    await site.server?.stop();
  });
  return site;
}

/**
 * Runs `body(browser)` with a new headless Chromium on `profile` (a new one unless given)
 * and closes it afterwards, whatever happens.
 */
export async function withBrowser(body, { profile = newProfile(), extraArgs } = {}) {
  const browser = await launch({ profile, extraArgs });
  try {
    return await body(browser);
  } finally {
    await browser.close().catch(() => {});
  }
}

/**
 * Opens the game on `phone` in a new browser, waits for the menu and runs `body(game)`;
 * a failure leaves a screenshot and the log under the artefacts' failures/ folder.
 * `options.beforeLoad(game)` runs on the new tab before it opens the site.
 */
export async function withGameAtMenu(site, phone, name, body, options = {}) {
  return withBrowser(async (browser) => {
    const game = await Game.tab(browser, phone);
    try {
      if (options.beforeLoad) await options.beforeLoad(game);
      await game.goto(site.url, options.query, options.waitFor);
      await game.toMenu();
      await game.stage();
      return await body(game, browser);
    } catch (err) {
      await keepFailure(game, name);
      throw err;
    }
  }, options);
}

/** Leaves the page's picture and console under build/web/artefacts/failures/. */
export async function keepFailure(game, name) {
  const stem = path.join(ARTEFACTS, 'failures', `${name}-${game.phone.name}`.replace(/[^\w.@-]+/g, '_'));
  try {
    await game.screenshot(`${stem}.png`);
  } catch {
    // the page may be gone
  }
  fs.mkdirSync(path.dirname(stem), { recursive: true });
  fs.writeFileSync(`${stem}.log`, game.console.map((c) => `${c.type}\t${c.text}`).join('\n') + '\n');
}

/**
 * The desktop's debug log from its start to the main menu: the native game run headless
 * with --log-bodies on the start-up script, one "Sent ..." line per notification.
 */
export function desktopStartupLog() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tantrum-desktop-'));
  try {
    const out = execFileSync(
      NATIVE_GAME,
      ['--headless', '--log-bodies', '--seed', '1', '--assets', NATIVE_ASSETS, '--data-dir', path.join(dir, 'data'),
        '--script', path.join(SCRIPTS, 'startup-menu.txt'), '--shots', path.join(dir, 'shots')],
      { encoding: 'utf8' },
    );
    return out.split('\n').filter((l) => l.startsWith('Sent '));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

/** The errors a page wrote; the suite expects none unless a test says otherwise. */
export function assertNoErrors(game, allowed = []) {
  const errors = game.errors.filter((e) => !allowed.some((a) => a.test(e)));
  assert.deepEqual(errors, [], `the page reported errors:\n${errors.join('\n')}`);
}
