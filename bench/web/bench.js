// The web build's benchmarks, measured in Debian's headless Chromium on the loopback:
// the first download's size, the times from navigation to the splash and to the menu,
// and the share of each 33 ms frame the game's own work takes in the dungeon with fire
// held, at 1080 x 1920 under a 4x CPU slow-down. Prints one table.
//
//   node bench/web/bench.js [--runs N]      (./scripts/bench-web builds and runs it)

import { setTimeout as sleep } from 'node:timers/promises';
import { launch, newProfile } from '../../tests/web/lib/browser.js';
import { chooseTool, playPrisoner, prisonerBox } from '../../tests/web/lib/flows.js';
import { Game } from '../../tests/web/lib/game.js';
import { startServer } from '../../tests/web/lib/server.js';

const GOAL_DOWNLOAD_MB = 12;
const GOAL_WORK_SHARE = 0.25;
const FRAME_MS = 1000 / 30;
const CPU_SLOWDOWN = 4;
/** The phone of the start-up runs, and the 1080 x 1920 one of the dungeon. */
const PHONE = { width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true, name: 'bench' };
const FULL_HD = { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true, name: 'bench-1080x1920' };
/** Real ms of fire held before the measure starts, and measured: together less than the
 * 5.1 s (153 frames of 30 a second) after which the prisoner faints or dies. */
const WARM_MS = 500;
const MEASURE_MS = 3500;

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 3;

/**
 * Marks, in the page's own clock from its navigation, the moment each start-up line is
 * written and the first animation frame after the splash's line: by then the turn that
 * drew the splash has ended and its frame has gone to the screen.
 */
function startupProbe() {
  const marks = {};
  window.__benchMarks = marks;
  const log = console.log.bind(console);
  console.log = (...args) => {
    const text = String(args[0]);
    if (!marks.splashLine && /Sent SplashViewShow/.test(text)) {
      marks.splashLine = performance.now();
      // The line comes from inside a turn of the main loop, which draws the splash before
      // it returns; the next animation frame starts once that picture has been handed on.
      requestAnimationFrame(() => (marks.splashFrame = performance.now()));
    }
    if (!marks.menuLine && /Sent MenuViewShow/.test(text)) marks.menuLine = performance.now();
    log(...args);
  };
}

/** Bytes on the wire per request of a page and of its service worker, by CDP's Network events. */
async function countTransfers(browser, page) {
  const transfers = new Map();
  const watch = async (session, who) => {
    session.on('Network.responseReceived', (e) => {
      const t = transfers.get(`${who}:${e.requestId}`) ?? {};
      Object.assign(t, { url: e.response.url, status: e.response.status, encoding: e.response.headers['content-encoding'] ?? e.response.headers['Content-Encoding'] ?? '', fromSW: e.response.fromServiceWorker });
      transfers.set(`${who}:${e.requestId}`, t);
    });
    session.on('Network.loadingFinished', (e) => {
      const t = transfers.get(`${who}:${e.requestId}`) ?? {};
      t.bytes = e.encodedDataLength;
      t.who = who;
      transfers.set(`${who}:${e.requestId}`, t);
    });
    await session.send('Network.enable');
  };
  await watch(await page.createCDPSession(), 'page');
  browser.on('targetcreated', async (target) => {
    if (target.type() !== 'service_worker') return;
    try {
      await watch(await target.createCDPSession(), 'worker');
    } catch {
      // gone already
    }
  });
  return transfers;
}

/** One first visit on a new profile: transfers until the menu and the start-up marks. */
async function firstVisit(server) {
  const browser = await launch({ profile: newProfile() });
  try {
    const game = await Game.tab(browser, PHONE);
    const transfers = await countTransfers(browser, game.page);
    await game.page.evaluateOnNewDocument(startupProbe);
    await game.goto(server.url, 'seed=1');
    await game.waitForLine('MenuViewShow', { timeout: 120000 });
    const marks = await game.page.evaluate(() => window.__benchMarks);
    const files = [...transfers.values()].filter((t) => t.bytes !== undefined && !t.fromSW);
    return {
      bytes: files.reduce((s, t) => s + t.bytes, 0),
      files,
      splashMs: marks.splashFrame,
      menuMs: marks.menuLine,
    };
  } finally {
    await browser.close();
  }
}

