// One game page in a phone-sized tab: its debug log from the console, its stage, and
// touches at stage pixels turned into CSS pixels through the canvas's bounding rect.

import fs from 'node:fs';
import path from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { Layout } from './layout.js';

/** The address flags every test run uses: the desktop's --log-time, --log-bodies, --seed. */
export const LOG_QUERY = 'log-time&log-bodies&seed=1';
/** Real ms for a screen's 0.75 s slide to end and its buttons to listen, with frames to spare. */
export const SLIDE_MS = 1100;
const LOAD_TIMEOUT_MS = 90000;
const LINE = /^(?:(\d+(?:\.\d+)?) )?(Sent \S+)(?: (.*))?$/;

/** A debug log line split into its time (ms or null), its name line and its body text. */
export function parseLine(text) {
  const m = LINE.exec(text);
  if (!m) return null;
  return { ms: m[1] === undefined ? null : Number(m[1]), sent: m[2], name: m[2].slice(5), body: m[3] ?? null, text };
}

export class Game {
  constructor(page, phone) {
    this.page = page;
    this.phone = phone;
    /** Every console line, in order: { type, text }. */
    this.console = [];
    this.pageErrors = [];
    this.stageInfo = null;
    page.on('console', (msg) => this.console.push({ type: msg.type(), text: msg.text() }));
    page.on('pageerror', (err) => this.pageErrors.push(String(err?.message ?? err)));
  }

  /**
   * Opens the site in a new tab of `browser` emulating `phone` and waits for the canvas to
   * run. `query` is the address's query (without '?').
   */
  static async open(browser, url, phone, { query = LOG_QUERY, waitFor = 'running' } = {}) {
    const game = await Game.tab(browser, phone);
    await game.goto(url, query, waitFor);
    return game;
  }

  /** A new tab of `browser` emulating `phone` (touch, size, ratio, a phone's user agent). */
  static async tab(browser, phone) {
    const page = await browser.newPage();
    const game = new Game(page, phone);
    await page.emulate({ viewport: phone, userAgent: mobileAgent(await browser.userAgent()) });
    return game;
  }

  /** Navigates this tab to the site and waits for the page's state `waitFor`. */
  async goto(url, query = LOG_QUERY, waitFor = 'running') {
    this.url = query ? `${url}?${query}` : url;
    this.console.length = 0;
    this.stageInfo = null;
    await this.page.goto(this.url, { waitUntil: 'load', timeout: LOAD_TIMEOUT_MS });
    if (waitFor) await this.waitForState(waitFor);
  }

  /** Reloads the page (same profile, same address) and waits for it to run. */
  async reload(waitFor = 'running') {
    this.console.length = 0;
    this.stageInfo = null;
    await this.page.reload({ waitUntil: 'load', timeout: LOAD_TIMEOUT_MS });
    if (waitFor) await this.waitForState(waitFor);
  }

  /** Waits until the page sets document.body.dataset.state to `state`. */
  async waitForState(state, timeout = LOAD_TIMEOUT_MS) {
    await this.page.waitForFunction((s) => document.body?.dataset.state === s, { timeout, polling: 50 }, state);
  }

  /** The debug log so far: the console's log lines that are notifications, parsed. */
  get lines() {
    return this.console.filter((c) => c.type === 'log').map((c) => parseLine(c.text)).filter(Boolean);
  }

  /** The console's error lines so far, and the page's uncaught errors. */
  get errors() {
    return [...this.console.filter((c) => c.type === 'error').map((c) => c.text), ...this.pageErrors];
  }

  /**
   * Waits for a notification line: `match` is a name ("MenuViewShow"), a name and body
   * ("AllowMusic 0"), a RegExp on the line without its time, or a predicate on parsed lines.
   * Looks from line `from` on; resolves with the index of the line found.
   */
  async waitForLine(match, { from = 0, timeout = 30000 } = {}) {
    const test = lineTest(match);
    const end = Date.now() + timeout;
    for (;;) {
      const lines = this.lines;
      for (let i = from; i < lines.length; i++) if (test(lines[i])) return i;
      if (Date.now() > end)
        throw new Error(`no line ${match} within ${timeout} ms after line ${from}; the log: ${lines.slice(from).map((l) => l.text).join(' | ')}`);
      await sleep(40);
    }
  }

