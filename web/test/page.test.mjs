// The page in Debian's headless Chromium, served from 127.0.0.1: what it
// downloads is what the command line writes, its share links and codes,
// the players' view, the keyboard, the screen sizes and the load time.
import assert from 'node:assert/strict';
import { readFile, readdir, stat, mkdir, mkdtemp, writeFile, rm } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  DEFAULTS, NATIVE, SCREENSHOTS, SITE, enemyNames, launchBrowser, measureLoads, nativeFromCode, nativeScenario,
  serveSite,
} from './harness.mjs';

const MAX_SEED = 2146663353;

// Codes of both theatres, the smallest and largest forces, convoys and
// warship groups, every distance, and both ends of the seed range.
const CODES = [
  { what: 'defaults, a clock seed', code: '1031-6XGE-TAKV', seed: 15102030, settings: {} },
  {
    what: 'one player of one ship, a large convoy by day, middle distance',
    code: '1000-000C-F206',
    seed: 1,
    settings: { N_PLAYERS: 1, N_SPP: 1, TIME: 1, SIZE_CARGO: 3, SIZE_WARSHIPS: 0, SIZE_ESCORT: 0, ENEMY_DIST: 2, SIZE_AID: 0 },
  },
  {
    what: 'Pacific, 8 x 8, everything large by night, farthest, the largest seed',
    code: '1DFT-Q0S4-3QZW',
    seed: MAX_SEED,
    settings: { N_PLAYERS: 8, N_SPP: 8, REGION: 2, TIME: 2, SIZE_WARSHIPS: 3, SIZE_ESCORT: 3, ENEMY_DIST: 3, SIZE_AID: 3 },
  },
  {
    what: 'Pacific convoy, mixed classes, the seed of 23:00 on the first',
    code: '1004-YKP0-KWDN',
    seed: 770000,
    settings: {
      N_PLAYERS: 6, N_SPP: 2, SAME_CLASS: 0, REGION: 2, TIME: 1, SIZE_CARGO: 2, SIZE_WARSHIPS: 0, SIZE_ESCORT: 1,
      ENEMY_DIST: 2, SIZE_AID: 0,
    },
  },
  {
    what: 'Atlantic, 8 x 8, everything large by night, farthest',
    code: '1069-0AGG-VKZS',
    seed: 31225858,
    settings: { N_PLAYERS: 8, N_SPP: 8, TIME: 2, SIZE_WARSHIPS: 3, SIZE_ESCORT: 3, ENEMY_DIST: 3, SIZE_AID: 3 },
  },
  {
    what: 'Pacific small convoy without escort, nearest, the smallest clock seed',
    code: '1004-XCD0-PMS9',
    seed: 764041,
    settings: {
      N_PLAYERS: 2, N_SPP: 4, SAME_CLASS: 0, REGION: 2, SIZE_CARGO: 1, SIZE_WARSHIPS: 0, SIZE_ESCORT: 0,
      ENEMY_DIST: 1, SIZE_AID: 2,
    },
  },
];

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  site?.server.close();
});

async function open(hash = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(site.url + hash);
  await page.waitForFunction(() => window.marigenReady !== undefined);
  return { page, context, errors };
}

// The scenario's download link once it is made, clicked as a user would.
async function download(page, id) {
  await page.waitForSelector(`#${id}[href^="blob:"]`);
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click(`#${id}`)]);
  return { fileName: saved.suggestedFilename(), bytes: await readFile(await saved.path()) };
}

async function formSettings(page) {
  return page.evaluate((keys) => Object.fromEntries(keys.map((key) => [key, Number(document.getElementById(key).value)])),
    Object.keys(DEFAULTS));
}

