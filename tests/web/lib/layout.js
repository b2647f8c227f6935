// Where the game puts its buttons at one stage size, from the game's own layout: the
// native soak-layout tool runs the real game headless at that size and lists every
// display object of every screen with its bounds in stage pixels.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { NATIVE_ASSETS, SOAK_LAYOUT } from './paths.js';

const cache = new Map();

/** One screen's objects at one stage size, with lookups by class. */
export class Layout {
  constructor(width, height, rows) {
    this.width = width;
    this.height = height;
    this.rows = rows;
  }

  /** The layout of every screen at `width` x `height` stage pixels. */
  static of(width, height) {
    const key = `${width}x${height}`;
    if (!cache.has(key)) {
      if (!fs.existsSync(SOAK_LAYOUT))
        throw new Error(`${SOAK_LAYOUT} is missing: build the release preset (cmake --build --preset release)`);
      const text = execFileSync(SOAK_LAYOUT, ['--assets', NATIVE_ASSETS, '--width', String(width), '--height', String(height)], {
        encoding: 'utf8',
        maxBuffer: 16 << 20,
      });
      const rows = text
        .trim()
        .split('\n')
        .map((line) => {
          const [state, id, parent, cls, visible, x, y, w, h] = line.split('\t');
          return { state, id: +id, parent: +parent, cls, visible: visible === '1', x: +x, y: +y, w: +w, h: +h };
        });
      cache.set(key, new Layout(width, height, rows));
    }
    return cache.get(key);
  }

  /** The shown objects of `state` whose class name ends with `cls`, in tree order. */
  all(state, cls) {
    const found = this.rows.filter((r) => r.state === state && r.visible && (r.cls === cls || r.cls.endsWith(`::${cls}`)));
    return found;
  }

  /** The bounds of the `index`-th shown `cls` of `state`; throws when there is none. */
  bounds(state, cls, index = 0) {
    const found = this.all(state, cls);
    if (index >= found.length)
      throw new Error(`no ${cls} #${index} on ${state} at ${this.width}x${this.height} (found ${found.length})`);
    return found[index];
  }

  /** The centre, in stage pixels, of the `index`-th shown `cls` of `state`. */
  centre(state, cls, index = 0) {
    const b = this.bounds(state, cls, index);
    return { x: b.x + b.w / 2, y: b.y + b.h / 2 };
  }

  /** The children of the object `id` of `state`. */
  children(state, id) {
    return this.rows.filter((r) => r.state === state && r.parent === id && r.visible);
  }
}

/** Where the menu's buttons sit, top to bottom. */
export const MENU_BUTTONS = ['prisoner', 'dungeon', 'settings', 'help', 'credits'];
