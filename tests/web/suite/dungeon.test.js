// Menu to carousel to dungeon by touch, then a tool held on the prisoner until it faints
// or dies; one browser per phone, the second test going on from where the first ended.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launch } from '../lib/browser.js';
import { chooseTool, openFromMenu, prisonerBox, selectAndStart, swipeCarousel } from '../lib/flows.js';
import { Game } from '../lib/game.js';
import { PHONES, assertNoErrors, keepFailure, useSite } from '../lib/suite.js';

const site = useSite();
/** Fire lowers the health 0.33 a frame from 50.33: about 153 frames, longer when frames drop. */
const END_TIMEOUT_MS = 45000;

for (const phone of PHONES) {
  describe(`the dungeon by touch (${phone.name})`, () => {
    let browser;
    let game;
    before(async () => {
      browser = await launch();
      game = await Game.tab(browser, phone);
      await game.goto(site.url);
      await game.toMenu();
    });
    after(async () => {
      await browser?.close();
    });

    it('goes from the menu through the carousel (two swipes, select, start) to the dungeon', async (t) => {
      try {
        const start = game.lines.length;
        await openFromMenu(game, 'prisoner', 'CharacterViewShow');
        await swipeCarousel(game, 'left');
        await swipeCarousel(game, 'left');
        // Two swipes to the left pass the boss and the teacher: the girlfriend is chosen.
        await selectAndStart(game, 2);
        const lines = game.lines.slice(start);
        assert.equal(lines.filter((l) => l.text.endsWith('Sent PlaySound "TableChangeSound"')).length, 2);
        const show = lines.findIndex((l) => l.name === 'GameViewShow');
        assert.ok(lines.slice(0, show).some((l) => l.name === 'SwitchView' && l.body === '{"view":"ViewGame"}'));
        assertNoErrors(game);
      } catch (err) {
        await keepFailure(game, t.name);
        throw err;
      }
    });

    it('a tool held on the prisoner by touch ends in a faint or a death', async (t) => {
      try {
        const box = await prisonerBox(game);
        await chooseTool(game, 'left');
        const from = game.lines.length;
        await game.press({ x: box.x + box.w / 2, y: box.y + box.h / 2 });
        await game.waitForLine('PlaySound "EffectsFireSoundStart"', { from, timeout: 5000 });
        const end = await game.waitForLine((l) => l.body === '"TicTacSound"' || l.body === '"DeadSound"', { from, timeout: END_TIMEOUT_MS });
        await game.release();
        const lines = game.lines.slice(from, end + 1);
        if (game.lines[end].body === '"DeadSound"')
          // A death clears the stored prisoner.
          assert.ok(lines.some((l) => l.text.endsWith('Sent CharacterViewSetPrisoner {"prisoner":-1}')));
        assert.ok(lines.some((l) => l.name === 'PlayScream'), 'the prisoner screamed');
        assertNoErrors(game);
      } catch (err) {
        await game.release().catch(() => {});
        await keepFailure(game, t.name);
        throw err;
      }
    });
  });
}