/** The dungeon at 1080 x 1920 with fire held under the CPU slow-down: the game's busy share. */
async function dungeonFrames(server, query, slowdown) {
  const browser = await launch({ profile: newProfile() });
  try {
    const game = await Game.tab(browser, FULL_HD);
    await game.goto(server.url, query);
    await game.toMenu();
    const stage = await game.stage();
    await playPrisoner(game, 0);
    const box = await prisonerBox(game);
    await chooseTool(game, 'left');
    const cdp = await game.cdp();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    const from = game.lines.length;
    await game.press({ x: box.x + box.w / 2, y: box.y + box.h / 2 });
    await game.waitForLine('PlaySound "EffectsFireSoundStart"', { from, timeout: 20000 });
    await sleep(WARM_MS);
    const t0 = await game.page.evaluate(() => (window.tantrumFrameStats(true), performance.now()));
    await sleep(MEASURE_MS);
    const { stats, t1, ended } = await game.page.evaluate(() => ({
      stats: window.tantrumFrameStats(false),
      t1: performance.now(),
      ended: document.body.dataset.state,
    }));
    await game.release();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const windowMs = t1 - t0;
    const fainted = game.lines.slice(from).some((l) => l.body === '"TicTacSound"' || l.body === '"DeadSound"');
    return {
      stage: `${stage.width}x${stage.height}`,
      slowdown,
      share: (stats.meanMs * stats.frames) / windowMs,
      meanMs: stats.meanMs,
      worstMs: stats.worstMs,
      turnsPerSecond: (stats.frames * 1000) / windowMs,
      threads: await game.page.evaluate(() => self.crossOriginIsolated && !new URLSearchParams(location.search).has('no-threads')),
      fainted,
      state: ended,
    };
  } finally {
    await browser.close();
  }
}

function median(values) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
}

const mb = (bytes) => (bytes / 1e6).toFixed(2);
const pct = (x) => `${(100 * x).toFixed(1)} %`;

const server = await startServer();
try {
  const visits = [];
  for (let i = 0; i < runs; i++) visits.push(await firstVisit(server));
  const dungeon = [];
  // The goal's case (4x, threads where the page is isolated), the page without threads,
  // and the same without the slow-down for scale.
  for (const [query, slowdown] of [
    ['log-bodies&seed=1', CPU_SLOWDOWN],
    ['log-bodies&seed=1&no-threads', CPU_SLOWDOWN],
    ['log-bodies&seed=1', 1],
  ])
    dungeon.push(await dungeonFrames(server, query, slowdown));

  const v = visits[0];
  const rows = [
    ['first download before the menu (compressed as served)', `${mb(v.bytes)} MB in ${v.files.length} files`, `<= ${GOAL_DOWNLOAD_MB} MB`, v.bytes <= GOAL_DOWNLOAD_MB * 1e6],
    [`navigation -> first splash frame (median of ${runs})`, `${median(visits.map((x) => x.splashMs)).toFixed(0)} ms`, '', null],
    [`navigation -> "Sent MenuViewShow" (median of ${runs})`, `${median(visits.map((x) => x.menuMs)).toFixed(0)} ms`, '', null],
  ];
  for (const d of dungeon)
    rows.push([
      `dungeon, fire held, ${d.stage}, ${d.slowdown}x CPU, ${d.threads ? 'threads' : 'no threads'}: game work per ${FRAME_MS.toFixed(0)} ms frame`,
      `${pct(d.share)} (turn mean ${d.meanMs.toFixed(1)} ms, worst ${d.worstMs.toFixed(0)} ms, ${d.turnsPerSecond.toFixed(0)} turns/s${d.fainted ? ', ended in a faint or death' : ''})`,
      d.slowdown === CPU_SLOWDOWN ? `<= ${pct(GOAL_WORK_SHARE)}` : '',
      d.slowdown === CPU_SLOWDOWN ? d.share <= GOAL_WORK_SHARE : null,
    ]);
  const width = [0, 1, 2].map((c) => Math.max(...rows.map((r) => r[c].length), ['measure', 'value', 'goal'][c].length));
  const line = (cells) => cells.map((c, i) => c.padEnd(width[i])).join(' | ');
  console.log(line(['measure', 'value', 'goal']) + ' | met');
  console.log(width.map((w) => '-'.repeat(w)).join('-|-') + '-|----');
  for (const r of rows) console.log(line(r.slice(0, 3)) + ' | ' + (r[3] === null ? '' : r[3] ? 'yes' : 'NO'));
  console.log('\nfirst download, by file (bytes on the wire, encoding):');
  for (const f of [...v.files].sort((a, b) => b.bytes - a.bytes)) console.log(`  ${String(f.bytes).padStart(10)}  ${f.encoding || '-'}  ${f.status}  ${f.who}  ${(f.url ?? '?').replace(server.url, '/')}`);
} finally {
  await server.stop();
}
