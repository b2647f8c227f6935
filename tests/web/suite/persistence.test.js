// Settings and the prisoner outlive the page: a switch changed and the page reloaded
// keeps it; a prisoner chosen and the page hidden, then the browser gone without any
// exit (as a phone discards a hidden page), keeps the prisoner on the next visit.

import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';
import { killBrowser, launch, newProfile } from '../lib/browser.js';
import { announcedSwitches, openFromMenu, settingsButton, swipeCarousel } from '../lib/flows.js';
import { Game } from '../lib/game.js';
import { PHONES, assertNoErrors, keepFailure, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();
/** Real ms given to the copy of the saved file into the browser's storage. */
const SYNC_MS = 2000;

describe('saved state', () => {
  for (const phone of PHONES) {
    it(`a switch changed and the page reloaded keeps it (${phone.name})`, async () => {
      await withGameAtMenu(site, phone, 'switch-reload', async (game) => {
        assert.deepEqual(announcedSwitches(game), { sounds: 1, screams: 1, music: 1 });
        await openFromMenu(game, 'settings', 'SettingsViewShow');
        const from = game.lines.length;
        await game.tap(await settingsButton(game, 'music', false));
        await game.waitForLine('AllowMusic 0', { from, timeout: 5000 });
        await sleep(300);

        await game.reload();
        await game.toMenu();
        assert.deepEqual(announcedSwitches(game), { sounds: 1, screams: 1, music: 0 });
        assertNoErrors(game);
      });
    });

    it(`a prisoner chosen and the page hidden, then ended without an exit, keeps the prisoner (${phone.name})`, async () => {
      const profile = newProfile();
      await withGameAtMenu(site, phone, 'prisoner-hidden', async (game, browser) => {
        await openFromMenu(game, 'prisoner', 'CharacterViewShow');
        await swipeCarousel(game, 'left');
        const layout = await game.layout();
        let from = game.lines.length;
        await game.tap(layout.centre('ViewCharacter', 'CharacterContentSelectBtn'));
        await game.waitForLine('CharacterViewSetPrisoner {"prisoner":1}', { from, timeout: 5000 });
        await sleep(500);

        // Another tab in front hides the game's page: it saves as it goes to the background.
        from = game.lines.length;
        const other = await browser.newPage();
        await other.bringToFront();
        assert.equal(await game.page.evaluate(() => document.visibilityState), 'hidden');
        await game.waitForLine('SqlProxySaveAllData', { from, timeout: 10000 });
        await sleep(SYNC_MS);
        // Frozen and then gone with the whole browser: no exit, no unload, no later save.
        const cdp = await game.page.createCDPSession();
        await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
        await killBrowser(browser);
      }, { profile });

      const browser = await launch({ profile });
      const game = await Game.tab(browser, phone);
      try {
        await game.goto(site.url);
        await game.toMenu();
        const from = game.lines.length;
        await openFromMenu(game, 'prisoner', 'CharacterViewShow');
        const shown = game.lines.slice(from).find((l) => l.name === 'CharacterViewSetPrisoner');
        assert.equal(shown?.body, '{"prisoner":1}', 'the selection opens on the saved prisoner');
        assertNoErrors(game);
      } catch (err) {
        await keepFailure(game, 'prisoner-hidden-next-visit');
        throw err;
      } finally {
        await browser.close();
      }
    });
  }
});
