// The page at the table: a host hands the battle over, each friend opens
// his own card on his phone by link or by QR code, and no path shows the
// full view to a player without the warning. In Debian's headless Chromium,
// served from 127.0.0.1; QR codes are read back by Debian's zbarimg from
// the page's own rendering and from its printed PDF.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import {
  SITE, enemyNames, inTempFolder, nativeCards, nativeFromCode, nativeRead, nativeScenario, openPage,
  pageSession, DEFAULTS,
} from './harness.mjs';

// Eight players of eight ships in the Atlantic; four of three, the defaults;
// and a Pacific convoy.
const LARGE = '1069-0AGG-VKZS';
const DEFAULT = '1031-6XGE-TAKV';
const OTHER = '1004-YKP0-KWDN';

const session = pageSession();
const { open } = session;
const PHONE = { viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true };

const shows = (page, fileName) => page.waitForFunction((name) => document.getElementById('file-name').textContent === name, fileName);

// The battle on show changes from the one named.
const changesFrom = (page, fileName) => page.waitForFunction((name) => document.getElementById('file-name').textContent !== name, fileName);

// Every enemy name of the scenario written for a code, or in these bytes,
// found anywhere the page shows it: its text, its map, the card and its
// chart, the cards, and the six battles' summaries.
async function enemyInSight(page, bytes) {
  const names = enemyNames(bytes);
  assert.ok(names.length > 0, 'the scenario has no enemy to hide');
  const text = await page.evaluate(() => document.body.innerText +
    ['#map', '#card-chart', '#player-card-list', '#cards'].map((selector) => document.querySelector(selector).innerHTML).join(''));
  return names.filter((name) => text.includes(name));
}

async function bytesOnShow(page) {
  return nativeFromCode(await page.textContent('#result-code')).bytes;
}

// The players' view holds: unticked, it stays, the warning shows, and no
// enemy ship of the battle on show is named anywhere.
async function assertHeld(page, bytes) {
  assert.equal(await page.isChecked('#players-view'), true, 'not the players\' view');
  assert.deepEqual(await enemyInSight(page, bytes), [], 'enemy names in the players\' view');
  await page.click('#players-view');
  assert.equal(await page.isChecked('#players-view'), true, 'the full view without the warning');
  assert.equal(await page.isVisible('#spoiler'), true, 'no warning');
  assert.deepEqual(await enemyInSight(page, bytes), [], 'enemy names behind the warning');
  await page.click('#spoiler-keep');
}

