// A device-motion reading tilts the dungeon's prisoner: Chromium's own sensor override
// feeds the page's devicemotion events (accelerationIncludingGravity, m/s², the device's
// axes: +y up the screen, +x to the right), and the prisoner's picture moves towards the
// side turned down.

import assert from 'node:assert/strict';
import { setTimeout as sleep } from 'node:timers/promises';
import { describe, it } from 'node:test';
import { playPrisoner, prisonerBox } from '../lib/flows.js';
import { decodePng, horizontalShift } from '../lib/pixels.js';
import { PHONES, assertNoErrors, useSite, withGameAtMenu } from '../lib/suite.js';

const site = useSite();
const G = 9.80665;
/** The phone turned 30° about the axis out of its screen. */
const TILT = Math.PI / 6;
/** Real ms for the prisoner to swing over and come to rest at a new tilt. */
const SWING_MS = 2500;

/** Holds the phone so: `side` is 'upright', 'right' (right edge down) or 'left'. */
async function holdPhone(cdp, side) {
  const x = side === 'upright' ? 0 : (side === 'right' ? -1 : 1) * G * Math.sin(TILT);
  const y = side === 'upright' ? G : G * Math.cos(TILT);
  await cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz: { x, y, z: 0 } } });
}

async function prisonerPicture(game) {
  const s = await game.stage();
  const png = await game.page.screenshot({ clip: { x: s.left, y: s.top, width: s.cssWidth, height: s.cssHeight } });
  return decodePng(png);
}

describe('tilt', () => {
  for (const phone of PHONES) {
    it(`a device-motion reading tilts the prisoner towards the lowered side (${phone.name})`, async () => {
      let cdp;
      // The sensors must be there before the page listens for motion: a page that finds
      // none gets one empty reading and no more.
      const beforeLoad = async (game) => {
        cdp = await game.page.createCDPSession();
        for (const type of ['accelerometer', 'linear-acceleration', 'gyroscope'])
          await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type });
        for (const type of ['linear-acceleration', 'gyroscope'])
          await cdp.send('Emulation.setSensorOverrideReadings', { type, reading: { xyz: { x: 0, y: 0, z: 0 } } });
        await holdPhone(cdp, 'upright');
        // For the failure message: how many readings the page itself was given.
        await game.page.evaluateOnNewDocument(() => {
          window.__motionReadings = 0;
          window.addEventListener('devicemotion', (e) => {
            if (Number.isFinite(e.accelerationIncludingGravity?.x)) window.__motionReadings++;
          });
        });
      };
      await withGameAtMenu(site, phone, 'tilt', async (game) => {
        await playPrisoner(game, 0);
        await sleep(SWING_MS);
        const upright = await prisonerPicture(game);
        await holdPhone(cdp, 'right');
        await sleep(SWING_MS);
        const right = await prisonerPicture(game);
        await holdPhone(cdp, 'left');
        await sleep(SWING_MS);
        const left = await prisonerPicture(game);

        const stage = await game.stage();
        const scale = upright.width / stage.width;
        const box = await prisonerBox(game);
        // The torso and the thighs: the parts a sideways pull moves most, the shackles least.
        const torso = { x: (box.x + box.w * 0.25) * scale, y: (box.y + box.h * 0.3) * scale, w: box.w * 0.5 * scale, h: box.h * 0.45 * scale };
        const maxShift = Math.round(upright.width * 0.15);
        const toRight = horizontalShift(upright, right, torso, maxShift);
        const toLeft = horizontalShift(upright, left, torso, maxShift);
        const minShift = upright.width * 0.01;
        const readings = await game.page.evaluate(() => window.__motionReadings);
        const seen = `; the page had ${readings} devicemotion events with readings`;
        assert.ok(toRight > minShift, `right edge down moved the prisoner ${toRight} px (want > ${minShift})${seen}`);
        assert.ok(toLeft < -minShift, `left edge down moved the prisoner ${toLeft} px (want < ${-minShift})${seen}`);
        assertNoErrors(game);
      }, { beforeLoad });
    });
  }
});
