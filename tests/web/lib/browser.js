// Debian's Chromium, headless, driven by puppeteer-core: never a browser of its own.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// puppeteer-core downloads nothing itself; this also keeps any tool that reads it from trying.
process.env.PUPPETEER_SKIP_DOWNLOAD = '1';

/** The two phones the suite plays on: CSS viewport and device pixel ratio, with touch. */
export const PHONES = [
  { name: '360x800@3', width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: '412x915@2.625', width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true },
];

/** The chromium on the PATH (Debian's package), or CHROME_PATH when set. */
export function chromiumPath() {
  if (process.env.CHROME_PATH) return process.env.CHROME_PATH;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this name
    }
  }
  throw new Error('no chromium on the PATH: install Debian\'s chromium package');
}

/** WebGL through SwiftShader, sound without a gesture, and nothing fetched in the background. */
export function chromiumArgs(profileDir) {
  const args = [
    `--user-data-dir=${profileDir}`,
    '--use-gl=swiftshader',
    '--enable-unsafe-swiftshader',
    '--autoplay-policy=no-user-gesture-required',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-quic',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

const profiles = [];
let profileRoot;

/** A new empty profile directory, removed when the test process ends. */
export function newProfile() {
  profileRoot ??= fs.mkdtempSync(path.join(os.tmpdir(), 'tantrum-web-'));
  const dir = fs.mkdtempSync(path.join(profileRoot, 'profile-'));
  profiles.push(dir);
  return dir;
}

process.on('exit', () => {
  if (profileRoot && !process.env.TANTRUM_KEEP_PROFILES) fs.rmSync(profileRoot, { recursive: true, force: true });
});

/**
 * Launches Chromium headless on `profile` (a directory kept across relaunches when the
 * caller passes the same one). `extraArgs` adds flags for one test.
 */
export async function launch({ profile = newProfile(), extraArgs = [] } = {}) {
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumArgs(profile), ...extraArgs],
    // The profile is ours: no flags of puppeteer's that change what the page may store.
    ignoreDefaultArgs: ['--disable-extensions'],
    protocolTimeout: 120000,
    defaultViewport: null,
  });
  browser.profile = profile;
  return browser;
}

/**
 * Kills the browser and every process it started at once (SIGKILL to its process group,
 * which puppeteer makes it lead), as a phone ends a page without notice, and waits until
 * the browser process has gone.
 */
export async function killBrowser(browser) {
  const child = browser.process();
  const gone = new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) resolve();
    else child.once('exit', resolve);
  });
  try {
    process.kill(-child.pid, 'SIGKILL');
  } catch {
    child.kill('SIGKILL');
  }
  await gone;
  browser.disconnect?.().catch?.(() => {});
}