test('after a players\' view, the full view only past the warning, on every path', async (t) => {
  const file = nativeScenario({ ...DEFAULTS, N_PLAYERS: 8, N_SPP: 2, REGION: 2 }, 5150);
  const paths = [
    {
      what: 'a mistyped players\' link, then the right code typed',
      start: '#1069-0AGG-VKZT/players',
      act: async (page) => {
        await page.fill('#code', LARGE);
        await shows(page, nativeFromCode(LARGE).fileName);
      },
    },
    { what: 'a code typed', act: async (page) => { await page.fill('#code', OTHER); await shows(page, nativeFromCode(OTHER).fileName); } },
    {
      what: 'a full-view link pasted',
      act: async (page) => { await page.fill('#code', `${session.url}#${OTHER}`); await shows(page, nativeFromCode(OTHER).fileName); },
    },
    { what: 'Generate', act: async (page) => { await page.fill('#seed', '4242'); await page.click('#generate'); await page.waitForURL(/#.*\/players$/); } },
    {
      what: 'Same settings, new battle',
      act: async (page) => { const before = await page.textContent('#file-name'); await page.click('#reroll'); await changesFrom(page, before); },
    },
    {
      what: 'Show 6 battles',
      act: async (page) => {
        await page.click('#choose');
        const links = await page.$$eval('#cards .card-open', (opens) => opens.map((open) => open.getAttribute('href')));
        assert.equal(links.length, 6);
        for (const link of links) assert.match(link, /\/players$/);
      },
    },
    {
      what: 'one of the six opened',
      act: async (page) => {
        await page.click('#choose');
        const before = await page.textContent('#file-name');
        await page.locator('#cards > li').nth(3).locator('.card-open').click();
        await changesFrom(page, before);
      },
    },
    {
      what: 'a file read',
      act: async (page) => {
        await page.setInputFiles('#file-input', { name: 'mine.sdf', mimeType: 'application/octet-stream', buffer: file.bytes });
        await shows(page, 'mine.sdf');
      },
      bytes: () => file.bytes,
    },
    {
      what: 'Back and Forward',
      act: async (page) => {
        await page.fill('#seed', '77');
        await page.click('#generate');
        await page.goBack();
        await shows(page, nativeFromCode(LARGE).fileName);
        await assertHeld(page, nativeFromCode(LARGE).bytes);
        await page.goForward();
        await page.waitForURL(/#.*\/players$/);
      },
    },
    {
      what: 'Back to a battle shown in the full view before the players\' link',
      start: '',
      act: async (page) => {
        await page.fill('#seed', '99');
        await page.click('#generate');
        const fullView = await page.textContent('#file-name');
        await page.evaluate((hash) => { location.hash = hash; }, `${LARGE}/players`);
        await shows(page, nativeFromCode(LARGE).fileName);
        await page.goBack();
        await shows(page, fullView);
      },
    },
    {
      what: 'a reload',
      act: async (page) => {
        await page.reload();
        await page.waitForFunction(() => window.marigenReady !== undefined);
      },
    },
    {
      what: 'the players\' view chosen, then Generate',
      start: '',
      act: async (page) => {
        await page.check('#players-view');
        await page.fill('#seed', '31337');
        await page.click('#generate');
        await page.waitForURL(/-?\/players$/);
      },
    },
  ];
  for (const { what, start = `#${LARGE}/players`, act, bytes } of paths) {
    await t.test(what, async () => {
      const { page, context, errors } = await open(start);
      await act(page);
      await assertHeld(page, bytes ? bytes() : await bytesOnShow(page));
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
  await t.test('past the warning, the full view, and a players\' view again holds', async () => {
    const { page, context } = await open(`#${DEFAULT}/players`);
    const bytes = nativeFromCode(DEFAULT).bytes;
    await page.click('#players-view');
    await page.click('#spoiler-show');
    assert.ok((await enemyInSight(page, bytes)).length > 0);
    await page.check('#players-view');
    await assertHeld(page, bytes);
    await context.close();
  });
});

// The texts of a card outside its small chart, as the card draws them.
function cardWords(svg) {
  const outside = svg.toString('utf8').replace(/<g class="view">[\s\S]*?\n<\/g>\n<g transform/, '<g transform');
  return [...outside.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, text]) => text
    .replace(/&apos;/g, '\'').replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&'));
}

test('a card\'s link opens on that card: the width of a phone, text of 12 px or more, his squadron amid its chart', async (t) => {
  for (const { code, player } of [{ code: LARGE, player: 5 }, { code: DEFAULT, player: 3 }, { code: DEFAULT, player: 1 }]) {
    await t.test(`${code}, P${player}`, async () => {
      const { page, context, errors } = await open(`#${code}/players/P${player}`, PHONE);
      const view = await page.locator('#card-view').boundingBox();
      assert.ok(view && view.y < 640 / 2, 'the card is not at the top');
      assert.ok(view.width >= 320, `the card is ${view.width} px wide`);
      assert.equal(await page.getAttribute(`#card-nav li:nth-child(${player}) button`, 'aria-pressed'), 'true');
      // Every word of the card, as text of the page's size.
      const words = (await page.innerText('#card-view-text')).replace(/\s+/g, ' ');
      const card = nativeCards({ code })[player - 1].bytes;
      for (const text of cardWords(card)) assert.ok(words.includes(text.replace(/\s+/g, ' ').trim()), `"${text}" is not in the card's text`);
      const smallest = await page.$$eval('#card-view-text *', (nodes) => Math.min(...nodes
        .filter((node) => [...node.childNodes].some((child) => child.nodeType === Node.TEXT_NODE && child.textContent.trim()))
        .map((node) => parseFloat(getComputedStyle(node).fontSize))));
      assert.ok(smallest >= 12, `card text at ${smallest} px`);
      // The share command on one line, as it is typed; the lines' key a line each.
      const command = await page.$eval('#card-view-text .card-command', (node) => [node.textContent, node.getClientRects().length]);
      assert.deepEqual(command, [`marigen --code=${code}`, 1]);
      const keys = await page.$$eval('#card-view-text .card-line', (lines) => lines.map((line) => line.textContent));
      const key = /<g class="sighting-key">[\s\S]*?<\/g>/.exec(card.toString('utf8'))[0];
      for (const [, text] of key.matchAll(/<text[^>]*>([^<]*)<\/text>/g)) assert.ok(keys.includes(text), `"${text}" is not a line of its own`);
      // The chart: its smallest text at 12 px or more, his ships amid it.
      const chart = await page.evaluate((number) => {
        const frame = document.getElementById('card-chart').getBoundingClientRect();
        const texts = [...document.querySelectorAll('#card-chart .view text')]
          .map((text) => text.getScreenCTM().a * Number(text.getAttribute('font-size')));
        const ships = [...document.querySelectorAll(`#card-chart .view .p${number}`)].map((ship) => ship.getBoundingClientRect());
        const x = ships.reduce((sum, box) => sum + box.x + box.width / 2, 0) / ships.length;
        // The chart's whole height in sight, down to its scale bar.
        const scale = document.querySelector('#card-chart .view .scale').getBoundingClientRect();
        const tall = scale.top >= frame.top && scale.bottom <= frame.bottom;
        return { text: Math.min(...texts), offset: (x - frame.x) / frame.width, width: frame.width, tall };
      }, player);
      assert.ok(chart.tall, 'the scale bar is cut off');
      assert.ok(chart.text >= 11.9, `chart text at ${chart.text} px`);
      assert.ok(chart.width >= 320, `the chart is ${chart.width} px wide`);
      // In the middle, where the edge of the chart lets it be.
      if (player !== 1) assert.ok(Math.abs(chart.offset - 0.5) < 0.15, `his ships at ${chart.offset} of the chart's width`);
      assert.ok(chart.offset > 0 && chart.offset < 1, `his ships off the chart, at ${chart.offset}`);
      assert.deepEqual(await enemyInSight(page, nativeFromCode(code).bytes), []);
      assert.deepEqual(errors, []);
      await context.close();
    });
  }
});

test('P1 … P8 at the top of the players\' view open each card; Back closes it; a card the battle lacks is named', async (t) => {
  await t.test('eight players', async () => {
    const { page, context } = await open(`#${LARGE}/players`, PHONE);
    const tags = await page.$$eval('#card-nav button', (buttons) => buttons.map((button) => button.textContent));
    assert.deepEqual(tags, ['P1', 'P2', 'P3', 'P4', 'P5', 'P6', 'P7', 'P8']);
    const nav = await page.locator('#card-nav').boundingBox();
    assert.ok(nav.y + nav.height <= 640, 'P1 … P8 are below the first screen');
    assert.equal(await page.isHidden('#card-view'), true);
    await page.click('#card-nav li:nth-child(8) button');
    assert.match(page.url(), new RegExp(`#${LARGE}/players/P8$`));
    assert.match(await page.textContent('#card-view-text h3'), /P8/);
    await page.goBack();
    await page.waitForSelector('#card-view', { state: 'hidden' });
    assert.match(page.url(), /\/players$/);
    await page.goForward();
    await page.waitForSelector('#card-view', { state: 'visible' });
    await context.close();
  });
  await t.test('none in the full view', async () => {
    const { page, context } = await open(`#${LARGE}`);
    assert.equal(await page.isHidden('#card-nav'), true);
    await context.close();
  });
  await t.test('P9 of four players', async () => {
    const { page, context } = await open(`#${DEFAULT}/players/P9`);
    const problem = await page.textContent('#problem-text');
    assert.ok(problem.includes('P9') && problem.includes('4 players'), problem);
    assert.equal(await page.isChecked('#players-view'), true);
    assert.equal(await page.isHidden('#card-view'), true);
    await context.close();
  });
});

// What zbarimg reads in a picture: the texts of its QR codes.
function qrTexts(picture) {
  try {
    return execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', picture]).toString('utf8').trim().split('\n');
  } catch (failure) {
    if (failure.status === 4) return [];  // no code found
    throw failure;
  }
}

test('QR codes hand the battle over: read back from the screen and from the printed cards, each opens its card', async (t) => {
  const { page, context, errors } = await open(`#${DEFAULT}`, { viewport: { width: 1280, height: 900 } });
  await page.waitForSelector('#qr-code svg');
  await t.test('on the screen: the players\' view, then P3', async () => {
    await inTempFolder(async (work) => {
      const picture = path.join(work, 'qr.png');
      await page.locator('#qr-code').screenshot({ path: picture });
      assert.deepEqual(qrTexts(picture), [`${session.url}#${DEFAULT}/players`]);
      const box = await page.locator('#qr-code svg').boundingBox();
      assert.ok(box.width >= 300, `the code is ${box.width} px wide`);
      await page.click('#handover-choice button:text-is("P3")');
      await page.locator('#qr-code').screenshot({ path: picture });
      const [link] = qrTexts(picture);
      // A card's link opens it in the language chosen for it, by default
      // the page's.
      assert.equal(link, `${session.url}#${DEFAULT}/players/P3/en`);
      assert.equal(await page.textContent('#qr-link'), link);
      // The friend's phone, opened on the link read.
      const phone = await openPage(session.browser, link, '', PHONE);
      assert.match(await phone.page.textContent('#card-view-text h3'), /Player 3 of 4/);
      await phone.context.close();
    });
  });
  await t.test('printed: each card with its own code', async () => {
    await page.waitForSelector('#player-card-list .card-qr svg', { state: 'attached' });
    const pdf = await page.pdf({ format: 'A4' });
    inTempFolder((work) => {
      writeFileSync(path.join(work, 'cards.pdf'), pdf);
      execFileSync('pdftoppm', ['-r', '200', '-png', path.join(work, 'cards.pdf'), path.join(work, 'page')]);
      const pages = readdirSync(work).filter((name) => name.endsWith('.png')).sort();
      assert.equal(pages.length, 4);
      assert.deepEqual(pages.map((name) => qrTexts(path.join(work, name))), [1, 2, 3, 4].map((n) => [`${session.url}#${DEFAULT}/players/P${n}/en`]));
    });
  });
  assert.deepEqual(errors, []);
  await context.close();
  await t.test('opened as a file: no code, and why', async () => {
    const file = await session.browser.newContext();
    const local = await file.newPage();
    await local.goto(`file://${path.join(SITE, 'index.html')}#${DEFAULT}`);
    await local.waitForFunction(() => window.marigenReady !== undefined);
    await local.waitForSelector('#handover-file', { state: 'visible' });
    assert.match(await local.textContent('#handover-file'), /need this page on a web server/);
    assert.equal(await local.locator('#handover svg, .card-qr').count(), 0);
    await file.close();
  });
});

test('a code typed or pasted as people do opens its battle; what else a link holds is not the code\'s fault', async (t) => {
  const fileName = nativeFromCode(DEFAULT).fileName;
  await t.test('typed or pasted into the field, which starts empty', async () => {
    const { page, context } = await open(`#${OTHER}`);
    assert.equal(await page.inputValue('#code'), '');
    const typed = [
      { text: `https://example.org/marigen/#${DEFAULT}`, playersView: false },
      { text: '1031 6xge takv', playersView: false },
      { text: `${DEFAULT}.`, playersView: false },
      { text: `${DEFAULT})`, playersView: false },
      { text: `${session.url}#${DEFAULT}/players.`, playersView: true },
    ];
    for (const { text, playersView } of typed) {
      await page.fill('#code', text);
      await shows(page, fileName);
      assert.equal(await page.isChecked('#players-view'), playersView, text);
      assert.equal(await page.isHidden('#code-message'), true, text);
      assert.equal(await page.inputValue('#code'), '', `${text}: the field is not left empty for the next code`);
      // The next one opens a battle again.
      await page.fill('#code', OTHER);
      await shows(page, nativeFromCode(OTHER).fileName);
    }
    await context.close();
  });
  const links = [
    { hash: `#${DEFAULT}/player`, playersView: true },
    { hash: `#${DEFAULT}/players.`, playersView: true },
    { hash: `#${DEFAULT})`, playersView: false },
    { hash: `#${DEFAULT}/p2`, playersView: true, card: 2 },
    { hash: `#${DEFAULT}/plyers`, playersView: true, blamed: 'plyers' },
  ];
  for (const { hash, playersView, card, blamed } of links) {
    await t.test(`the link ${hash}`, async () => {
      const { page, context } = await open(hash);
      assert.equal(await page.textContent('#file-name'), fileName);
      assert.equal(await page.isChecked('#players-view'), playersView);
      if (card) assert.match(await page.textContent('#card-view-text h3'), new RegExp(`P${card}`));
      if (blamed) assert.ok((await page.textContent('#problem-text')).includes(`“${blamed}”`));
      else assert.equal(await page.isHidden('#problem'), true);
      await context.close();
    });
  }
});

test('a file read: the form says it is not the file\'s, and a reload keeps the file until another battle is chosen', async () => {
  const generated = nativeScenario({ ...DEFAULTS, N_PLAYERS: 8, N_SPP: 2, REGION: 2 }, 2718);
  const { page, context, errors } = await open(`#${DEFAULT}`);
  await page.click('#choose');
  assert.equal(await page.isVisible('#choice'), true);
  await page.setInputFiles('#file-input', { name: 'eight.sdf', mimeType: 'application/octet-stream', buffer: generated.bytes });
  await shows(page, 'eight.sdf');
  assert.match(await page.textContent('#stale'), /the form below is not this file's/);
  assert.equal(await page.isVisible('#stale'), true);
  assert.equal(await page.isHidden('#choice'), true, 'six battles of the form beside the file');
  const briefing = nativeRead('eight.sdf', generated.bytes).stdout;
  await page.reload();
  await page.waitForFunction(() => window.marigenReady !== undefined);
  assert.equal(await page.textContent('#file-name'), 'eight.sdf');
  assert.equal(await page.textContent('#briefing'), briefing);
  await page.fill('#seed', '12');
  await page.click('#generate');
  await page.reload();
  await page.waitForFunction(() => window.marigenReady !== undefined);
  assert.match(await page.textContent('#file-name'), /-12\.sdf$/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('"Copied." beside the Copy link button, read out there', async () => {
  const { page, context } = await open(`#${DEFAULT}`, { permissions: ['clipboard-read', 'clipboard-write'] });
  await page.click('#copy-link');
  await page.waitForFunction(() => document.getElementById('copy-done').textContent !== '');
  assert.equal(await page.textContent('#copy-done'), 'Copied.');
  assert.equal(await page.getAttribute('#copy-done', 'role'), 'status');
  const [button, done] = await Promise.all(['#copy-link', '#copy-done'].map((selector) => page.locator(selector).boundingBox()));
  assert.ok(Math.abs(done.y + done.height / 2 - (button.y + button.height / 2)) < button.height, 'not beside the button');
  assert.ok(done.x - (button.x + button.width) < 40, 'not beside the button');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${session.url}#${DEFAULT}`);
  await context.close();
});

test('the light wish stands right by the hours, worded as the hours they are', async () => {
  const { page, context } = await open();
  const hours = await page.$$eval('#TIME option', (options) => options.map((option) => option.textContent));
  assert.deepEqual(hours, ['day hours, 06:00 to 17:59', 'night hours, 18:00 to 05:59', 'any hour']);
  const next = await page.evaluate(() => document.getElementById('TIME').closest('.field').nextElementSibling.querySelector('select')?.id);
  assert.equal(next, 'light');
  const [time, light] = await Promise.all(['#TIME', '#light'].map((selector) => page.locator(selector).boundingBox()));
  assert.ok(light.y - (time.y + time.height) < 60, `the light is ${light.y - time.y} px below the hours`);
  await context.close();
});

// The chart's texts as drawn on the screen: the size of each in CSS pixels,
// and whether it is shown.
async function chartTexts(page) {
  return page.$$eval('#map svg text', (texts) => texts.map((text) => ({
    label: Boolean(text.closest('.labels')),
    shown: getComputedStyle(text).visibility !== 'hidden',
    size: text.getScreenCTM().a * Number(text.getAttribute('font-size')),
  })));
}

test('on a phone the chart takes the width with its legend below, its labels of 11 px or more; a tooltip goes with a pinch', async () => {
  const { page, context, errors } = await open(`#${LARGE}`, PHONE);
  await page.locator('#map').scrollIntoViewIfNeeded();
  const [frame, legend] = await Promise.all(['#map', '#map-legend'].map((selector) => page.locator(selector).boundingBox()));
  assert.equal(Math.round(frame.width), 360);
  assert.ok(legend.width >= 359 && legend.y >= frame.y + frame.height, 'the legend is not below the chart');
  const first = await chartTexts(page);
  const labels = first.filter((text) => text.label && text.shown);
  assert.ok(labels.length >= 3, `${labels.length} labels shown`);
  const small = first.filter((text) => text.shown && text.size < 10.95);
  assert.deepEqual(small, [], 'texts under 11 px');
  // The legend names every force at a size to read.
  assert.ok(await page.$$eval('#map-legend text', (texts) => Math.min(...texts.map((text) => text.getScreenCTM().a * Number(text.getAttribute('font-size'))))) >= 11);

  // A ship tapped, then two fingers: the tooltip goes, the labels stay readable.
  const ship = await page.evaluate(() => {
    const node = document.querySelector('#map svg .unit');
    const box = node.getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  });
  await page.touchscreen.tap(ship.x, ship.y);
  assert.equal(await page.isVisible('#map-tip'), true);
  const cdp = await context.newCDPSession(page);
  const mid = { x: frame.x + frame.width / 2, y: frame.y + frame.height / 2 };
  const fingers = (apart) => [{ x: mid.x - apart, y: mid.y, id: 1 }, { x: mid.x + apart, y: mid.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (const apart of [40, 60, 80]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(apart) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  assert.equal(await page.isHidden('#map-tip'), true, 'the tooltip stays after the pinch');
  const zoomed = await chartTexts(page);
  assert.deepEqual(zoomed.filter((text) => text.shown && text.size < 10.95), [], 'texts under 11 px after the pinch');
  assert.ok(zoomed.filter((text) => text.label && text.shown).length >= labels.length, 'fewer labels closer in');
  assert.deepEqual(errors, []);
  await context.close();
});
