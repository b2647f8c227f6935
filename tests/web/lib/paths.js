// Where the suite finds the built site, the server, the native game and its artefacts.

import path from 'node:path';
import { fileURLToPath } from 'node:url';

/** The repository's top folder. */
export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
/** The assembled web site that the server serves. */
export const SITE = process.env.TANTRUM_WEB_SITE ?? path.join(ROOT, 'build', 'web', 'site');
/** The site's server: serves SITE on the loopback with the isolation headers. */
export const SERVER = path.join(ROOT, 'web', 'server.py');
/** The native release build: its game, its layout lister and its assets. */
export const RELEASE = process.env.TANTRUM_RELEASE_DIR ?? path.join(ROOT, 'build', 'release');
export const NATIVE_GAME = path.join(RELEASE, 'tantrum');
export const SOAK_LAYOUT = path.join(RELEASE, 'tools', 'soak', 'soak-layout');
export const NATIVE_ASSETS = path.join(RELEASE, 'assets');
/** Screenshots and other files the suite leaves for people to look at. */
export const ARTEFACTS = path.join(ROOT, 'build', 'web', 'artefacts');
/** The desktop's headless scripts. */
export const SCRIPTS = path.join(ROOT, 'tests', 'scripts');
