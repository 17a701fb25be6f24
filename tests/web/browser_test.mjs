// The game's page in a real browser (Debian's Chromium, headless), driven as
// a player would: title, menu, level 1, a step of the hero, the pause, the
// sound switch, a whole game of a level pack up to its Best Players table;
// then a reload, and the browser closed and started again on its profile,
// must find the switch and the table as they were left. Also: a recorded
// game left with "Exit" ends the page with the run offered as a download,
// the browser's own keys (F5, Ctrl+R) pass the page, and the console shows
// no error.
//
//   node browser_test.mjs PAGE_DIR OUT_DIR
//
// PAGE_DIR holds glimdra.html and its files (the web build folder); every
// step leaves its picture as OUT_DIR/NN-name.png. Every step waits for what
// it checks, up to a generous limit, and a failure names its step. Exit 0
// only when every step passed.
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromiumPath, depsFolder, launchBrowser, loadDriver, pollUntil, serveFolder } from './browser_session.mjs';
import { GamePicture, pixelsChanged, wholePicture } from './png_pixels.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const [pageArg, outArg] = process.argv.slice(2);
if (!pageArg || !outArg) {
  console.error('usage: node browser_test.mjs PAGE_DIR OUT_DIR');
  process.exit(2);
}
const pageDir = resolve(pageArg);
const outDir = resolve(outArg);
const packFile = join(here, '..', 'replays', 'pack_full_game.pack');
const stepLimitMs = 60000;
// A picture taken while the page is being replaced may never come; it is
// taken again.
const shotLimitMs = 10000;

// Boxes of the 640 x 400 picture (game pixels).
const heroBox = { x: 320, y: 168, w: 64, h: 64 }; // the hero at the start of level 1
const menuItems = { x: 100, y: 85, w: 440, h: 240 };
const menuItem = (i) => ({ x: 100, y: 95 + 40 * (i - 1) - 10, w: 440, h: 40 });
const levelNumber = { x: 50, y: 284, w: 45, h: 32 }; // the HUD's "LEVEL" panel
const hud = { x: 0, y: 280, w: 230, h: 120 };
const tableRow1 = { x: 95, y: 90, w: 450, h: 28 };
// Parts of the play picture that the pause neither shuffles nor covers:
// the strips of the centre zone around the pause box.
const pauseStill = [
  { x: 80, y: 140, w: 480, h: 20 },
  { x: 80, y: 240, w: 480, h: 20 },
  { x: 80, y: 160, w: 20, h: 80 },
  { x: 540, y: 160, w: 20, h: 80 },
];
const grey7 = 'a8a8a8'; // the outlines of the pause box and the name box
const grey8 = '545454'; // the rules of the Best Players table

class Game {
  constructor(origin) {
    this.origin = origin;
    this.consoleErrors = [];
  }

  // Drives `page` from now on (a browser started again has a new one); what
  // its console says is gathered with what the earlier pages said.
  attach(page) {
    this.page = page;
    page.on('console', (message) => {
      if (message.type() === 'error') {
        const where = message.location() && message.location().url ? ` (${message.location().url})` : '';
        this.consoleErrors.push(message.text() + where);
      }
    });
    page.on('pageerror', (error) => this.consoleErrors.push(`uncaught: ${error.message}`));
  }

  async open(query = '') {
    await this.page.goto(`${this.origin}/glimdra.html?ticklog${query}`);
  }

  // The canvas as a picture; with a name, also kept as OUT_DIR/NAME.png.
  // The canvas may sit at a fraction of a pixel (it is centred on the page);
  // the browser shows it at whole pixels, so the box is rounded to them.
  async shot(name) {
    const box = await this.page.locator('#canvas').boundingBox({ timeout: shotLimitMs });
    if (!box) throw new Error('the canvas is not shown');
    const clip = {
      x: Math.round(box.x),
      y: Math.round(box.y),
      width: Math.round(box.width),
      height: Math.round(box.height),
    };
    const png = await this.page.screenshot({ clip, timeout: shotLimitMs });
    if (name) writeFileSync(join(outDir, `${name}.png`), png);
    return new GamePicture(png);
  }

