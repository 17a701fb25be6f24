// The browser half of bench/measure_page.sh: the time from navigation to
// the title over fresh visits, and the tick period in play, read from the
// page's own numbers (glimdra.ready, glimdra.tickTimes with ?ticklog).
//
//   node bench/measure_page.mjs BUILD_DIR [VISITS] [PERIODS]
//
// Prints "title: median M min A max B" (ms, over VISITS fresh visits, 5 by
// default) and "period play: median M p99 P max X" (ms, over PERIODS tick
// periods, 500 by default).
import { resolve } from 'node:path';
import {
  depsFolder,
  launchBrowserForFreshVisits,
  loadDriver,
  pollUntil,
  serveFolder,
} from '../tests/web/browser_session.mjs';

const [buildArg, visitsArg, periodsArg] = process.argv.slice(2);
if (!buildArg) {
  console.error('usage: node bench/measure_page.mjs BUILD_DIR [VISITS] [PERIODS]');
  process.exit(2);
}
const build = resolve(buildArg);
const visits = Number(visitsArg || 5);
const periodCount = Number(periodsArg || 500);
const viewport = { width: 1024, height: 768 };
const limitMs = 60000;

// Median, 99th percentile (nearest rank) and maximum of the values.
function figures(values) {
  const v = [...values].sort((a, b) => a - b);
  const n = v.length;
  const median = n % 2 ? v[(n - 1) / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return { n, median, min: v[0], p99: v[Math.ceil(0.99 * n) - 1], max: v[n - 1] };
}

async function titleTime(browser, origin) {
  const context = await browser.newContext({ viewport });
  try {
    const page = await context.newPage();
    await page.goto(`${origin}/glimdra.html`);
    const ready = await pollUntil('glimdra.ready', () =>
      page.evaluate(() => (window.glimdra && typeof window.glimdra.ready === 'number' ? window.glimdra.ready : 0)),
    limitMs, 20);
    return ready;
  } finally {
    await context.close();
  }
}

// The last tick's start, and how many ticks started after `after`.
const lastTick = (page) => page.evaluate(() => {
  const t = window.glimdra.tickTimes;
  return t.length ? t[t.length - 1] : -1;
});
const ticksAfter = (page, after) => page.evaluate(
  (a) => Array.from(window.glimdra.tickTimes).filter((t) => t > a),
  after,
);
async function waitTicks(page, n) {
  const after = await lastTick(page);
  await pollUntil(`${n} ticks`, async () => (await ticksAfter(page, after)).length >= n, limitMs);
}

async function playPeriods(browser, origin) {
  const context = await browser.newContext({ viewport });
  try {
    const page = await context.newPage();
    await page.goto(`${origin}/glimdra.html?ticklog`);
    await pollUntil('glimdra.ready', () => page.evaluate(() => typeof window.glimdra?.ready === 'number'), limitMs);
    await waitTicks(page, 2);
    // The first key opens the menu; Return on "Start" begins level 1, whose
    // slide and the hero's appearing are over a few ticks later.
    await page.locator('#canvas').focus();
    await page.keyboard.press('Space');
    await waitTicks(page, 5);
    await page.keyboard.press('Enter');
    await waitTicks(page, 10);
    const from = await lastTick(page);
    let times = [];
    await pollUntil(`${periodCount + 1} ticks in play`, async () => {
      times = await ticksAfter(page, from);
      return times.length > periodCount;
    }, limitMs + periodCount * 100, 500);
    times = [from, ...times].slice(0, periodCount + 1);
    return times.slice(1).map((t, i) => t - times[i]);
  } finally {
    await context.close();
  }
}

const driver = loadDriver(depsFolder(build));
const server = await serveFolder(build);
const browser = await launchBrowserForFreshVisits(driver);
try {
  const titles = [];
  for (let i = 0; i < visits; i++) titles.push(await titleTime(browser, server.origin));
  const t = figures(titles);
  console.log(`  title of ${visits} fresh visits (ms): ${titles.map((v) => v.toFixed(0)).join(' ')}`);
  const p = figures(await playPeriods(browser, server.origin));
  console.log(`  tick period in play, ${p.n} periods: median ${p.median.toFixed(3)} ms,` +
    ` p99 ${p.p99.toFixed(3)} ms, max ${p.max.toFixed(3)} ms`);
  console.log(`title: median ${t.median.toFixed(1)} min ${t.min.toFixed(1)} max ${t.max.toFixed(1)}`);
  console.log(`period play: median ${p.median.toFixed(3)} p99 ${p.p99.toFixed(3)} max ${p.max.toFixed(3)}`);
} finally {
  await browser.close();
  await server.close();
}