function nativeMessage(args) {
  try {
    execFileSync(NATIVE, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (failure) {
    const first = failure.stderr.toString().split('\n')[0];
    return first.replace(/^marigen: /, '');
  }
  throw new Error(`marigen ${args.join(' ')} did not fail`);
}

test('a share link shows its scenario; the downloads, briefing and map are the command line\'s', async (t) => {
  for (const row of CODES) {
    await t.test(row.what, async () => {
      const { page, context, errors } = await open(`#${row.code}`);
      assert.deepEqual(await formSettings(page), { ...DEFAULTS, ...row.settings });
      assert.equal(await page.inputValue('#seed'), String(row.seed));
      assert.equal(await page.inputValue('#code'), row.code);
      for (const playersView of [false, true]) {
        if (playersView) await page.check('#players-view');
        const native = nativeFromCode(row.code, { playersView });
        assert.equal(await page.textContent('#file-name'), native.fileName);
        assert.equal(await page.textContent('#briefing'), native.briefing);
        const saved = await download(page, 'download-scenario');
        assert.equal(saved.fileName, native.fileName);
        assert.ok(saved.bytes.equals(native.bytes), `${row.code}: the downloaded scenario differs from marigen's`);
        const map = await download(page, 'download-map');
        assert.equal(map.fileName, native.fileName.replace(/\.sdf$/, '.svg'));
        assert.ok(map.bytes.equals(native.map), `${row.code}: the downloaded map differs from marigen's`);
      }
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('Generate: the settings and seed typed, their link, and a marigen.cfg that writes the same file', async () => {
  const { page, context } = await open();
  const chosen = { ...DEFAULTS, N_PLAYERS: 2, N_SPP: 5, REGION: 2, SIZE_WARSHIPS: 0, SIZE_CARGO: 2, ENEMY_DIST: 3 };
  for (const [key, value] of Object.entries(chosen)) await page.selectOption(`#${key}`, String(value));
  await page.fill('#seed', '99');
  await page.click('#generate');
  const code = await page.textContent('#result-code');
  assert.equal(await page.inputValue('#code'), code);
  const link = await page.getAttribute('#share-link', 'href');
  assert.equal(link, `${site.url}#${code}`);
  assert.equal(page.url(), link);
  const scenario = await download(page, 'download-scenario');
  const native = nativeScenario(chosen, 99);
  assert.equal(scenario.fileName, native.fileName);
  assert.ok(scenario.bytes.equals(native.bytes));

  const config = await download(page, 'download-settings');
  assert.equal(config.fileName, 'marigen.cfg');
  const work = await mkdtemp(path.join(tmpdir(), 'marigen-cfg-'));
  try {
    await writeFile(path.join(work, 'marigen.cfg'), config.bytes);
    execFileSync(NATIVE, ['--config=marigen.cfg', '--seed=99'], { cwd: work });
    assert.ok((await readFile(path.join(work, native.fileName))).equals(native.bytes));
  } finally {
    await rm(work, { recursive: true, force: true });
  }

  // The link opened elsewhere: the same form, the same file.
  const other = await open(`#${code}`);
  assert.deepEqual(await formSettings(other.page), chosen);
  assert.equal(await other.page.inputValue('#seed'), '99');
  assert.ok((await download(other.page, 'download-scenario')).bytes.equals(native.bytes));
  await other.context.close();
  await context.close();
});

test('the form shows the enemy as reconciled after Generate', async (t) => {
  const cases = [
    { what: 'a warship group clears the convoy', given: { SIZE_CARGO: 3, SIZE_WARSHIPS: 2 }, shown: { SIZE_CARGO: 0, SIZE_WARSHIPS: 2 } },
    { what: 'neither gives a small warship group', given: { SIZE_CARGO: 0, SIZE_WARSHIPS: 0 }, shown: { SIZE_CARGO: 0, SIZE_WARSHIPS: 1 } },
  ];
  const { page, context } = await open();
  for (const { what, given, shown } of cases) {
    await t.test(what, async () => {
      for (const [key, value] of Object.entries(given)) await page.selectOption(`#${key}`, String(value));
      await page.fill('#seed', '5');
      await page.click('#generate');
      const settings = await formSettings(page);
      assert.deepEqual({ SIZE_CARGO: settings.SIZE_CARGO, SIZE_WARSHIPS: settings.SIZE_WARSHIPS }, shown);
      assert.equal(await page.textContent('#file-name'), nativeScenario({ ...DEFAULTS, ...given }, 5).fileName);
    });
  }
  await context.close();
});

test('a bad code shows the decoder\'s words by the field and no scenario until it is mended', async (t) => {
  const cases = [
    { what: 'a mistyped symbol', code: '1031-6XGE-TAKW' },
    { what: 'too short', code: '1031-6XGE' },
    { what: 'not a code symbol', code: '1031-6XGE-TAK!' },
  ];
  for (const { what, code } of cases) {
    await t.test(what, async () => {
      const { page, context } = await open(`#${encodeURIComponent(code)}`);
      const expected = nativeMessage([`--code=${code}`]).replace(/^invalid code '.*?': /, '');
      assert.equal(await page.textContent('#code-message'), expected);
      assert.equal(await page.getAttribute('#code', 'aria-invalid'), 'true');
      assert.match(await page.getAttribute('#code', 'aria-describedby'), /\bcode-message\b/);
      assert.equal(await page.isHidden('#result'), true);
      assert.equal(await page.locator('a[href^="blob:"]').count(), 0);

      // Mended by typing: the scenario of the right code, and no message.
      await page.fill('#code', '1031-6xge-takv');
      await page.waitForSelector('#download-scenario[href^="blob:"]');
      assert.equal(await page.textContent('#file-name'), '(co-op) [4][3](TG){A}-15102030.sdf');
      assert.equal(await page.isHidden('#code-message'), true);
      assert.equal(await page.getAttribute('#code', 'aria-invalid'), null);
      await context.close();
    });
  }
  await t.test('Generate also clears it', async () => {
    const { page, context } = await open('#ZZZZ');
    assert.equal(await page.isHidden('#result'), true);
    await page.click('#generate');
    assert.equal(await page.isHidden('#result'), false);
    assert.equal(await page.isHidden('#code-message'), true);
    await context.close();
  });
});

test('a bad seed shows the command line\'s words and no scenario', async () => {
  const { page, context } = await open();
  await page.fill('#seed', '2146663354');
  await page.click('#generate');
  assert.equal(await page.textContent('#seed-message'), nativeMessage(['--seed=2146663354']));
  assert.equal(await page.getAttribute('#seed', 'aria-invalid'), 'true');
  assert.equal(await page.isHidden('#result'), true);
  await context.close();
});

test('the players\' view hides the enemy ships, in the briefing and on the map', async () => {
  const row = CODES[4];
  const { page, context } = await open(`#${row.code}`);
  const scenario = await download(page, 'download-scenario');
  const enemy = enemyNames(scenario.bytes);
  assert.ok(enemy.length > 0);
  const named = (text) => enemy.filter((name) => text.includes(name));
  assert.ok(named(await page.textContent('#briefing')).length > 0, 'the host\'s briefing names the enemy');

  await page.check('#players-view');
  const briefing = await page.textContent('#briefing');
  const map = await download(page, 'download-map');
  assert.equal(map.fileName, scenario.fileName.replace(/\.sdf$/, '.svg'));
  assert.deepEqual(named(briefing), []);
  assert.deepEqual(named(map.bytes.toString('utf8')), []);
  assert.deepEqual(named(await page.innerHTML('#map')), []);
  // The scenario itself is the same file whichever view is shown.
  assert.ok((await download(page, 'download-scenario')).bytes.equals(scenario.bytes));
  await context.close();
});

test('the clock rule: the browser\'s local day of the month and time of day', async (t) => {
  const cases = [
    { what: 'day 15, 10:20:30 in Kolkata', zone: 'Asia/Kolkata', at: '2031-01-15T04:50:30Z', seed: 15102030 },
    { what: 'day 7, 09:05:03 in New York', zone: 'America/New_York', at: '2031-07-07T13:05:03Z', seed: 6909497 },
  ];
  for (const { what, zone, at, seed } of cases) {
    await t.test(what, async () => {
      const context = await browser.newContext({ timezoneId: zone });
      const page = await context.newPage();
      await page.clock.setFixedTime(new Date(at));
      await page.goto(site.url);
      await page.waitForFunction(() => window.marigenReady !== undefined);
      assert.equal(await page.textContent('#file-name'), `(co-op) [4][3](TG){A}-${seed}.sdf`);
      assert.equal(await page.inputValue('#seed'), '');
      await context.close();
    });
  }
});

test('by keyboard alone: from the first field to the download', async () => {
  const { page, context } = await open();
  const focused = () => page.evaluate(() => document.activeElement?.id ?? '');
  const tabTo = async (id) => {
    for (let i = 0; i < 30 && (await focused()) !== id; i++) await page.keyboard.press('Tab');
    assert.equal(await focused(), id);
  };
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'N_PLAYERS');
  await page.keyboard.press('ArrowDown');
  await tabTo('seed');
  await page.keyboard.type('4242');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#download-scenario[href^="blob:"]');
  await tabTo('download-scenario');
  const [saved] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const native = nativeScenario({ ...DEFAULTS, N_PLAYERS: 5 }, 4242);
  assert.equal(saved.suggestedFilename(), native.fileName);
  assert.ok((await readFile(await saved.path())).equals(native.bytes));
  await context.close();
});

test('every control is labelled, and nothing is wider than a 360 px screen', async (t) => {
  await mkdir(SCREENSHOTS, { recursive: true });
  const views = [
    { width: 360, colorScheme: 'light' },
    { width: 1280, colorScheme: 'light' },
    { width: 1280, colorScheme: 'dark' },
  ];
  for (const { width, colorScheme } of views) {
    await t.test(`${width} px, ${colorScheme}`, async () => {
      const { page, context } = await open(`#${CODES[0].code}`, { viewport: { width, height: 800 }, colorScheme });
      const unnamed = await page.evaluate(() => [...document.querySelectorAll('input, select, button, a[href], [tabindex]')]
        .filter((control) => {
          const named = control.labels?.length > 0 || control.getAttribute('aria-label') || control.getAttribute('aria-labelledby');
          const worded = control.matches('button, a') && control.textContent.trim() !== '';
          return !(named || worded);
        }).map((control) => control.outerHTML.slice(0, 80)));
      assert.deepEqual(unnamed, []);
      const pageWidth = () => page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(await pageWidth() <= width);
      // The map at full size scrolls in its frame, not the page.
      await page.click('#map-size');
      assert.ok(await pageWidth() <= width);
      await page.click('#map-size');
      await page.waitForSelector('#download-scenario[href^="blob:"]');
      await page.screenshot({ path: path.join(SCREENSHOTS, `page-${width}-${colorScheme}.png`), fullPage: true });
      await context.close();
    });
  }
});

// The load time is that of this machine, shared with whatever else runs on
// it: a round of loads whose median is within the limit passes, and up to
// five rounds are taken before the page is found too slow.
test('the page is at most 300 KB and shows its first scenario within 100 ms', async () => {
  let size = 0;
  for (const name of await readdir(SITE)) size += (await stat(path.join(SITE, name))).size;
  assert.ok(size <= 300_000, `the page is ${size} bytes`);
  const rounds = [];
  for (let round = 0; round < 5 && !(rounds.at(-1)?.briefing <= 100); round++) {
    const loads = await measureLoads(site.url, 9);
    const median = (key) => loads.map((times) => times[key]).sort((a, b) => a - b)[Math.floor(loads.length / 2)];
    rounds.push({ briefing: median('briefing'), map: median('map') });
  }
  const best = rounds.reduce((a, b) => (b.briefing < a.briefing ? b : a));
  console.log(`page: ${size} bytes; first briefing after ${best.briefing.toFixed(0)} ms, map after ` +
    `${best.map.toFixed(0)} ms (median of 9 loads; rounds: ${rounds.map((r) => r.briefing.toFixed(0)).join(', ')} ms)`);
  assert.ok(best.briefing <= 100, `the first briefing took ${best.briefing.toFixed(0)} ms`);
});
