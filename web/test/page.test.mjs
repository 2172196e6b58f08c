// The page in Debian's headless Chromium, served from 127.0.0.1: what it
// downloads is what the command line writes (the players' cards too, which
// print one a page), its share links and codes, the players' view, its
// history, files read in it, the choice of six, the keyboard, a phone's
// touch, the screen sizes, the size and the load time.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { readFile, readdir, stat, mkdir } from 'node:fs/promises';
import { execFileSync } from 'node:child_process';
import { cpus, loadavg } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import {
  DEFAULTS, NATIVE, SCREENSHOTS, SITE, brokenFiles, enemyNames, inTempFolder, measureLoads, nativeBatch,
  nativeCards, nativeFromCode, nativeRead, nativeRun, nativeScenario, pageSession, wishArgs,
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

const session = pageSession();
const { open } = session;

// The scenario's download link once it is made, clicked as a user would.
async function download(page, id) {
  await page.waitForSelector(`#${id}[href^="blob:"]`);
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click(`#${id}`)]);
  return { fileName: saved.suggestedFilename(), bytes: await readFile(await saved.path()) };
}

// The full view, from the players' view: past the warning, as a host
// leaves it knowingly.
async function fullView(page) {
  await page.click('#players-view');
  await page.click('#spoiler-show');
  assert.equal(await page.isChecked('#players-view'), false);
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
      // The code is shown with the battle; the field is left for the next.
      assert.equal(await page.textContent('#result-code'), row.code);
      assert.equal(await page.inputValue('#code'), '');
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
  const link = await page.getAttribute('#share-link', 'href');
  assert.equal(link, `${session.url}#${code}`);
  assert.equal(page.url(), link);
  const scenario = await download(page, 'download-scenario');
  const native = nativeScenario(chosen, 99);
  assert.equal(scenario.fileName, native.fileName);
  assert.ok(scenario.bytes.equals(native.bytes));

  const config = await download(page, 'download-settings');
  assert.equal(config.fileName, 'marigen.cfg');
  inTempFolder((work) => {
    writeFileSync(path.join(work, 'marigen.cfg'), config.bytes);
    execFileSync(NATIVE, ['--config=marigen.cfg', '--seed=99'], { cwd: work });
    assert.ok(readFileSync(path.join(work, native.fileName)).equals(native.bytes));
  });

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

// Whether an element lies wholly inside the first screen, unscrolled.
async function inFirstScreen(page, selector) {
  const box = await page.locator(selector).boundingBox();
  const height = page.viewportSize().height;
  return box !== null && box.y >= 0 && box.y + box.height <= height;
}

test('a broken share link says why at the top of the first screen, with its code as typed', async (t) => {
  const cases = [
    { what: 'a mistyped symbol', code: '1031-6XGE-TAKW' },
    { what: 'too short', code: 'ZZZZ' },
    { what: 'not a code symbol, in the players\' view', code: '1031-6XGE-TAK!', suffix: '/players' },
  ];
  for (const { what, code, suffix = '' } of cases) {
    for (const width of [360, 1280]) {
      await t.test(`${what}, ${width} px`, async () => {
        const { page, context, errors } = await open(`#${encodeURIComponent(code)}${suffix}`, { viewport: { width, height: 640 } });
        const reason = nativeMessage([`--code=${code}`]).replace(/^invalid code '.*?': /, '');
        const text = await page.textContent('#problem-text');
        assert.ok(text.includes(`“${code}”`) && text.includes(reason), text);
        assert.ok(await inFirstScreen(page, '#problem'), 'the message is below the first screen');
        assert.ok((await page.textContent('#status')).includes(reason), 'the message is not announced');
        assert.equal(await page.isHidden('#result'), true);
        assert.equal(await page.locator('a[href^="blob:"]').count(), 0);
        if (width === 360) {
          // Mended by typing: the battle of the right code, and the message gone.
          await page.fill('#code', '1031-6xge-takv');
          await page.waitForSelector('#download-scenario[href^="blob:"]');
          assert.equal(await page.textContent('#file-name'), '(co-op) [4][3](TG){A}-15102030.sdf');
          assert.equal(await page.isHidden('#problem'), true);
          assert.equal(await page.getAttribute('#code', 'aria-invalid'), null);
        }
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  }
  await t.test('Generate also clears it', async () => {
    const { page, context } = await open('#ZZZZ');
    await page.click('#generate');
    assert.equal(await page.isHidden('#result'), false);
    assert.equal(await page.isHidden('#problem'), true);
    await context.close();
  });
});

test('a code typed: the battle on show stays until the code is whole; a whole wrong one is named', async () => {
  const { page, context } = await open(`#${CODES[0].code}`);
  const before = await download(page, 'download-scenario');
  const code = page.locator('#code');
  await code.fill('');
  await code.pressSequentially('1');
  assert.equal(await page.textContent('#file-name'), before.fileName);
  assert.equal(await page.isHidden('#code-message'), true);
  assert.ok((await download(page, 'download-scenario')).bytes.equals(before.bytes));

  await code.pressSequentially('031-6XGE-TAKW');
  assert.equal(await page.textContent('#code-message'), 'the check symbol does not match: a symbol is mistyped');
  assert.equal(await page.getAttribute('#code', 'aria-invalid'), 'true');
  assert.ok((await page.textContent('#status')).includes('the check symbol does not match'));
  assert.equal(await page.textContent('#file-name'), before.fileName);

  // Open judges a short code too, and still keeps the battle.
  await page.fill('#code', '1031');
  await page.click('#open-button');
  assert.equal(await page.textContent('#code-message'), '12 symbols expected, 4 given');
  assert.equal(await page.textContent('#file-name'), before.fileName);

  await page.fill('#code', CODES[1].code);
  await page.waitForFunction((name) => document.getElementById('file-name').textContent !== name, before.fileName);
  assert.equal(await page.textContent('#file-name'), nativeFromCode(CODES[1].code).fileName);
  assert.equal(await page.isHidden('#code-message'), true);

  // The field's example is a code that opens a battle.
  assert.ok(nativeFromCode(await page.getAttribute('#code', 'placeholder')).fileName);
  await context.close();
});

test('a bad seed: the command line\'s words, announced; the battle on show stays, marked as not the form\'s', async () => {
  const { page, context } = await open();
  const fileName = await page.textContent('#file-name');
  await page.fill('#seed', '2146663354');
  await page.click('#generate');
  const message = nativeMessage(['--seed=2146663354']);
  assert.equal(await page.textContent('#seed-message'), message);
  assert.equal(await page.getAttribute('#seed', 'aria-invalid'), 'true');
  assert.equal(await page.textContent('#status'), message);
  assert.equal(await page.textContent('#file-name'), fileName);
  assert.equal(await page.isVisible('#stale'), true);
  await context.close();
});

test('a change of settings marks the battle on show and its downloads as not the form\'s', async () => {
  const { page, context } = await open(`#${CODES[0].code}`);
  const fileName = await page.textContent('#file-name');
  assert.equal(await page.isHidden('#stale'), true);
  assert.match(await page.textContent('#status'), /is ready/);
  await page.selectOption('#N_PLAYERS', '2');
  const stale = await page.textContent('#stale');
  assert.ok(await page.isVisible('#stale'));
  assert.ok(stale.includes(fileName), stale);
  assert.doesNotMatch(await page.textContent('#status'), /is ready/);
  for (const id of ['download-scenario', 'download-map', 'download-settings']) {
    assert.equal(await page.getAttribute(`#${id}`, 'aria-describedby'), 'stale');
  }
  await page.selectOption('#N_PLAYERS', '4');
  assert.equal(await page.isHidden('#stale'), true);
  await page.fill('#seed', '7');
  assert.ok(await page.isVisible('#stale'));
  await page.click('#generate');
  assert.equal(await page.isHidden('#stale'), true);
  assert.match(await page.textContent('#file-name'), /-7\.sdf$/);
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
  // The link says which view it opens.
  assert.equal(await page.getAttribute('#share-link', 'href'), `${session.url}#${row.code}/players`);
  assert.equal(page.url(), `${session.url}#${row.code}/players`);
  // The scenario itself is the same file whichever view is shown.
  assert.ok((await download(page, 'download-scenario')).bytes.equals(scenario.bytes));
  await context.close();
});

test('a players\' view link opens with no enemy name on the page; the full view only past a warning', async () => {
  const row = CODES[4];
  const enemy = enemyNames(nativeFromCode(row.code).bytes);
  const { page, context, errors } = await open(`#${row.code}/players`);
  const named = async () => {
    const text = `${await page.evaluate(() => document.body.innerText)}${await page.innerHTML('#map')}`;
    return enemy.filter((name) => text.includes(name));
  };
  assert.equal(await page.isChecked('#players-view'), true);
  assert.equal(await page.textContent('#briefing'), nativeFromCode(row.code, { playersView: true }).briefing);
  assert.deepEqual(await named(), []);

  await page.click('#players-view');
  assert.equal(await page.isChecked('#players-view'), true);
  assert.equal(await page.isVisible('#spoiler'), true);
  assert.deepEqual(await named(), []);
  await page.click('#spoiler-keep');
  assert.equal(await page.isHidden('#spoiler'), true);
  assert.deepEqual(await named(), []);

  await page.click('#players-view');
  await page.click('#spoiler-show');
  assert.equal(await page.isChecked('#players-view'), false);
  assert.equal(await page.textContent('#briefing'), nativeFromCode(row.code).briefing);
  assert.ok((await named()).length > 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('Back and Forward walk through the battles shown, a file read among them', async () => {
  const { page, context } = await open();
  const first = await page.textContent('#file-name');
  const shows = (name) => page.waitForFunction((expected) => document.getElementById('file-name').textContent === expected, name);
  for (const seed of ['1', '2']) {
    await page.fill('#seed', seed);
    await page.click('#generate');
  }
  const second = nativeScenario(DEFAULTS, 1);
  const third = nativeScenario(DEFAULTS, 2);
  await page.setInputFiles('#file-input', { name: 'mine.sdf', mimeType: 'application/octet-stream', buffer: second.bytes });
  await shows('mine.sdf');
  await page.goBack();
  await shows(third.fileName);
  await page.goBack();
  await shows(second.fileName);
  await page.goBack();
  await shows(first);
  assert.equal(await page.inputValue('#seed'), first.replace(/.*-(\d+)\.sdf$/, '$1'));
  await page.goForward();
  await shows(second.fileName);
  assert.ok((await download(page, 'download-scenario')).bytes.equals(second.bytes));
  await page.goForward();
  await page.goForward();
  await shows('mine.sdf');
  await context.close();
});

test('the clock rule: the browser\'s local day of the month and time of day', async (t) => {
  const cases = [
    { what: 'day 15, 10:20:30 in Kolkata', zone: 'Asia/Kolkata', at: '2031-01-15T04:50:30Z', seed: 15102030 },
    { what: 'day 7, 09:05:03 in New York', zone: 'America/New_York', at: '2031-07-07T13:05:03Z', seed: 6909497 },
  ];
  for (const { what, zone, at, seed } of cases) {
    await t.test(what, async () => {
      const context = await session.browser.newContext({ timezoneId: zone });
      const page = await context.newPage();
      await page.clock.setFixedTime(new Date(at));
      await page.goto(session.url);
      await page.waitForFunction(() => window.marigenReady !== undefined);
      assert.equal(await page.textContent('#file-name'), `(co-op) [4][3](TG){A}-${seed}.sdf`);
      assert.equal(await page.inputValue('#seed'), '');
      await context.close();
    });
  }
});

test('by keyboard alone: past the battle to the form, every field in sight, and back to the download', async () => {
  const { page, context } = await open();
  const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.textContent);
  const tabTo = async (id, key = 'Tab') => {
    for (let i = 0; i < 80 && (await focused()) !== id; i++) await page.keyboard.press(key);
    assert.equal(await focused(), id);
  };
  // The links at the top lead past the battle to the form.
  const address = page.url();
  await tabTo('New battle');
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'N_PLAYERS');
  assert.equal(page.url(), address);
  assert.equal(await page.isVisible('#result'), true);
  await page.keyboard.press('ArrowDown');
  await tabTo('seed');
  // The field reached is in sight, not under the buttons that stay at the
  // bottom of the window.
  const [field, buttons] = await page.evaluate(() =>
    ['#seed', '#settings .actions'].map((selector) => document.querySelector(selector).getBoundingClientRect().toJSON()));
  assert.ok(field.bottom <= buttons.top, `the seed field ends at ${field.bottom} px, the buttons start at ${buttons.top} px`);
  await page.keyboard.type('4242');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#download-scenario[href^="blob:"]');
  await tabTo('download-scenario', 'Shift+Tab');
  const [saved] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const native = nativeScenario({ ...DEFAULTS, N_PLAYERS: 5 }, 4242);
  assert.equal(saved.suggestedFilename(), native.fileName);
  assert.ok((await readFile(await saved.path())).equals(native.bytes));

  // The map zooms and moves from the keyboard, and comes back whole.
  await page.focus('#map');
  const transform = () => page.evaluate(() => document.querySelector('#map svg').style.transform);
  await page.keyboard.press('+');
  assert.match(await transform(), /scale\(1\.5\)/);
  const zoomed = await transform();
  await page.keyboard.press('ArrowRight');
  assert.notEqual(await transform(), zoomed);
  await page.keyboard.press('0');
  assert.equal(await transform(), '');
  await context.close();
});

// A phone: 360 x 640, touch.
const PHONE = { viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true };

test('on a phone: the battle\'s name, code and download first; a tap names a ship; fingers zoom the map', async () => {
  const { page, context, errors } = await open('', PHONE);
  for (const selector of ['#file-name', '#result-code', '#download-scenario']) {
    assert.ok(await inFirstScreen(page, selector), `${selector} is below the first screen`);
  }
  // The smallest titled drawing is a ship; a tap on it shows its tooltip.
  await page.locator('#map').scrollIntoViewIfNeeded();
  const ship = await page.evaluate(() => {
    const titled = [...document.querySelectorAll('#map svg *')].filter((node) => node.querySelector(':scope > title'));
    const boxes = titled.map((node) => ({ node, box: node.getBoundingClientRect() }));
    const { node, box } = boxes.reduce((a, b) => (b.box.width * b.box.height < a.box.width * a.box.height ? b : a));
    return { title: node.querySelector(':scope > title').textContent, x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await page.touchscreen.tap(ship.x, ship.y);
  assert.equal(await page.isVisible('#map-tip'), true);
  assert.equal(await page.textContent('#map-tip'), ship.title);

  // Two fingers drawn apart zoom in about them.
  const frame = await page.locator('#map').boundingBox();
  const cdp = await context.newCDPSession(page);
  const mid = { x: frame.x + frame.width / 2, y: frame.y + frame.height / 2 };
  const fingers = (apart) => [{ x: mid.x - apart, y: mid.y, id: 1 }, { x: mid.x + apart, y: mid.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (const apart of [30, 45, 60]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const scale = await page.evaluate(() => Number(/scale\(([\d.]+)\)/.exec(document.querySelector('#map svg').style.transform)?.[1] ?? 1));
  assert.ok(scale > 2, `the map is at ${scale} times after the pinch`);
  await page.click('#zoom-reset');
  assert.equal(await page.evaluate(() => document.querySelector('#map svg').style.transform), '');
  assert.deepEqual(errors, []);
  await context.close();
});

test('without JavaScript the page says so first and shows nothing that cannot work', async () => {
  const context = await session.browser.newContext({ javaScriptEnabled: false, viewport: { width: 360, height: 640 } });
  const page = await context.newPage();
  await page.goto(session.url);
  const notice = page.locator('noscript .notice');
  assert.equal(await notice.isVisible(), true);
  assert.ok((await notice.boundingBox()).y < (await page.locator('h1').boundingBox()).y, 'the notice is not first');
  assert.equal(await page.locator('select:visible, button:visible, input:visible, a:visible').count(), 0);
  await context.close();
});

// A file handed to the page as a drop carries it, made in the page.
async function dropFile(page, name, bytes) {
  await page.evaluate(({ name, data }) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([Uint8Array.from(atob(data), (c) => c.charCodeAt(0))], name));
    for (const type of ['dragover', 'drop']) {
      document.querySelector('#briefing').dispatchEvent(new DragEvent(type, { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }
  }, { name, data: bytes.toString('base64') });
}

test('a scenario file dropped or picked shows marigen --read\'s briefing; a broken one the reader\'s message', async (t) => {
  const generated = nativeScenario({ ...DEFAULTS, REGION: 2, SIZE_CARGO: 2, SIZE_WARSHIPS: 0 }, 31337);
  const { page, context, errors } = await open(`#${CODES[0].code}`);
  const fileName = `mine ${generated.fileName}`;
  await t.test('dropped', async () => {
    await dropFile(page, fileName, generated.bytes);
    await page.waitForFunction((name) => document.getElementById('file-name').textContent === name, fileName);
    assert.equal(await page.textContent('#briefing'), nativeRead(fileName, generated.bytes).stdout);
    assert.equal(await page.isHidden('#download-scenario'), true);
    assert.equal(await page.isHidden('#share'), true);
    const map = await download(page, 'download-map');
    assert.equal(map.fileName, `mine ${generated.fileName.replace(/\.sdf$/, '.svg')}`);
    await page.check('#players-view');
    assert.equal(await page.textContent('#briefing'), nativeRead(fileName, generated.bytes, { playersView: true }).stdout);
    await fullView(page);
  });
  for (const broken of brokenFiles(generated.bytes)) {
    await t.test(`picked: ${broken.what}`, async () => {
      await page.setInputFiles('#file-input', { name: broken.name, mimeType: 'application/octet-stream', buffer: broken.bytes });
      await page.waitForSelector('#problem:not([hidden])');
      assert.equal(await page.textContent('#problem-text'), nativeRead(broken.name, broken.bytes).stderr.replace(/^marigen: /, '').trimEnd());
      assert.ok(await inFirstScreen(page, '#problem'));
      // The battle on show stays below the message.
      assert.equal(await page.textContent('#file-name'), fileName);
    });
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('Show 6 battles: the six files marigen --count=6 writes, as cards; a click opens one', async () => {
  const { page, context, errors } = await open(`#${CODES[3].code}`);
  await page.click('#choose');
  const cards = page.locator('#cards > li');
  assert.equal(await cards.count(), 6);
  const native = nativeBatch(CODES[3].code, 6);
  for (let i = 0; i < 6; i++) {
    const card = cards.nth(i);
    const [saved] = await Promise.all([page.waitForEvent('download'), card.locator('a[download]').click()]);
    assert.equal(saved.suggestedFilename(), native[i].fileName);
    assert.ok((await readFile(await saved.path())).equals(native[i].bytes), `card ${i + 1} differs from ${native[i].fileName}`);
    assert.ok(await card.locator('img').evaluate((image) => image.complete && image.naturalWidth > 0), `card ${i + 1} has no chart`);
  }
  assert.equal(await cards.nth(0).getAttribute('aria-current'), 'true');
  const where = await cards.nth(2).locator('.card-where').textContent();
  assert.ok(nativeRead('x.sdf', native[2].bytes).stdout.includes(`Where       ${where}`), where);

  await cards.nth(2).locator('.card-open').click();
  assert.equal(await page.textContent('#file-name'), native[2].fileName);
  assert.equal(await cards.nth(2).getAttribute('aria-current'), 'true');
  assert.equal(await cards.nth(0).getAttribute('aria-current'), null);
  // The cards follow the view; the next six go on from the last seed.
  await page.check('#players-view');
  assert.match(await cards.nth(1).locator('.card-open').getAttribute('href'), /\/players$/);
  assert.match(await cards.nth(1).textContent(), /the enemy at [\d.]+ nm/);
  await page.click('#choice-next');
  assert.match(await cards.nth(0).textContent(), new RegExp(`Seed ${CODES[3].seed + 6}`));
  await page.goBack();
  await page.waitForFunction((name) => document.getElementById('file-name').textContent === name, native[0].fileName);
  // By the largest seed, fewer: the seeds run out as they do for --count.
  await page.fill('#seed', String(MAX_SEED - 2));
  await page.click('#choose');
  assert.equal(await cards.count(), 3);
  assert.equal(await page.isDisabled('#choice-next'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

async function chooseWish(page, { light, sea }) {
  await page.selectOption('#light', light ?? '');
  await page.selectOption('#sea', sea ?? '');
}

test('a wish: the battle of the first seed from the form\'s that meets it, the command line\'s file, a code that needs no wish', async (t) => {
  const pacific = { ...DEFAULTS, REGION: 2 };
  const cases = [
    { what: 'night in the Barents Sea by Generate', settings: DEFAULTS, seed: 1000000, light: 'night', sea: 'Barents Sea' },
    { what: 'day with TIME 2 (night) in the Pacific', settings: { ...pacific, TIME: 2 }, seed: 15102030, light: 'day', sea: null },
    { what: 'the South China Sea by "Same settings, new battle"', settings: pacific, seed: null, light: null, sea: 'South China Sea' },
  ];
  const { page, context, errors } = await open();
  for (const row of cases) {
    await t.test(row.what, async () => {
      for (const [key, value] of Object.entries(row.settings)) await page.selectOption(`#${key}`, String(value));
      await chooseWish(page, row);
      if (row.seed === null) {
        await page.fill('#seed', '');
        await page.click('#reroll');
      } else {
        await page.fill('#seed', String(row.seed));
        await page.click('#generate');
      }
      // The form holds the seed found, which makes the same battle again.
      const found = Number(await page.inputValue('#seed'));
      const native = nativeScenario(row.settings, row.seed ?? found, wishArgs(row));
      const saved = await download(page, 'download-scenario');
      assert.equal(saved.fileName, native.fileName);
      assert.ok(saved.bytes.equals(native.bytes), `${row.what}: the download differs from marigen's`);
      assert.ok(native.fileName.endsWith(`-${found}.sdf`), native.fileName);
      assert.equal(await page.isHidden('#stale'), true);
      // The share link holds the seed found: its code alone gives the file.
      const code = await page.textContent('#result-code');
      assert.equal(await page.getAttribute('#share-link', 'href'), `${session.url}#${code}`);
      assert.ok(nativeFromCode(code).bytes.equals(native.bytes));
    });
  }
  await t.test('the sea areas follow the theatre; a change of wish marks the battle', async () => {
    const areas = () => page.$$eval('#sea option', (options) => options.map((option) => option.textContent));
    assert.deepEqual(await areas(), ['any', 'Western Pacific', 'Caroline Islands', 'South China Sea', 'Central Pacific']);
    await page.selectOption('#REGION', '1');
    assert.deepEqual(await areas(), ['any', 'North Atlantic', 'Central Atlantic', 'Norwegian Sea', 'Barents Sea']);
    assert.equal(await page.inputValue('#sea'), '');
    await page.selectOption('#REGION', '2');
    await page.selectOption('#sea', 'South China Sea');
    assert.equal(await page.isHidden('#stale'), true);
    await page.selectOption('#light', 'twilight');
    assert.equal(await page.isVisible('#stale'), true);
  });
  assert.deepEqual(errors, []);
  await context.close();
});

test('Show 6 battles with a wish: the six files of marigen --count=6 with it, and the command shown writes them', async () => {
  const wish = { light: 'night', sea: 'Barents Sea' };
  const { page, context, errors } = await open(`#${CODES[0].code}`);
  await chooseWish(page, wish);
  await page.click('#choose');
  const cards = page.locator('#cards > li');
  assert.equal(await cards.count(), 6);
  const native = nativeBatch(CODES[0].code, 7, wishArgs(wish));
  for (let i = 0; i < 6; i++) {
    const [saved] = await Promise.all([page.waitForEvent('download'), cards.nth(i).locator('a[download]').click()]);
    assert.equal(saved.suggestedFilename(), native[i].fileName);
    assert.ok((await readFile(await saved.path())).equals(native[i].bytes), `card ${i + 1} differs from ${native[i].fileName}`);
  }
  // The command under the cards, run in a shell, writes the same six.
  const command = await page.textContent('#choice-about code');
  inTempFolder((work) => {
    execFileSync('sh', ['-c', command.replace(/^marigen /, '"$MARIGEN" ')], { cwd: work, env: { ...process.env, MARIGEN: NATIVE } });
    assert.deepEqual(readdirSync(work).sort(), native.slice(0, 6).map((file) => file.fileName).sort());
  });
  // A card opened: the form says how it was found, so nothing is marked.
  await cards.nth(3).locator('.card-open').click();
  assert.equal(await page.textContent('#file-name'), native[3].fileName);
  assert.equal(await page.inputValue('#light'), 'night');
  assert.equal(await page.isHidden('#stale'), true);
  await page.click('#choice-next');
  assert.match(await cards.nth(0).textContent(), new RegExp(`Seed ${/-(\d+)\.sdf$/.exec(native[6].fileName)[1]}`));
  assert.deepEqual(errors, []);
  await context.close();
});

test('a wish no seed meets: the command line\'s message in the battle\'s place, announced, and the battle stays', async () => {
  const settings = { ...DEFAULTS, REGION: 2, TIME: 1 };
  const wish = { light: 'night', sea: 'Central Pacific' };
  const native = nativeRun(settings, 0, wishArgs(wish));
  assert.notEqual(native.status, 0, 'the command line found a seed');
  const message = native.error;
  // A phone, which scrolls at once to what it brings into sight.
  const { page, context, errors } = await open(`#${CODES[0].code}`, { viewport: { width: 360, height: 640 }, reducedMotion: 'reduce' });
  const fileName = await page.textContent('#file-name');
  for (const [key, value] of Object.entries(settings)) await page.selectOption(`#${key}`, String(value));
  await page.fill('#seed', '0');
  await chooseWish(page, wish);
  for (const button of ['#generate', '#choose']) {
    await page.click(button);
    assert.equal(await page.textContent('#problem-text'), message);
    assert.ok((await page.textContent('#status')).includes(message), 'the message is not announced');
    assert.ok(await inFirstScreen(page, '#problem'), 'the message is out of sight');
    assert.equal(await page.textContent('#file-name'), fileName);
    assert.equal(await page.isVisible('#result'), true);
    assert.equal(await page.isVisible('#stale'), true);
    assert.equal(await page.isHidden('#choice'), true);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('the map also as a PNG, drawn by the browser at twice the chart\'s size, at most 2400 px wide', async () => {
  const { page, context } = await open(`#${CODES[0].code}`);
  const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#download-png')]);
  assert.equal(saved.suggestedFilename(), nativeFromCode(CODES[0].code).fileName.replace(/\.sdf$/, '.png'));
  const png = await readFile(await saved.path());
  assert.ok(png.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
  const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
  const [, , boxWidth, boxHeight] = (await page.getAttribute('#map svg', 'viewBox')).split(/[\s,]+/).map(Number);
  const scale = Math.min(2, 2400 / boxWidth);
  assert.deepEqual([width, height], [boxWidth * scale, boxHeight * scale].map(Math.round));
  await context.close();
});

// A PDF's pages, counted by their page objects.
function pdfPages(pdf) {
  return { count: (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) ?? []).length };
}

test('the players\' cards: marigen --cards\'s files for a battle and a file read, a PNG of each, printed one a page', async (t) => {
  // The policy lets no script of the page fetch; this test reads the links back.
  const { page, context, errors } = await open(`#${CODES[4].code}`, { bypassCSP: true });
  const cardsShown = async (count) => {
    await page.waitForFunction((n) => document.querySelectorAll('#player-card-list a[href^="blob:"]').length === n, count);
  };
  // What each card's link downloads, read back from the link (a page that
  // downloads many files at once is held back by the browser).
  const downloaded = async () => {
    const files = await page.$$eval('#player-card-list a', (links) => Promise.all(links.map(async (link) => ({
      fileName: link.download, bytes: [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())],
    }))));
    return files.map(({ fileName, bytes }) => ({ fileName, bytes: Buffer.from(bytes) }));
  };
  const same = (files, native) => {
    assert.deepEqual(files.map((file) => file.fileName), native.map((file) => file.fileName));
    for (const [i, file] of files.entries()) assert.ok(file.bytes.equals(native[i].bytes), `${file.fileName} differs from marigen's`);
  };

  await t.test('a battle: eight cards, the command line\'s, the same in either view', async () => {
    const native = nativeCards({ code: CODES[4].code });
    assert.equal(native.length, 8);
    await cardsShown(8);
    const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#player-card-list li:nth-child(2) a')]);
    assert.equal(saved.suggestedFilename(), native[1].fileName);
    assert.ok((await readFile(await saved.path())).equals(native[1].bytes));
    same(await downloaded(), native);
    await page.check('#players-view');
    await cardsShown(8);
    same(await downloaded(), native);
    await fullView(page);
  });

  await t.test('a PNG of a card at twice its size', async () => {
    const [saved] = await Promise.all([page.waitForEvent('download'), page.click('#player-card-list li:nth-child(3) button')]);
    assert.equal(saved.suggestedFilename(), nativeFromCode(CODES[4].code).fileName.replace(/\.sdf$/, '.P3.png'));
    const png = await readFile(await saved.path());
    assert.ok(png.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [888, 1260]);
  });

  await t.test('printed: one card a page, at A5, A4 and Letter', async () => {
    // Each card starts a page; one taller than its page would run onto another.
    for (const format of ['A5', 'A4', 'Letter']) assert.equal(pdfPages(await page.pdf({ format })).count, 8, format);
  });

  await t.test('a file read: the cards of marigen --read --cards', async () => {
    const generated = nativeScenario({ ...DEFAULTS, N_PLAYERS: 3, N_SPP: 2, REGION: 2 }, 4711);
    const fileName = 'three squadrons.sdf';
    await page.setInputFiles('#file-input', { name: fileName, mimeType: 'application/octet-stream', buffer: generated.bytes });
    await page.waitForFunction((name) => document.getElementById('file-name').textContent === name, fileName);
    await cardsShown(3);
    const native = nativeCards({ fileName, bytes: generated.bytes });
    assert.equal(native.length, 3);
    same(await downloaded(), native);
  });
  assert.deepEqual(errors, []);
  await context.close();
});

test('opened as a file, the page still makes battles, and says a share link needs a web server', async () => {
  const context = await session.browser.newContext();
  const page = await context.newPage();
  await page.goto(`file://${path.join(SITE, 'index.html')}#${CODES[0].code}`);
  await page.waitForFunction(() => window.marigenReady !== undefined);
  assert.equal(await page.textContent('#file-name'), nativeFromCode(CODES[0].code).fileName);
  assert.match(await page.textContent('#share-note'), /needs this page on a web server/);
  assert.equal(await page.getAttribute('#share-link', 'href'), null);
  await context.close();
});

// Where a control may be tapped: its own box, or for a box hidden behind a
// label (the file picker) the label's.
async function tapTargets(page) {
  return page.evaluate(() => [...document.querySelectorAll('a[href], button, select, input, label')]
    .filter((node) => node.checkVisibility())
    .filter((node) => (node.localName === 'label' ? node.control?.matches('[type=checkbox], [type=file]') : !node.matches('[type=checkbox], [type=file]')))
    .map((node) => {
      const box = node.getBoundingClientRect();
      return { what: node.id || node.textContent.trim().slice(0, 30), width: Math.round(box.width), height: Math.round(box.height) };
    })
    .filter(({ width }) => width > 0));
}

// Contrast of two CSS colours, as WCAG computes it.
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => Number(v) / 255)
      .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

test('every control labelled, tapped at 44 px, drawn at 3:1; nothing wider than the screen', async (t) => {
  await mkdir(SCREENSHOTS, { recursive: true });
  for (const width of [360, 768, 1280]) {
    for (const colorScheme of ['light', 'dark']) {
      await t.test(`${width} px, ${colorScheme}`, async () => {
        const { page, context } = await open(`#${CODES[0].code}`, { viewport: { width, height: 800 }, colorScheme });
        const unnamed = await page.evaluate(() => [...document.querySelectorAll('input, select, button, a[href], [tabindex]')]
          .filter((control) => {
            const named = control.labels?.length > 0 || control.getAttribute('aria-label') || control.getAttribute('aria-labelledby');
            const worded = control.matches('button, a') && control.textContent.trim() !== '';
            return !(named || worded);
          }).map((control) => control.outerHTML.slice(0, 80)));
        assert.deepEqual(unnamed, []);
        assert.ok(await page.evaluate(() => document.documentElement.scrollWidth) <= width);

        const small = (await tapTargets(page)).filter((target) => target.width < 44 || target.height < 44);
        assert.deepEqual(small, [], 'tap targets under 44 px');
        // Field edges against their panel, and the focus ring against the page.
        const colours = await page.evaluate(() => {
          const style = (selector) => getComputedStyle(document.querySelector(selector));
          document.querySelector('#seed').focus();
          const measured = {
            field: style('#seed').borderTopColor,
            panel: style('fieldset').backgroundColor,
            page: style('body').backgroundColor,
            ring: style('#seed').outlineColor,
          };
          document.activeElement.blur();
          return measured;
        });
        for (const [edge, ground] of [['field', 'panel'], ['field', 'page'], ['ring', 'page'], ['ring', 'panel']]) {
          const ratio = contrast(colours[edge], colours[ground]);
          assert.ok(ratio >= 3, `${edge} on ${ground}: ${ratio.toFixed(2)}:1`);
        }
        await page.waitForSelector('#download-scenario[href^="blob:"]');
        await page.screenshot({ path: path.join(SCREENSHOTS, `page-${width}-${colorScheme}.png`), fullPage: true });
        await page.click('#choose');
        await page.locator('#choice').screenshot({ path: path.join(SCREENSHOTS, `cards-${width}-${colorScheme}.png`) });
        // A friend's card link: the players' view open on P3.
        const friend = await open(`#${CODES[0].code}/players/P3`, { viewport: { width, height: 800 }, colorScheme });
        assert.ok(await friend.page.evaluate(() => document.documentElement.scrollWidth) <= width);
        assert.deepEqual((await tapTargets(friend.page)).filter((target) => target.width < 44 || target.height < 44), [],
          'tap targets under 44 px on a card');
        await friend.page.screenshot({ path: path.join(SCREENSHOTS, `card-link-${width}-${colorScheme}.png`), fullPage: true });
        await friend.context.close();
        if (width === 360 && colorScheme === 'light') {
          const sizes = await tapTargets(page);
          console.log(`tap targets at 360 px (width x height): ${sizes.map((s) => `${s.what} ${s.width}x${s.height}`).join('; ')}`);
        }
        await context.close();
      });
    }
  }
});

// The load time is that of this machine, shared with whatever else runs on
// it: a round of loads whose median is within the limit passes, and up to
// five rounds are taken before the page is found too slow. Each step of the
// start is told apart: the module read out of the page, unpacked, compiled
// and started, then the first briefing and map.
// The limit is for a machine that runs little else; one whose load average
// is above half its cores is held to the looser limit, and the figure says
// so.
const STEPS = ['read', 'unpacked', 'started', 'briefing', 'map'];
const FIRST_BRIEFING_LIMIT = 60;
const BUSY_LIMIT = 100;

test(`the page is at most 300 KB and shows its first briefing within ${FIRST_BRIEFING_LIMIT} ms`, async () => {
  const busy = loadavg()[0] > cpus().length / 2;
  const limit = busy ? BUSY_LIMIT : FIRST_BRIEFING_LIMIT;
  let size = 0;
  for (const name of await readdir(SITE)) size += (await stat(path.join(SITE, name))).size;
  assert.ok(size <= 300_000, `the page is ${size} bytes`);
  const rounds = [];
  for (let round = 0; round < 5 && !(rounds.at(-1)?.briefing <= limit); round++) {
    const loads = await measureLoads(session.url, 9);
    const median = (key) => loads.map((times) => times[key]).sort((a, b) => a - b)[Math.floor(loads.length / 2)];
    rounds.push(Object.fromEntries(STEPS.map((step) => [step, median(step)])));
  }
  const best = rounds.reduce((a, b) => (b.briefing < a.briefing ? b : a));
  console.log(`page: ${size} bytes; first briefing after ${best.briefing.toFixed(0)} ms, map after ` +
    `${best.map.toFixed(0)} ms (median of 9 loads; rounds: ${rounds.map((r) => r.briefing.toFixed(0)).join(', ')} ms); ` +
    `module read from the page after ${best.read.toFixed(1)} ms, unpacked ${best.unpacked.toFixed(1)}, ` +
    `started ${best.started.toFixed(1)}; load average ${loadavg()[0].toFixed(1)} on ${cpus().length} cores` +
    `${busy ? `, busy: held to ${BUSY_LIMIT} ms` : ''}`);
  assert.ok(best.briefing <= limit, `the first briefing took ${best.briefing.toFixed(0)} ms`);
});
