// The page loads to the main menu with the desktop's start-up log: the same notifications
// with the same bodies in the same order, at the game clock's times.

import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONES, assertNoErrors, desktopStartupLog, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();

/** The splash is placed at 100 ms of the game's clock and the menu slides in from 2200 ms. */
const SPLASH_MS = 100;
const MENU_MS = 2200;

describe('start-up', () => {
  const desktop = desktopStartupLog();

  for (const phone of PHONES) {
    it(`loads to the menu with the desktop's start-up log (${phone.name})`, async () => {
      await withGameAtMenu(site, phone, 'startup', async (game) => {
        const web = game.lines;
        const menuAt = web.findIndex((l) => l.name === 'MenuViewShow');
        // The menu's show is followed by its music and volume lines, as on the desktop.
        const upToMenu = web.slice(0, menuAt + 3);
        // An activation may add a PlayMusic of its own anywhere; nothing else may differ.
        const got = [];
        let d = 0;
        for (const line of upToMenu) {
          const text = line.body === null ? line.sent : `${line.sent} ${line.body}`;
          if (text === desktop[d]) d++;
          else if (text !== 'Sent PlayMusic') got.push(`unexpected "${text}" where the desktop has "${desktop[d]}"`);
        }
        assert.deepEqual(got, [], `the web's start-up log differs:\n${upToMenu.map((l) => l.text).join('\n')}`);
        assert.equal(d, desktop.length, `the web log stops at desktop line ${d}: ${desktop[d]}`);

        const splash = web.find((l) => l.name === 'SplashViewShow');
        assert.ok(splash.ms >= SPLASH_MS, `the splash at ${splash.ms} ms, before ${SPLASH_MS}`);
        assert.ok(web[menuAt].ms >= MENU_MS, `the menu at ${web[menuAt].ms} ms, before ${MENU_MS}`);
        const stage = await game.stage();
        assert.ok(stage.height <= 2560, `a stage ${stage.height} high`);
        assert.ok(stage.width <= phone.width * phone.deviceScaleFactor + 1, `a stage ${stage.width} wide`);
        assertNoErrors(game);
      });
    });
  }
});
