// The site's own server, started on a free loopback port for one test file.

import { spawn } from 'node:child_process';
import net from 'node:net';
import { SERVER, SITE } from './paths.js';

const READY = /Serving Tantrum at (http:\/\/\S+)/;
const START_TIMEOUT_MS = 15000;

/** A port on the loopback that nothing listens on now. */
export function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.unref();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

/**
 * Starts web/server.py on SITE and resolves once it prints its address:
 * { url, port, stop() }. Rejects when it exits or stays silent.
 */
export async function startServer({ root = SITE } = {}) {
  const port = await freePort();
  const child = spawn('python3', [SERVER, '--root', root, '--host', '127.0.0.1', '--port', String(port)], {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let output = '';
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`the server printed no address in ${START_TIMEOUT_MS} ms: ${output}`)), START_TIMEOUT_MS);
    const read = (chunk) => {
      output += chunk;
      const found = READY.exec(output);
      if (found) {
        clearTimeout(timer);
        resolve(found[1]);
      }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', (code) => {
      clearTimeout(timer);
      reject(new Error(`the server exited (${code}) before serving: ${output}`));
    });
  });
  child.stdout.removeAllListeners('data');
  child.stderr.removeAllListeners('data');
  child.stdout.resume();
  child.stderr.resume();
  return {
    url: url.endsWith('/') ? url : `${url}/`,
    port,
    stop: () =>
      new Promise((resolve) => {
        if (child.exitCode !== null || child.signalCode !== null) return resolve();
        child.once('exit', () => resolve());
        child.kill('SIGTERM');
      }),
  };
}