  async facts() {
    return this.page.evaluate(() => ({
      ready: window.glimdra ? window.glimdra.ready : undefined,
      state: document.body.dataset.state,
      saves: window.glimdra ? window.glimdra.saves : undefined,
      problems: window.glimdra && window.glimdra.problems ? [...window.glimdra.problems] : [],
    }));
  }

  // Waits until `n` ticks have started after this call.
  async waitTicks(n) {
    const last = await this.page.evaluate(() => {
      const t = window.glimdra.tickTimes;
      return t.length ? t[t.length - 1] : -1;
    });
    await pollUntil(`${n} ticks of the game`, async () => {
      const count = await this.page.evaluate(
        (after) => Array.from(window.glimdra.tickTimes).filter((t) => t > after).length,
        last,
      );
      return { ok: count >= n, detail: `${count} ticks came` };
    });
  }

  // Polls the canvas until `test(picture)` holds; returns that picture.
  // `test` returns { ok, detail }.
  async waitForPicture(what, test, name) {
    let picture;
    await pollUntil(what, async () => {
      picture = await this.shot();
      return test(picture);
    }, stepLimitMs);
    if (name) await this.save(name, picture);
    return picture;
  }

  // Waits until the box holds still over three ticks (fewer than `limit`
  // pixels change); returns the later picture.
  async waitHeld(what, box, limit = 64) {
    let later;
    await pollUntil(what, async () => {
      const earlier = await this.shot();
      await this.waitTicks(3);
      later = await this.shot();
      const n = pixelsChanged(earlier, later, box);
      return { ok: n < limit, detail: `${n} pixels still changing` };
    }, stepLimitMs);
    return later;
  }

  // A new screen: `test` holds and the picture has come to rest in `box`
  // (a dissolve brings a screen in over several refreshes).
  async waitForScreen(what, test, box = wholePicture, limit = 64) {
    await this.waitForPicture(what, test);
    const held = await this.waitHeld(`${what} comes to rest`, box, limit);
    const result = test(held);
    if (!result.ok) throw new Error(`${what}: gone again once at rest (${result.detail})`);
    return held;
  }

  // Keeps `picture` (or, without one, the canvas as it is now) as NAME.png.
  async save(name, picture) {
    if (!picture) picture = await this.shot();
    writeFileSync(join(outDir, `${name}.png`), picture.png);
  }

  async focus() {
    await this.page.locator('#canvas').focus();
  }

  async press(key) {
    await this.focus();
    await this.page.keyboard.press(key);
  }

  // An arrow counts only while it is held down, so it is held until what it
  // does shows: a busy machine cannot lose it between two ticks.
  async holdUntil(key, what, test) {
    await this.focus();
    await this.page.keyboard.down(key);
    try {
      return await this.waitForPicture(what, test);
    } finally {
      await this.page.keyboard.up(key);
    }
  }
}

// Conditions on pictures, each { ok, detail }.
const changedFrom = (before, box, moreThan) => (picture) => {
  const n = pixelsChanged(before, picture, box);
  return { ok: n > moreThan, detail: `${n} pixels changed` };
};
const sameAs = (before, box, lessThan) => (picture) => {
  const n = pixelsChanged(before, picture, box);
  return { ok: n < lessThan, detail: `${n} pixels differ` };
};
const coloursAt = (points, colour) => (picture) => {
  const seen = points.map(([x, y]) => picture.hex(x, y));
  return { ok: seen.every((c) => c === colour), detail: `colours ${seen.join(' ')} (want ${colour})` };
};
const pauseBoxShown = coloursAt([[100, 160], [539, 160], [100, 239], [539, 239], [320, 160]], grey7);
const nameBoxShown = coloursAt([[120, 180], [519, 180], [120, 220], [519, 220], [320, 180]], grey7);
const tableShown = coloursAt([0, 1, 2, 3, 4, 5, 6, 7, 8].map((i) => [300, 111 + 30 * i]), grey8);

// What the steps found and share.
const seen = {};

