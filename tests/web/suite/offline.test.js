// After the first visit the service worker keeps the whole site: the second load with the
// network off starts the game and reaches the menu.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONES, assertNoErrors, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();
const WORKER_TIMEOUT_MS = 60000;

describe('offline', () => {
  for (const phone of PHONES) {
    it(`the second load with the network off starts the game (${phone.name})`, async () => {
      await withGameAtMenu(site, phone, 'offline', async (game) => {
        // The worker has taken the site once it is active and controls the page.
        await game.page.waitForFunction(
          async () => {
            const reg = await navigator.serviceWorker.getRegistration();
            if (!reg?.active || reg.active.state !== 'activated') return false;
            if (!navigator.serviceWorker.controller) return false;
            return true;
          },
          { timeout: WORKER_TIMEOUT_MS, polling: 200 },
        ).catch(async (err) => {
          // The first visit's page is not controlled until the worker claims it: a reload is.
          if (!(await game.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.active))) throw err;
        });
        const requests = [];
        game.page.on('requestfinished', (r) => requests.push(r));
        await game.page.setOfflineMode(true);
        await game.reload();
        await game.toMenu();
        assert.ok(requests.some((r) => r.url().endsWith('.wasm')), 'the program was fetched again');
        const fromNetwork = requests.filter((r) => !r.response()?.fromServiceWorker()).map((r) => r.url());
        assert.deepEqual(fromNetwork, [], 'every file came from the service worker');
        assert.equal(await game.page.evaluate(() => navigator.onLine), false);
        assertNoErrors(game);
      });
    });
  }
});
