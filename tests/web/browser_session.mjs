// What the browser test and the page's measurements share: the browser
// driver installed from the committed lock file, a static server for the
// page's folder, Debian's Chromium started headless, and waiting for a
// condition with a limit instead of sleeping.
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readFileSync, createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { dirname, extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// Where the driver is installed: GLIMDRA_BROWSER_DEPS, else BUILD/browser-test.
export function depsFolder(buildDir) {
  return resolve(process.env.GLIMDRA_BROWSER_DEPS || join(buildDir, 'browser-test'));
}

// playwright-core at the version of tests/web/package-lock.json, installed
// with `npm ci` into `folder` (outside the sources). npm keeps what it
// fetched in its own cache (~/.npm), and an install that already matches the
// lock is kept as it is, so only the first run anywhere downloads.
export function loadDriver(folder) {
  const lockText = readFileSync(join(here, 'package-lock.json'), 'utf8');
  const wanted = JSON.parse(lockText).packages['node_modules/playwright-core'].version;
  const installed = join(folder, 'node_modules', 'playwright-core', 'package.json');
  const sameLock = () =>
    existsSync(join(folder, 'package-lock.json')) &&
    readFileSync(join(folder, 'package-lock.json'), 'utf8') === lockText;
  if (!existsSync(installed) || JSON.parse(readFileSync(installed, 'utf8')).version !== wanted || !sameLock()) {
    mkdirSync(folder, { recursive: true });
    copyFileSync(join(here, 'package.json'), join(folder, 'package.json'));
    copyFileSync(join(here, 'package-lock.json'), join(folder, 'package-lock.json'));
    // npm's words go to standard error: standard output is for figures.
    execFileSync('npm', ['ci', '--prefix', folder, '--prefer-offline', '--no-audit', '--no-fund'], {
      stdio: ['ignore', 2, 2],
    });
  }
  return createRequire(join(folder, 'package.json'))('playwright-core');
}

const mimeTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves the files of `folder` on 127.0.0.1 at a free port; resolves to
// { origin, close() }. Only plain files inside the folder are served.
export function serveFolder(folder) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path));
    let ok = file.startsWith(root + sep);
    try {
      ok = ok && statSync(file).isFile();
    } catch {
      ok = false;
    }
    if (!ok || request.method !== 'GET') {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': mimeTypes[extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': statSync(file).size,
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolvePromise({
        origin: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((done) => server.close(done)),
      });
    });
  });
}

// Flags for a headless Chromium that never reaches for the network
// (this machine refuses such connections, many at a time) and plays sound
// without a gesture. Playwright adds --headless and the profile folder.
const chromiumFlags = [
  '--no-sandbox',
  '--disable-gpu',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--autoplay-policy=no-user-gesture-required',
];

export const chromiumPath = process.env.GLIMDRA_CHROMIUM || '/usr/bin/chromium';

const launchOptions = () => {
  if (!existsSync(chromiumPath)) throw new Error(`no Chromium at ${chromiumPath}`);
  return { executablePath: chromiumPath, headless: true, args: chromiumFlags };
};

// A browser with its own profile folder (kept by the caller, so that a
// second launch on it finds what the first one stored).
export async function launchBrowser(driver, profileFolder, viewport) {
  mkdirSync(profileFolder, { recursive: true });
  return driver.chromium.launchPersistentContext(profileFolder, {
    ...launchOptions(),
    viewport,
    deviceScaleFactor: 1,
    acceptDownloads: true,
  });
}

// A browser whose every `newContext()` is a first visit: an empty cache and
// empty storage.
export async function launchBrowserForFreshVisits(driver) {
  return driver.chromium.launch(launchOptions());
}

// Calls `probe` until it returns a truthy value, which is returned; throws
// after `limitMs` with `what` and the last thing seen. A probe may return
// { ok, detail } to say more than true or false. A probe that throws (the
// page is being replaced by the next one, say) is tried again; its error is
// what is reported if nothing better comes.
export async function pollUntil(what, probe, limitMs = 60000, intervalMs = 50) {
  const deadline = Date.now() + limitMs;
  for (;;) {
    let last;
    try {
      last = await probe();
    } catch (error) {
      last = { ok: false, detail: `${error.message.split('\n')[0]}` };
    }
    const object = last !== null && typeof last === 'object';
    if (object ? last.ok !== false : last) return last;
    if (Date.now() > deadline) {
      throw new Error(`${what}: not within ${limitMs / 1000} s${object && last.detail ? `: ${last.detail}` : ''}`);
    }
    await new Promise((done) => setTimeout(done, intervalMs));
  }
}