async function waitForTitle(game, name) {
  await pollUntil('glimdra.ready is set and the page runs the game', async () => {
    const f = await game.facts();
    return { ok: typeof f.ready === 'number' && f.state === 'running', detail: `ready ${f.ready}, state ${f.state}` };
  }, stepLimitMs);
  // The title is a full picture of many colours, not an empty canvas.
  return game.waitForPicture('the title picture on the canvas', (p) => {
    const n = p.colourCount();
    return { ok: n > 32, detail: `${n} colours` };
  }, name);
}

// From the menu with item `from` highlighted to item `to`, one arrow press a
// step, each held until the highlight has moved.
async function moveHighlight(game, from, to) {
  let picture = await game.shot();
  while (from !== to) {
    const next = to > from ? from + 1 : from - 1;
    picture = await game.holdUntil(to > from ? 'ArrowDown' : 'ArrowUp', `the highlight moves to item ${next}`,
      changedFrom(picture, menuItem(next), 200));
    from = next;
  }
  return picture;
}

// Item `item` of the menu chosen, the screen it opens shown; `test` tells it.
async function choose(game, item, from, what, test) {
  await moveHighlight(game, from, item);
  await game.press('Enter');
  return game.waitForScreen(what, test);
}

// The level pack chosen in the page's file input; its game starts afresh
// with the title.
async function openPack(game) {
  await game.page.locator('#open-file').setInputFiles(packFile);
  await game.waitForPicture('the title again, for the pack', sameAs(seen.title, wholePicture, 2000));
  await waitForTitle(game);
  // A pack the page lost or refused leaves the built-in game running, with
  // its title too; the page tells why.
  const { problems } = await game.facts();
  if (problems.length) throw new Error(`the page shows problems: ${problems.join('; ')}`);
}

// The pack's table as it was left, opened from the menu of the pack's game
// (after a reload the page's address still names the pack).
async function tableKept(game, name, after) {
  await waitForTitle(game);
  await game.press('Space');
  await game.waitHeld('the menu holds still', menuItems);
  const table = await choose(game, 4, 1, `the Best Players table after ${after}`, tableShown);
  await game.save(name, table);
  const n = pixelsChanged(seen.table, table);
  if (n >= 64) throw new Error(`the table differs from the one before ${after} in ${n} pixels`);
}

// The sound item of the built-in game's menu as it was left (the built-in
// game's settings file holds the switch).
async function soundKept(game, name, after) {
  await waitForTitle(game);
  await game.press('Space');
  const menu = await game.waitHeld('the menu holds still', menuItems);
  await game.save(name, menu);
  const n = pixelsChanged(seen.soundSwitched, menu, menuItem(5));
  if (n >= 64) throw new Error(`the sound item differs from the one before ${after} in ${n} pixels`);
}

