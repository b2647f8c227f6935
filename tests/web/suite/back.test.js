// The browser's back is the device's back key: from a screen it returns to the menu, on
// the menu it opens the exit dialog, and the page stays. The dialog's confirm saves and
// ends the run with "Tap to play"; a tap there starts a new run.

import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';
import { exitDialogButton, openFromMenu } from '../lib/flows.js';
import { SLIDE_MS } from '../lib/game.js';
import { PHONES, assertNoErrors, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();
/** Real ms for the exit dialog's fade. */
const DIALOG_MS = 700;

/** The browser's back: a same-page history step, so there is no navigation to wait for. */
async function browserBack(game) {
  await game.page.goBack({ timeout: 3000 }).catch((err) => {
    if (!/timeout/i.test(String(err))) throw err;
  });
}

describe('the browser\'s back', () => {
  for (const phone of PHONES) {
    it(`returns to the menu, opens the exit dialog there, and its confirm ends with "Tap to play" (${phone.name})`, async () => {
      await withGameAtMenu(site, phone, 'back', async (game) => {
        const address = game.page.url();
        await openFromMenu(game, 'settings', 'SettingsViewShow');

        let from = game.lines.length;
        await browserBack(game);
        await game.waitForLine('MenuViewShow', { from, timeout: 5000 });
        let lines = game.lines.slice(from);
        assert.equal(lines[0].text.replace(/^\d+ /, ''), 'Sent PlaySound "BtnWoodenSound"', 'the back key sounds first');
        assert.ok(!lines.some((l) => l.name === 'SwitchView'), 'the back key switches without a SwitchView');
        assert.equal(game.page.url(), address, 'the page stays');
        await sleep(SLIDE_MS);

        from = game.lines.length;
        await browserBack(game);
        await game.waitForLine('ViewExit', { from, timeout: 5000 });
        lines = game.lines.slice(from);
        assert.equal(lines[0].text.replace(/^\d+ /, ''), 'Sent PlaySound "BtnWoodenSound"');
        assert.equal(game.page.url(), address, 'the page stays');
        assert.equal(await game.page.evaluate(() => document.body.dataset.state), 'running');
        await sleep(DIALOG_MS);

        from = game.lines.length;
        await game.tap(await exitDialogButton(game, true));
        await game.waitForLine('SqlProxySaveAllData', { from, timeout: 5000 });
        await game.waitForState('ended', 10000);
        const line = await game.page.evaluate(() => {
          const ended = document.getElementById('ended');
          return ended && getComputedStyle(ended).display !== 'none' ? ended.innerText.trim() : null;
        });
        assert.equal(line, 'Tap to play');

        // A tap starts a new run from the splash, with the start-up log again.
        from = game.lines.length;
        await game.page.touchscreen.tap(phone.width / 2, phone.height / 2);
        await game.waitForState('running', 10000);
        await game.waitForLine('ApplicationFacadeStartUp', { from, timeout: 10000 });
        await game.toMenu(from);
        assertNoErrors(game);
      });
    });
  }
});
