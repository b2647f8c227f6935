// A save interrupted by killing the browser: the three switches are flipped together and
// saved (through the exit dialog's confirm, or by hiding the page), and the whole browser
// is killed with SIGKILL at a moment spread over the save and the copy into the browser's
// storage that follows it. Each next visit on the same profile must start the game with
// the record from before that save or the one it wrote, never a mixture or a damaged file.

import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';
import { killBrowser, launch, newProfile } from '../lib/browser.js';
import { announcedSwitches, exitDialogButton, openFromMenu, settingsButton } from '../lib/flows.js';
import { Game, SLIDE_MS } from '../lib/game.js';
import { PHONES, keepFailure, useSite } from '../lib/suite.js';

const site = useSite();
const KILLS = Number(process.env.TANTRUM_SAVE_KILLS ?? 20);
/**
 * Kill moments run from the touch or the hiding that starts the save to this many ms
 * later, spread evenly with jitter: before the save, during it, during the copy into the
 * browser's storage and after it.
 */
const SPAN_MS = 200;
/** A small deterministic random source, so a failing round can be run again. */
function jitter(seed) {
  let s = seed;
  return () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
}

const ROWS = ['sounds', 'screams', 'music'];

async function browserBack(game) {
  await game.page.goBack({ timeout: 3000 }).catch(() => {});
}

describe('a save killed', () => {
  const phone = PHONES[0];
  it(`${KILLS} kills of the browser during saves each leave the old record or the new one (${phone.name})`, async () => {
    const profile = newProfile();
    const random = jitter(7);
    let expected = [1]; // the defaults of a first visit
    const outcomes = { old: 0, new: 0 };
    let saved = 0;
    for (let round = 0; round <= KILLS; round++) {
      const browser = await launch({ profile });
      const game = await Game.tab(browser, phone);
      try {
        await game.goto(site.url);
        await game.toMenu();
        const got = announcedSwitches(game);
        const values = ROWS.map((r) => got[r]);
        assert.ok(values.every((v) => v === values[0]), `round ${round}: a mixed record ${JSON.stringify(got)}`);
        assert.ok(expected.includes(values[0]), `round ${round}: switches ${values[0]}, want one of ${expected}`);
        if (round > 0) outcomes[values[0] === expected[expected.length - 1] ? 'new' : 'old']++;
        assert.deepEqual(game.errors, [], `round ${round}: the page reported errors`);
        if (round === KILLS) break;

        // Every switch flipped, then saved one way or the other, and the browser killed.
        const now = values[0];
        const next = 1 - now;
        await openFromMenu(game, 'settings', 'SettingsViewShow');
        for (const row of ROWS) {
          const from = game.lines.length;
          await game.tap(await settingsButton(game, row, next === 1));
          await game.waitForLine(`Allow${row[0].toUpperCase()}${row.slice(1)} ${next}`, { from, timeout: 5000 });
        }
        const from = game.lines.length;
        if (round % 2 === 0) {
          await browserBack(game);
          await game.waitForLine('MenuViewShow', { from, timeout: 5000 });
          await sleep(SLIDE_MS);
          await browserBack(game);
          await game.waitForLine('ViewExit', { from, timeout: 5000 });
          await sleep(300);
        }
        const other = round % 2 === 0 ? null : await browser.newPage();
        const confirm = await exitDialogButton(game, true);
        const delay = ((round + random()) / KILLS) * SPAN_MS;
        const started = Date.now();
        if (other) await other.bringToFront();
        else await game.tap(confirm);
        await sleep(Math.max(0, delay - (Date.now() - started)));
        await killBrowser(browser);
        saved += game.has('SqlProxySaveAllData', from) ? 1 : 0;
        expected = [now, next];
      } catch (err) {
        await keepFailure(game, `save-kill-round-${round}`);
        throw err;
      } finally {
        // A killed browser is gone already; the last round's is closed here.
        await browser.close().catch(() => {});
      }
    }
    // Which side of the copy the kills fell on, for the record.
    console.log(`# save kills: ${saved} after the save's log line came; ${outcomes.old} left the old record, ${outcomes.new} the new one`);
  });
});