const steps = [
  ['title', async (game, name) => {
    await game.open();
    seen.title = await waitForTitle(game, name);
  }],
  ['menu', async (game, name) => {
    await game.press('Space');
    await game.waitForPicture('the picture changes from the title', changedFrom(seen.title, wholePicture, 10000));
    seen.menu = await game.waitHeld('the menu holds still', menuItems);
    await game.save(name, seen.menu);
  }],
  ['level-1', async (game, name) => {
    await game.press('Enter');
    await game.waitForPicture('the picture changes from the menu', changedFrom(seen.menu, wholePicture, 10000));
    seen.level = await game.waitHeld('the hero stands in its box at the start of level 1', heroBox);
    const colours = seen.level.colourCount(heroBox);
    if (colours < 8) throw new Error(`the hero's box is nearly empty (${colours} colours)`);
    await game.save(name, seen.level);
  }],
  ['hero-moves', async (game, name) => {
    const moved = await game.holdUntil('ArrowLeft', 'the hero leaves its box', changedFrom(seen.level, heroBox, 400));
    await game.save(name, moved);
  }],
  ['pause', async (game, name) => {
    // In play the stars and items move in the strips the pause leaves alone.
    const before = await game.shot();
    await game.waitTicks(10);
    const after = await game.shot();
    const moving = pauseStill.reduce((n, box) => n + pixelsChanged(before, after, box), 0);
    if (moving === 0) {
      throw new Error('nothing moves in play around the pause box: the check below would prove nothing');
    }
    await game.press('p');
    const paused = await game.waitForPicture('the pause box', pauseBoxShown);
    await game.waitTicks(10);
    const later = await game.shot(name);
    const still = pauseStill.reduce((n, box) => n + pixelsChanged(paused, later, box), 0);
    if (still !== 0) throw new Error(`the game moves while paused (${still} pixels changed in 10 ticks)`);
    // The pause picture itself keeps shuffling: the page still runs ticks.
    const shuffled = pixelsChanged(paused, later);
    if (shuffled === 0) throw new Error('the pause picture stands still: no ticks run');
    if (!pauseBoxShown(later).ok) throw new Error(`the pause box went away: ${pauseBoxShown(later).detail}`);
    // Space goes on, E leaves the game; its score earns no place, so the menu
    // comes back with "Start" highlighted as before.
    await game.press('Space');
    await game.waitForPicture('play goes on', (p) => ({
      ok: !pauseBoxShown(p).ok,
      detail: 'the pause box is still shown',
    }));
    await game.press('e');
    seen.menu = await game.waitForPicture('"E" leaves the game for the menu', sameAs(seen.menu, menuItems, 64));
  }],
  ['sound-switch', async (game, name) => {
    const before = await game.shot();
    const savesBefore = (await game.facts()).saves;
    const highlighted = await moveHighlight(game, 1, 5);
    await game.press('Enter');
    await game.waitForPicture('the sound item changes its text', changedFrom(highlighted, menuItem(5), 200));
    // With the highlight on "Winners", the item shows plainly, as after a reload.
    seen.soundSwitched = await moveHighlight(game, 5, 4);
    await game.save(name, seen.soundSwitched);
    const n = pixelsChanged(before, seen.soundSwitched, menuItem(5));
    if (n < 200) throw new Error(`the sound item looks as before the switch (${n} pixels differ)`);
    await pollUntil('the settings file reaches the browser storage (glimdra.saves grows)', async () => {
      const f = await game.facts();
      return { ok: f.saves > savesBefore, detail: `saves ${savesBefore} -> ${f.saves}` };
    }, stepLimitMs);
  }],
  ['pack-opened', async (game, name) => {
    await openPack(game);
    await game.press('Space');
    await game.waitHeld('the menu holds still', menuItems);
    seen.emptyTable = await choose(game, 4, 1, "the pack's Best Players table", tableShown);
    await game.save(name, seen.emptyTable);
  }],
  ['name-entry', async (game, name) => {
    await game.press('Space');
    const menu = await game.waitForScreen('back in the menu', changedFrom(seen.emptyTable, wholePicture, 10000),
      menuItems);
    await moveHighlight(game, 4, 1);
    await game.press('Enter');
    await game.waitForPicture('the picture changes from the menu', changedFrom(menu, wholePicture, 10000));
    const level1 = await game.waitHeld("the pack's first level holds still", hud);
    // Two steps right reach the exit; the key is held until the next level
    // shows, then two steps down end the pack, and its score asks a name.
    await game.holdUntil('ArrowRight', 'the second level of the pack', changedFrom(level1, levelNumber, 30));
    await game.holdUntil('ArrowDown', 'the name entry', nameBoxShown);
    // At rest but for the cursor, which blinks every tick (62 pixels).
    const entry = await game.waitForScreen('the name entry', nameBoxShown, wholePicture, 100);
    await game.press('b');
    await game.press('t');
    // More than the blinking cursor changes: two letters.
    const nameField = { x: 121, y: 181, w: 398, h: 39 };
    await game.waitForPicture('the typed name in the box', changedFrom(entry, nameField, 150), name);
  }],
  ['table-entry', async (game, name) => {
    const savesBefore = (await game.facts()).saves;
    await game.press('Enter');
    // The new first row blinks; the rest comes to rest.
    await game.waitForScreen('the Best Players table after the name', tableShown, { x: 0, y: 120, w: 640, h: 280 });
    await pollUntil('the table reaches the browser storage (glimdra.saves grows)', async () => {
      const f = await game.facts();
      return { ok: f.saves > savesBefore, detail: `saves ${savesBefore} -> ${f.saves}` };
    }, stepLimitMs);
    await game.press('Space');
    await game.waitHeld('the menu holds still', menuItems);
    seen.table = await choose(game, 4, 1, 'the Best Players table from the menu', tableShown);
    await game.save(name, seen.table);
    const n = pixelsChanged(seen.emptyTable, seen.table, tableRow1);
    if (n < 100) throw new Error(`the first row of the table is as it was before the game (${n} pixels differ)`);
  }],
  ['reload-table', async (game, name) => {
    await game.page.reload();
    await tableKept(game, name, 'the reload');
  }],
  ['reload-sound', async (game, name) => {
    await game.open();
    await soundKept(game, name, 'the reload');
  }],
  ['browser-restart', async (game, name, browser) => {
    // The browser closed and started again on the same profile.
    await browser.restart();
    await game.open();
    await soundKept(game, `${name}-sound`, 'the browser was closed');
    await openPack(game);
    await tableKept(game, `${name}-table`, 'the browser was closed');
  }],
  ['exit-recorded', async (game, name) => {
    // A recorded game left with "Exit": the page ends, offers the run as a
    // download, and a click plays again.
    await game.open('&record');
    await waitForTitle(game);
    await game.press('Space');
    await game.waitHeld('the menu holds still', menuItems);
    await moveHighlight(game, 1, 6);
    const download = game.page.waitForEvent('download', { timeout: stepLimitMs });
    await game.press('Enter');
    await pollUntil('the page says the game has ended (data-state "ended")', async () => {
      const { state } = await game.facts();
      return { ok: state === 'ended', detail: `state ${state}` };
    }, stepLimitMs);
    await game.save(name);
    const run = await download;
    if (run.suggestedFilename() !== 'glimdra.run') {
      throw new Error(`the run is offered as '${run.suggestedFilename()}'`);
    }
    const text = readFileSync(await run.path(), 'utf8');
    for (const line of ['# glimdra-run ', '\nstart\n', '\nkey down 13\n', '\n# summary ']) {
      if (!text.includes(line)) throw new Error(`the run has no '${line.trim()}' line:\n${text.slice(0, 400)}`);
    }
    seen.runFile = join(outDir, 'recorded.run');
    writeFileSync(seen.runFile, text);
    const readyBefore = (await game.facts()).ready;
    await game.page.locator('#notice').click();
    await pollUntil('a click on the notice plays again', async () => {
      const f = await game.facts();
      return { ok: f.state === 'running' && f.ready !== readyBefore, detail: `state ${f.state}` };
    }, stepLimitMs);
  }],
  ['run-played-back', async (game, name) => {
    // The run just recorded, opened on the page, plays itself: the title,
    // the menu and Exit, so the page ends with no key of the test's.
    await game.page.locator('#open-file').setInputFiles(seen.runFile);
    await pollUntil('the run plays back to its Exit (data-state "ended")', async () => {
      const f = await game.facts();
      const url = game.page.url();
      return { ok: f.state === 'ended' && /[?&]run=/.test(url), detail: `state ${f.state} at ${url}` };
    }, stepLimitMs);
    await game.save(name);
    const { problems } = await game.facts();
    if (problems.length) throw new Error(`the page shows problems: ${problems.join('; ')}`);
    await game.page.locator('#notice').click();
    await waitForTitle(game);
  }],
  ['browser-keys', async (game) => {
    // Keys of the browser itself pass through; a key of the game is kept
    // from the page (else an arrow would scroll it), which shows that the
    // events reach the game's handler at all.
    const prevented = await game.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const send = (init) => {
        const down = new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });
        canvas.dispatchEvent(down);
        canvas.dispatchEvent(new KeyboardEvent('keyup', { bubbles: true, cancelable: true, ...init }));
        return down.defaultPrevented;
      };
      return {
        f5: send({ key: 'F5', code: 'F5', keyCode: 116 }),
        ctrlR: send({ key: 'r', code: 'KeyR', keyCode: 82, ctrlKey: true }),
        arrow: send({ key: 'ArrowUp', code: 'ArrowUp', keyCode: 38 }),
      };
    });
    if (!prevented.arrow) {
      throw new Error('an arrow key reaches the page unhandled: the game does not see the keys this step sends');
    }
    if (prevented.f5) throw new Error('the page swallows F5');
    if (prevented.ctrlR) throw new Error('the page swallows Ctrl+R');
  }],
  ['second-page', async (game, name) => {
    // A second page of the game in the same browser waits for the first
    // (each would write back its own copy of the kept files, undoing the
    // other's saves) and starts once the first is closed.
    await game.open();
    await waitForTitle(game);
    const first = game.page;
    const second = await first.context().newPage();
    await second.goto(`${game.origin}/glimdra.html?ticklog`);
    await pollUntil('the second page waits and says why', async () => {
      const s = await second.evaluate(() => ({
        state: document.body.dataset.state,
        notice: document.getElementById('notice').textContent,
      }));
      return { ok: s.state === 'loading' && /another tab/.test(s.notice), detail: `state ${s.state}, "${s.notice}"` };
    }, stepLimitMs);
    writeFileSync(join(outDir, `${name}-waiting.png`), await second.screenshot());
    await first.close();
    game.attach(second);
    await waitForTitle(game, name);
  }],
  ['console', async (game) => {
    const f = await game.facts();
    const problems = [...game.consoleErrors, ...f.problems.map((p) => `problem shown: ${p}`)];
    if (problems.length) {
      // Each line once, with how often it came (a line per page load is usual).
      const times = new Map();
      for (const line of problems) times.set(line, (times.get(line) || 0) + 1);
      const lines = [...times].map(([line, n]) => (n > 1 ? `${line} (${n} times)` : line));
      throw new Error(`errors on the console or the page:\n  ${lines.join('\n  ')}`);
    }
  }],
];