  /** Whether a line matching `match` came at or after line `from`. */
  has(match, from = 0) {
    const test = lineTest(match);
    return this.lines.slice(from).some(test);
  }

  /** Waits for the main menu to have slid in (its buttons listen). */
  async toMenu(from = 0) {
    const i = await this.waitForLine('MenuViewShow', { from, timeout: LOAD_TIMEOUT_MS });
    await sleep(SLIDE_MS);
    return i;
  }

  /** The canvas's size in device pixels (the stage) and its place on the page in CSS pixels. */
  async stage() {
    this.stageInfo = await this.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height, innerWidth, innerHeight, ratio: devicePixelRatio };
    });
    return this.stageInfo;
  }

  /** The layout of every screen at this page's stage size. */
  async layout() {
    const s = this.stageInfo ?? (await this.stage());
    return Layout.of(s.width, s.height);
  }

  /** A stage point in the page's CSS pixels. */
  async toCss(p) {
    const s = this.stageInfo ?? (await this.stage());
    return { x: s.left + (p.x * s.cssWidth) / s.width, y: s.top + (p.y * s.cssHeight) / s.height };
  }

  /** A tap (touch start and end) at a stage point. */
  async tap(p) {
    const c = await this.toCss(p);
    await this.page.touchscreen.tap(c.x, c.y);
  }

  /** A finger put down at a stage point and kept there. */
  async press(p) {
    const c = await this.toCss(p);
    await this.page.touchscreen.touchStart(c.x, c.y);
  }

  /** The finger moved to a stage point. */
  async move(p) {
    const c = await this.toCss(p);
    await this.page.touchscreen.touchMove(c.x, c.y);
  }

  /** The finger lifted. */
  async release() {
    await this.page.touchscreen.touchEnd();
  }

  /**
   * A finger dragged from `a` to `b` in `steps` moves at least `ms` ms apart, then lifted.
   * The browser answers each touch only after a frame has handled it, so a move takes a
   * frame or more: a quick swipe needs few steps.
   */
  async drag(a, b, { ms = 0, steps = 3 } = {}) {
    await this.press(a);
    for (let i = 1; i <= steps; i++) {
      if (ms) await sleep(ms);
      await this.move({ x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps });
    }
    await this.release();
  }

  /**
   * A quick swipe from `a` to `b`: the touch start, `steps` moves and the end sent at once
   * without waiting for the page's answer to each (which comes a frame later each time),
   * so the gesture takes a few frames however slow they are, as a finger's flick does.
   */
  async flick(a, b, steps = 4) {
    const cdp = await this.cdp();
    const at = async (p) => {
      const c = await this.toCss(p);
      return [{ x: c.x, y: c.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    };
    const sent = [cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: await at(a) })];
    for (let i = 1; i <= steps; i++) {
      const p = { x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps };
      sent.push(cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: await at(p) }));
    }
    sent.push(cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }));
    await Promise.all(sent);
  }

  /** This tab's own DevTools session, made once. */
  async cdp() {
    this.session ??= await this.page.createCDPSession();
    return this.session;
  }

  /** The tab's picture as a PNG file (made folders included); resolves with the path. */
  async screenshot(file) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    await this.page.screenshot({ path: file });
    return file;
  }
}

function lineTest(match) {
  if (typeof match === 'function') return match;
  if (match instanceof RegExp) return (l) => match.test(l.sent + (l.body === null ? '' : ` ${l.body}`));
  const [name, ...rest] = match.split(' ');
  const body = rest.length ? rest.join(' ') : null;
  return (l) => l.name === name && (body === null || l.body === body);
}

/** The browser's user agent as a phone's (the page tells phones from desktops by it as well). */
function mobileAgent(agent) {
  const version = /Chrome\/([\d.]+)/.exec(agent)?.[1] ?? '120.0.0.0';
  return `Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/${version} Mobile Safari/537.36`;
}
