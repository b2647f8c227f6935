// Every screen photographed at the four aspects phones come in, as artefacts to look at:
// build/web/artefacts/screens/<aspect>/<screen>.png (the whole page, bands included),
// and all seven of an aspect side by side in screens/<aspect>-all.png.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';
import { exitDialogButton, openFromMenu, selectAndStart, tapHome } from '../lib/flows.js';
import { SLIDE_MS } from '../lib/game.js';
import { ARTEFACTS } from '../lib/paths.js';
import { decodePng, shrink, sideBySide } from '../lib/pixels.js';
import { assertNoErrors, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();
const WIDTH = 360;
const RATIO = 3;
/** Width : height of the viewports, tallest first. */
const ASPECTS = [
  ['9x21', 9, 21],
  ['9x16', 9, 16],
  ['5x8', 5, 8],
  ['3x4', 3, 4],
];
export const SCREENS = ['menu', 'settings', 'help', 'credits', 'selection', 'dungeon', 'exit-dialog'];

async function browserBack(game) {
  await game.page.goBack({ timeout: 3000 }).catch(() => {});
}

describe('screenshots', () => {
  for (const [name, w, h] of ASPECTS) {
    const phone = { name, width: WIDTH, height: Math.round((WIDTH * h) / w), deviceScaleFactor: RATIO, isMobile: true, hasTouch: true };
    it(`every screen at ${w}:${h} (${phone.width}x${phone.height}@${RATIO})`, async () => {
      const dir = path.join(ARTEFACTS, 'screens', name);
      fs.rmSync(dir, { recursive: true, force: true });
      await withGameAtMenu(site, phone, `screens-${name}`, async (game) => {
        const shot = (screen) => game.screenshot(path.join(dir, `${screen}.png`));
        await shot('menu');
        for (const [button, show, screen, state] of [
          ['settings', 'SettingsViewShow', 'settings', 'ViewSettings'],
          ['help', 'HelpViewShow', 'help', 'ViewHelp'],
          ['credits', 'CreditsViewShow', 'credits', 'ViewCredits'],
        ]) {
          await openFromMenu(game, button, show);
          await shot(screen);
          await tapHome(game, state);
        }
        await openFromMenu(game, 'prisoner', 'CharacterViewShow');
        await shot('selection');
        await selectAndStart(game, 0);
        await shot('dungeon');
        let from = game.lines.length;
        await browserBack(game);
        await game.toMenu(from);
        from = game.lines.length;
        await browserBack(game);
        await game.waitForLine('ViewExit', { from, timeout: 5000 });
        await sleep(SLIDE_MS);
        await shot('exit-dialog');
        // The dialog's cancel leaves the menu as it was.
        await game.tap(await exitDialogButton(game, false));
        for (const screen of SCREENS) assert.ok(fs.existsSync(path.join(dir, `${screen}.png`)), screen);
        // One sheet of all seven, a quarter of the size, to look at them together.
        const sheet = SCREENS.map((screen) => shrink(decodePng(fs.readFileSync(path.join(dir, `${screen}.png`))), 4));
        fs.writeFileSync(path.join(ARTEFACTS, 'screens', `${name}-all.png`), sideBySide(sheet));
        assertNoErrors(game);
      });
    });
  }
});