async function main() {
  if (!existsSync(chromiumPath)) {
    console.log(`SKIP: no Chromium at ${chromiumPath} (apt-get install chromium)`);
    process.exit(77);
  }
  if (!existsSync(join(pageDir, 'glimdra.html'))) throw new Error(`no page at ${pageDir}/glimdra.html`);
  mkdirSync(outDir, { recursive: true });
  // Pictures of an earlier run would pass for this run's.
  for (const file of readdirSync(outDir)) if (/^\d\d-.*\.png$/.test(file)) rmSync(join(outDir, file));
  const driver = loadDriver(depsFolder(pageDir));
  const server = await serveFolder(pageDir);
  const profile = mkdtempSync(join(tmpdir(), 'glimdra-browser-'));
  const game = new Game(server.origin);
  // The browser on its profile, which stays for a start again.
  const browser = {
    context: null,
    async start() {
      this.context = await launchBrowser(driver, profile, { width: 1024, height: 768 });
      game.attach(this.context.pages()[0] || (await this.context.newPage()));
    },
    async restart() {
      await this.context.close();
      this.context = null;
      await this.start();
    },
  };
  let failed = false;
  const started = Date.now();
  try {
    await browser.start();
    for (const [index, [stepName, run]] of steps.entries()) {
      const name = `${String(index + 1).padStart(2, '0')}-${stepName}`;
      const stepStart = Date.now();
      try {
        await run(game, name, browser);
        if (!readdirSync(outDir).some((file) => file.startsWith(name))) await game.save(name);
        console.log(`PASS ${name} (${((Date.now() - stepStart) / 1000).toFixed(1)} s)`);
      } catch (error) {
        failed = true;
        console.log(`FAIL ${name}: ${error.message}`);
        try {
          await game.shot(`${name}-failed`);
        } catch {
          // The picture is a help only.
        }
        break;
      }
    }
  } finally {
    if (browser.context) await browser.context.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  const seconds = ((Date.now() - started) / 1000).toFixed(1);
  console.log(`${failed ? 'FAILED' : 'passed'} in ${seconds} s; pictures in ${outDir}`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(`browser test: ${error.stack || error}`);
  process.exit(1);
});
