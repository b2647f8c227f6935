// The player's ways through the game, as touches at the places the game's layout gives.

import { setTimeout as sleep } from 'node:timers/promises';
import { SLIDE_MS } from './game.js';
import { MENU_BUTTONS } from './layout.js';

/** Real ms for the carousel's slide to the next prisoner. */
const CAROUSEL_MS = 900;
/** Real ms for the dungeon's prisoner to settle in its shackles after the slide. */
export const SETTLE_MS = 2000;
/** Real ms for a tool's machines to slide in once chosen. */
const MACHINES_MS = 1600;

/** Taps one of the main menu's buttons ('prisoner', 'dungeon', 'settings', 'help', 'credits'). */
export async function tapMenu(game, button) {
  const layout = await game.layout();
  const index = MENU_BUTTONS.indexOf(button);
  if (index < 0) throw new Error(`no menu button ${button}`);
  await game.tap(layout.centre('menu', 'MenuViewMenuBtn', index));
}

/** From the menu, a tap on `button`; waits for the screen's Show and its slide. */
export async function openFromMenu(game, button, show) {
  const from = game.lines.length;
  await tapMenu(game, button);
  await game.waitForLine(show, { from });
  await sleep(SLIDE_MS);
}

/** The top bar's home button, back to the menu. */
export async function tapHome(game, state) {
  const layout = await game.layout();
  const from = game.lines.length;
  await game.tap(layout.centre(state, 'TopBarHomeBtn'));
  await game.waitForLine('MenuViewShow', { from });
  await sleep(SLIDE_MS);
}

/** A leftward touch drag across the carousel's table: the next prisoner. */
export async function swipeCarousel(game, direction = 'left') {
  const layout = await game.layout();
  const table = layout.bounds('ViewCharacter', 'CharacterContentTableBox');
  const y = table.y + table.h / 2;
  const right = { x: layout.width * 0.7, y };
  const left = { x: layout.width * 0.3, y };
  const from = game.lines.length;
  if (direction === 'left') await game.flick(right, left);
  else await game.flick(left, right);
  await game.waitForLine('PlaySound "TableChangeSound"', { from, timeout: 5000 });
  await sleep(CAROUSEL_MS);
}

/** The selection's select button, then its start button: the dungeon slides in and settles. */
export async function selectAndStart(game, prisoner) {
  const layout = await game.layout();
  const select = layout.centre('ViewCharacter', 'CharacterContentSelectBtn');
  let from = game.lines.length;
  await game.tap(select);
  await game.waitForLine(`CharacterViewSetPrisoner {"prisoner":${prisoner}}`, { from, timeout: 5000 });
  await sleep(800);
  from = game.lines.length;
  await game.tap(layout.centre('ViewCharacterSelected', 'CharacterContentStartGameBtn'));
  await game.waitForLine('GameViewShow', { from, timeout: 5000 });
  await sleep(SLIDE_MS + SETTLE_MS);
}

/** From the menu: the prisoner button, `swipes` leftward swipes, select, start. */
export async function playPrisoner(game, swipes = 2) {
  await openFromMenu(game, 'prisoner', 'CharacterViewShow');
  for (let i = 0; i < swipes; i++) await swipeCarousel(game, 'left');
  await selectAndStart(game, swipes % 5);
}

/** The box in stage pixels around the dungeon prisoner's parts as it hangs at rest. */
export async function prisonerBox(game) {
  const layout = await game.layout();
  const view = layout.bounds('ViewGame', 'GameView');
  const parts = layout.children('ViewGame', view.id).filter((r) => r.cls === 'platform::Sprite' && r.w > 0);
  const x0 = Math.min(...parts.map((p) => p.x));
  const y0 = Math.min(...parts.map((p) => p.y));
  const x1 = Math.max(...parts.map((p) => p.x + p.w));
  const y1 = Math.max(...parts.map((p) => p.y + p.h));
  return { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
}

/** The dungeon's left selector (fire) or right one (toxic gas) tapped; waits for its machines. */
export async function chooseTool(game, side = 'left') {
  const layout = await game.layout();
  await game.tap(layout.centre('ViewGame', 'LowerBarSelectorBtn', side === 'left' ? 0 : 1));
  await sleep(MACHINES_MS);
}

/** The settings screen's on or off button of a row ('sounds', 'screams', 'music'). */
export async function settingsButton(game, row, on) {
  const layout = await game.layout();
  const rows = { sounds: 'SettingsSoundBtns', screams: 'SettingsScreamsBtns', music: 'SettingsMusicBtns' };
  const box = layout.bounds('ViewSettings', rows[row]);
  const kids = layout.rows.filter((r) => r.state === 'ViewSettings' && r.parent === box.id);
  const button = kids.find((r) => r.cls.endsWith(on ? 'SettingsOnBtn' : 'SettingsOffBtn'));
  return { x: button.x + button.w / 2, y: button.y + button.h / 2 };
}

/** The exit dialog's confirm or cancel button. */
export async function exitDialogButton(game, confirm) {
  const layout = await game.layout();
  return layout.centre('ExitDialog', confirm ? 'SettingsOnBtn' : 'SettingsOffBtn');
}

/** The switches the debug log announced last: { sounds, screams, music } as numbers. */
export function announcedSwitches(game, from = 0) {
  const lines = game.lines.slice(from);
  const last = (name) => {
    const l = lines.filter((x) => x.name === name).pop();
    return l ? Number(l.body) : undefined;
  };
  return { sounds: last('AllowSounds'), screams: last('AllowScreams'), music: last('AllowMusic') };
}
